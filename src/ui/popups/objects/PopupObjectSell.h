#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/objects/ObjectIconPanels.h"

class CampObjectBase;
class LocalizationText;

/// Asks whether to sell a board object, or to throw it away. The caller's success callback does the selling; close
/// and cancel run the fail callback. Both run after the popup has hidden itself.
class PopupObjectSell : public AbstractPopup {
public:
    enum class MODE { DUMP = 0, SELL = 1 };

    void SetObject(MODE mode, CampObjectBase& object, Callback<> onSuccess, Callback<> onFail);
    MODE Mode() const { return _mode; }

private:
    void Bind() override;
    void OnConfirm();
    void OnClose();

    ObjectIconPanels _icons;
    Handle<LocalizationText> _title;
    Handle<SceneObject> _sellPanel;
    Handle<SceneObject> _dumpPanel;
    MODE _mode = MODE::SELL;
    Callback<> _succesCallback;
    Callback<> _failCallback;
};
