/*
 * Runs a popup's life: one-time creation, showing, hiding and, if asked for, destruction on
 * disable. Show and Hide also suspend and resume the camp, while ShowState and HideImmediately
 * change the popup alone.
 */
#include "ui/popups/AbstractPopup.h"

#include <utility>

#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetSystem.h"
#include "ui/popups/PopupFit.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(AbstractPopup);

void AbstractPopup::FinishCreation() {
    if (std::exchange(_isCreated, true)) return;
    CorvantaAwake();
    const Handle<Button> close = Optional<Button>("close");
    // Only a close button that CorvantaAwake left without a listener gets the default.
    if (close && close->OnClick.Count() == 0) close->OnClick.Add(this, &AbstractPopup::Hide);
}

void AbstractPopup::Show() {
    ShowState();
    OnShow();
    CampEngine::SetStateSuspend();
}

void AbstractPopup::ShowState() {
    _isNowShow = true;
    FitPopupToScreen(Object());
    Object().SetActive(true);
    UserEngagementEvent::ParameterLocation = std::string(EnumName(_eResource));
}

void AbstractPopup::Hide() {
    // Read before HideImmediately changes it, so that a second Hide does not unsuspend the camp
    // again.
    const bool wasShowing = !IsHide();
    HideImmediately();
    if (wasShowing) CampEngine::SetStateUnsuspended();
}

void AbstractPopup::HideImmediately() {
    if (IsHide()) return;
    _isNowShow = false;
    OnHide();
}

void AbstractPopup::OnShow() {
    std::exchange(delegateOnShow, {}).Emit();
}

void AbstractPopup::OnHide() {
    // Emptied before the call, so each callback runs once and one added during the call is kept
    // for the next hide.
    std::exchange(delegateOnHide, {}).Emit();
    if (_nextPopup) _nextPopup->Show();
    Object().SetActive(false);
}

void AbstractPopup::CorvantaOnDisable() {
    if (!_destroyAfterUse) return;
    // Removed from the manager first, so that it does not keep a popup about to be destroyed.
    if (const auto manager = PopupManager::Registered()) manager->Remove(_eResource);
    Object().Destroy();
}

void AbstractPopup::CorvantaOnDestroy() {
    _nextPopup = nullptr;
    delegateOnShow.Clear();
    delegateOnHide.Clear();
}

bool AbstractPopup::IsUnderThePointer() const {
    const Handle<SceneObject> hit = WidgetSystem::Current().HitTest(Input::PointerPosition());
    return hit && hit->IsWithin(Object());
}
