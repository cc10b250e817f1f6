#pragma once

#include "core/events/SimpleEventType.h"
#include "engine/scene/Component.h"

class UIMainShopButton;
class Widget;

/// A group of the HUD that other features may ask to hide, for instance while a showcase plays over the board. The
/// requests nest and are counted, not clamped: the group shows exactly when the count is 0, so a show request that
/// came without its hide request hides it until the next hide request.
class UIHudGroup : public Component {
public:
    void OnHideRequested();
    void OnShowRequested();
    virtual void SetShowUIs();

    int HideRequestedCount() const { return _intHideRequestedCount; }
    /// A column down the screen's right edge gives its first button, where it stands whether it shows or not: a wide
    /// window drawn over the camp keeps its close button off the column by it.
    virtual Handle<Widget> FirstButton() const;

protected:
    /// The group counts only between these two calls; neither resets the count.
    void ListenForHideRequests(SimpleEventType hide, SimpleEventType show);
    void StopListeningForHideRequests(SimpleEventType hide, SimpleEventType show);

private:
    int _intHideRequestedCount = 0;
};

/// What the lobby shows in every camp.
class UILobbyCommons : public UIHudGroup {
public:
    void Init();
    void Release();

private:
    void OnDestroy() override { Release(); }
};

/// The creature camp's left column: bubbling and the magnet.
class UICCLeftSideButtons : public UIHudGroup {
public:
    void Init();
    void Release();

private:
    void OnDestroy() override { Release(); }
};

/// The right column of the creature camp and of the event camp, with the camp's shop.
class UICCRightSideButtons : public UIHudGroup {
public:
    void Init();
    void Release();
    Handle<Widget> FirstButton() const override;

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    Handle<UIMainShopButton> _eventShop;
};
