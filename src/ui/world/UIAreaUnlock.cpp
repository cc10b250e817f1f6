/*
 * Shows a locked area's power as a bar and as numbers, and answers a tap with a toast and an
 * analytics event. `Bind` finds the parts that `SetCurrentStatus` writes to, so it has to come
 * first; the two numbers are kept there for the event that a later tap sends.
 */
#include "ui/world/UIAreaUnlock.h"

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "core/toasts/ToastMessage.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(UIAreaUnlock);

namespace {

/// The toast appears a little above where the finger came down.
constexpr float ToastLift = 30;

}  // namespace

void UIAreaUnlock::Configure(const Properties& properties) {
    properties.Read("maxGaugeSize", _maxGaugeSize);
}

void UIAreaUnlock::Bind() {
    _gaugebar = Require<Widget>("gaugebar");
    _text = Require<Label>("text");
    Require<Button>("tap")->OnClick.Add(this, &UIAreaUnlock::OnTapped);
}

void UIAreaUnlock::SetCurrentStatus(int currentvalue, int requiredvalue) {
    _currentPower = currentvalue;
    _requiredPower = requiredvalue;
    // With a full width of 90, 30 of 120 gives 22.5, and 150 of 120 stops at 90. The share goes
    // unused when nothing is required.
    const float share = static_cast<float>(currentvalue) / static_cast<float>(requiredvalue);
    // Nothing required is a full gauge, not a division by zero.
    const float width = requiredvalue == 0 ? _maxGaugeSize : std::min(_maxGaugeSize * share, _maxGaugeSize);
    _gaugebar->SetWidth(width);
    _text->SetText(std::to_string(currentvalue) + "/" + std::to_string(requiredvalue));
}

void UIAreaUnlock::OnTapped() {
    // With no toast to show, the tap is not reported either.
    if (!ToastMessage::Instance()) return;
    const Vec2 pointer = Input::PressPosition() + Vec2(0, ToastLift);
    // With a camera the toast goes to the land under the finger; without one there is no world
    // point to work out, so the screen point itself is passed.
    if (Camera::Main()) {
        ToastMessage::Show(ToastMessageType::AreaUnlockRequired, CampEngine::ScreenToWorldPoint(pointer));
    } else {
        ToastMessage::Show(ToastMessageType::AreaUnlockRequired, Vec3(pointer, 0), true);
    }
    AppEventManager::Instance().AreaLockToastAppEvent(_areaId, _requiredPower, _currentPower);
}
