#include "ui/popups/AbstractPopup.h"

#include <utility>

#include "analytics/UserEngagementEvent.h"
#include "board/engine/CampEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "ui/popups/PopupFit.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(AbstractPopup);

namespace {

/// Kept free on each side of a window, for what hangs over its edge: a speaker, a close button.
constexpr float WindowSideRoom = 40;

}  // namespace

void FitPopupToScreen(SceneObject& popup) {
    Widget& root = Widget::Of(popup);
    if (root.GetAnchors() != Anchor::Stretch) return;
    const Handle<SceneObject> window = popup.FindDescendant("window");
    const Handle<Widget> frame = window ? window->GetComponent<Widget>() : nullptr;
    const float needed = frame ? frame->Size().x + 2 * WindowSideRoom : 0;
    const Vec2 screen = Canvas::ScreenSize();
    const float scale = needed > screen.x ? screen.x / needed : 1;
    // As much larger than the screen as it is shrunk, so that it still spans the screen.
    const Vec2 beyond = (screen / scale - screen) / 2.0f;
    const Borders margins{-beyond.x, -beyond.y, -beyond.x, -beyond.y};
    if (root.Margins() != margins) root.SetMargins(margins);
    if (popup.LocalScale() != Vec2(scale)) popup.SetLocalScale(scale);
}

void AbstractPopup::FinishCreation() {
    if (std::exchange(_isCreated, true)) return;
    CorvantaAwake();
    const Handle<Button> close = Optional<Button>("close");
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
    std::exchange(delegateOnHide, {}).Emit();
    if (_nextPopup) _nextPopup->Show();
    Object().SetActive(false);
}

void AbstractPopup::CorvantaOnDisable() {
    if (!_destroyAfterUse) return;
    if (const auto manager = PopupManager::Registered()) manager->Remove(_eResource);
    Object().Destroy();
}

void AbstractPopup::CorvantaOnDestroy() {
    _nextPopup = nullptr;
    delegateOnShow.Clear();
    delegateOnHide.Clear();
}
