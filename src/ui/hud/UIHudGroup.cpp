#include "ui/hud/UIHudGroup.h"

#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UILobbyCommons);
REGISTER_COMPONENT(UICCLeftSideButtons);
REGISTER_COMPONENT(UICCRightSideButtons);

namespace {

constexpr auto SideHide = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_HIDE_REQUESTED;
constexpr auto SideShow = SimpleEventType::DEFAULT_LOBBY_SIDEBUTTONS_SHOW_REQUESTED;

}  // namespace

void UIHudGroup::OnHideRequested() {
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

void UICCRightSideButtons::Bind() {
    _eventShop = Optional("eventShop");
}

void UICCRightSideButtons::Init() {
    // The camp's shop opens with the shop itself; until then its button stays out of sight.
    if (_eventShop) _eventShop->SetActive(false);  // TODO(shop): the camp's `UIMainShopButton`, with its `Init`.
    ListenForHideRequests(SideHide, SideShow);
}

void UICCRightSideButtons::Release() {
    StopListeningForHideRequests(SideHide, SideShow);
}
