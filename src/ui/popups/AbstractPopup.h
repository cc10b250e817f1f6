#pragma once

#include <string_view>

#include "base/Signal.h"
#include "core/resources/E_Resource.h"
#include "engine/widgets/controls/Button.h"

/// The base of every window. `PopupManager` makes a popup once and keeps it, inactive, between showings.
///
/// A popup finds its parts in `Bind`, and its caller fills it right after asking for it, perhaps while it still waits
/// in the queue. A button named "close" to which nothing else listens hides it.
class AbstractPopup : public Component {
public:
    /// Shows it and suspends the board. Ask `PopupManager` instead of calling this. An override calls this one first.
    virtual void Show();
    /// Closes it, brings up the next in the queue, and gives up its suspension of the board.
    virtual void Hide();
    /// The same, but the board stays suspended.
    virtual void HideImmediately();
    virtual void AndroidBackButton() { Hide(); }
    /// Whether it lets the player's taps through to the board for now, and so leaves the board theirs.
    virtual bool LetsTapsThrough() const { return false; }
    /// Whether it lets the player's taps through to the HUD for now; the board may stay held all the same.
    virtual bool LetsHudTapsThrough() const { return LetsTapsThrough(); }
    /// A tap that it let through asked for another popup, which now waits behind it.
    virtual void OnTapQueuedBehind() {}

    bool IsHide() const { return !_isNowShow || !Object().IsActive(); }
    bool IsApplyAndroidBackButton() const { return _bApplyAndroidBackButton; }
    void SetAsLastSibling() { Object().SetAsLastSibling(); }

    E_Resource Resource() const { return _eResource; }
    /// Of the last request to show it; a larger one goes first.
    int Priority() const { return _priority; }
    /// The popup that is queued directly behind this one.
    Handle<AbstractPopup> NextPopup() const { return _nextPopup; }
    /// Such a popup is destroyed when it is deactivated, and made anew for the next showing.
    void SetDestroyAfterUse(bool destroy) { _destroyAfterUse = destroy; }

    // Their listeners are called once, and then dropped.
    Signal<> delegateOnShow;
    Signal<> delegateOnHide;

protected:
    /// Runs once, when the popup has been made and bound. Unlike `Bind`, it may use the game's managers.
    virtual void CorvantaAwake() {}
    virtual void OnShow();
    virtual void OnHide();
    virtual void CorvantaOnDisable();
    virtual void CorvantaOnDestroy();

    /// Makes it visible, without `OnShow` and without suspending the board.
    void ShowState();
    void SetApplyAndroidBackButton(bool apply) { _bApplyAndroidBackButton = apply; }
    /// Whether the pointer is over this popup or one of its parts, and not over something shown above it.
    bool IsUnderThePointer() const;

    /// Has the button of this name or path call a member function of the popup.
    template <std::derived_from<AbstractPopup> Popup>
    Handle<Button> BindButton(std::string_view name, void (Popup::*action)()) {
        const Handle<Button> button = Require<Button>(name);
        button->OnClick.Add(static_cast<Popup*>(this), action);
        return button;
    }

    /// The same for every button of this name, of which there may be none.
    template <std::derived_from<AbstractPopup> Popup>
    void BindButtons(std::string_view name, void (Popup::*action)()) {
        for (const Handle<Button>& button : Object().GetComponentsInChildren<Button>(Search::All)) {
            if (button->Object().Name() == name) button->OnClick.Add(static_cast<Popup*>(this), action);
        }
    }

private:
    friend class PopupManager;

    void Awake() final { FinishCreation(); }
    void OnDisable() final { CorvantaOnDisable(); }
    void OnDestroy() final { CorvantaOnDestroy(); }
    void FinishCreation();

    E_Resource _eResource{};
    int _priority = 0;
    Handle<AbstractPopup> _nextPopup;
    bool _isCreated = false;
    bool _isNowShow = false;
    bool _bApplyAndroidBackButton = true;
    bool _destroyAfterUse = false;
};
