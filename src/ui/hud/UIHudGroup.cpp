/*
 * Shows a HUD panel only while nobody is asking for it to be hidden. Each group here subscribes to
 * the same pair of side-button events in Init and drops them in Release, which also runs on
 * destruction, so one request moves all of the listening groups together. The right column
 * additionally passes Init and Release on to its shop button.
 */
#include "ui/hud/UIHudGroup.h"

#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/UIMainShopButton.h"

REGISTER_COMPONENT(UILobbyCommons);
REGISTER_COMPONENT(UICCLeftSideButtons);
REGISTER_COMPONENT(UICCRightSideButtons);

namespace {

constexpr auto SideHide = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED;
constexpr auto SideShow = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED;

}  // namespace

void UIHudGroup::OnHideRequested() {
    // Requests overlap: two hides make 2, the first show leaves 1 and the group stays hidden, and
    // the second show brings it back to 0.
    ++_intHideRequestedCount;
    SetShowUIs();
}

void UIHudGroup::OnShowRequested() {
    --_intHideRequestedCount;
    SetShowUIs();
}

void UIHudGroup::SetShowUIs() {
    Object().SetActive(_intHideRequestedCount == 0);
}

void UIHudGroup::ListenForHideRequests(SimpleEventType hide, SimpleEventType show) {
    EventManager::AddSimpleEventListner(hide, this, &UIHudGroup::OnHideRequested);
    EventManager::AddSimpleEventListner(show, this, &UIHudGroup::OnShowRequested);
}

void UIHudGroup::StopListeningForHideRequests(SimpleEventType hide, SimpleEventType show) {
    EventManager::RemoveSimpleEventListener(hide, this, &UIHudGroup::OnHideRequested);
    EventManager::RemoveSimpleEventListener(show, this, &UIHudGroup::OnShowRequested);
}

void UILobbyCommons::Init() {
    ListenForHideRequests(SideHide, SideShow);
}

void UILobbyCommons::Release() {
    StopListeningForHideRequests(SideHide, SideShow);
}

void UICCLeftSideButtons::Init() {
    ListenForHideRequests(SideHide, SideShow);
}

void UICCLeftSideButtons::Release() {
    StopListeningForHideRequests(SideHide, SideShow);
}

Handle<Widget> UIHudGroup::FirstButton() const {
    return nullptr;
}

Handle<Widget> UICCRightSideButtons::FirstButton() const {
    // Null when the layout has no shop button, so callers must test the result.
    return _eventShop ? _eventShop->Object().GetComponent<Widget>() : nullptr;
}

void UICCRightSideButtons::Bind() {
    _eventShop = Optional<UIMainShopButton>("eventShop");
}

void UICCRightSideButtons::Init() {
    // The shop is optional; a column without it still follows the hide requests.
    if (_eventShop) _eventShop->Init();
    ListenForHideRequests(SideHide, SideShow);
}

void UICCRightSideButtons::Release() {
    if (_eventShop) _eventShop->Release();
    StopListeningForHideRequests(SideHide, SideShow);
}
