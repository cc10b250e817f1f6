#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/objects/ObjectIconPanels.h"

class CampObjectBase;

/// Asks whether to use up a board object. The caller's success callback consumes it; close and cancel run the fail
/// callback, after the popup has hidden itself.
class PopupObjectConsume : public AbstractPopup {
public:
    void SetObject(CampObjectBase& object, Callback<> onSuccess, Callback<> onFail);

private:
    void Bind() override;
    void OnConfirm();
    void OnClose();

    ObjectIconPanels _icons;
    Callback<> _succesCallback;
    Callback<> _failCallback;
};
