#pragma once

#include "base/Callback.h"
#include "net/content/EventPrefType.h"
#include "ui/popups/AbstractPopup.h"

class LocalizationText;

/// Tells that the event is over and takes the player back to the main camp. Shown in the event camp, it holds the board
/// still until it closes.
class Event_PopupClose : public AbstractPopup {
public:
    /// `onClosed` runs once, when the popup hides.
    void SetInfo(Callback<> onClosed) { _closeCallback = std::move(onClosed); }

    void Show() override;
    void Hide() override;
    /// The back key leaves the ended camp too.
    void AndroidBackButton() override { OnButtonClose(); }

private:
    void Bind() override;
    void OnButtonClose();
    void OnButtonOk();

    Handle<LocalizationText> _textTitle;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    Callback<> _closeCallback;
    /// `Show` held the board still, and `Hide` lets it go.
    bool _suspended = false;
};
