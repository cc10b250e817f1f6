/*
 * Drives a button's squash with a damped spring and sends out its clicks. Update pulls the zoom
 * towards the press scale while the widget system holds this button as pressed, and otherwise back
 * to 1; Restyle passes the result on to drawing.
 */
#include "engine/widgets/controls/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(Button);

namespace {

// The squash is a spring that overshoots a little.
constexpr float Stiffness = 700;
// Below 2 × √700, about 53, where the overshoot would end.
constexpr float Damping = 24;
// A frame of 0.1 seconds counts as 0.025, because at this stiffness longer steps would make the
// spring swing ever wider.
constexpr float LongestStep = 1.0f / 40;
constexpr float Stillness = 0.002f;

}  // namespace

void Button::Click() {
    if (!IsUsable()) return;
    // However short the press was, it is seen.
    _zoom = _pressScale;
    // A listener or Act may destroy the button, so the handle is checked before each further step.
    const Handle<Button> self = this;
    WidgetSystem::Current().OnAnyClick.Emit(*this);
    if (self) Act();
    if (self) OnClick.Emit();
}

void Button::Restyle(WidgetStyle& style) const {
    style.zoom *= _zoom;
    if (_isGreyWhenDisabled && !IsInteractable()) style.grey = 1;
}

void Button::Update() {
    const float target = WidgetSystem::Current().Pressed().Get() == this ? _pressScale : 1;
    const float seconds = std::min(Time::RealDelta(), LongestStep);
    _zoomSpeed += ((target - _zoom) * Stiffness - _zoomSpeed * Damping) * seconds;
    _zoom += _zoomSpeed * seconds;
    // Both must be small, or the spring would stop while swinging through its target.
    if (std::abs(target - _zoom) < Stillness && std::abs(_zoomSpeed) * seconds < Stillness) {
        _zoom = target;
        _zoomSpeed = 0;
    }
}

void Button::OnDisable() {
    _zoom = 1;
    _zoomSpeed = 0;
}

void Button::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("pressScale", _pressScale);
    properties.Read("greyWhenDisabled", _isGreyWhenDisabled);
    properties.Read("sound", _sound);
}
