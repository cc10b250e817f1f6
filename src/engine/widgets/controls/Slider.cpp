/*
 * Turns a pointer position or a value set by code into a number between the limits, and shows it
 * as a fill amount and a handle anchor. Both ways end in SetValueSilently, which alone adjusts the
 * value and updates the parts; SetValue adds the signal, and only if the adjusted value differs.
 */
#include "engine/widgets/controls/Slider.h"

#include <cmath>

#include "base/Maths.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged.Emit(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN becomes the minimum. Rounding comes before clamping, so with a maximum of 2.5 a value of
    // 2.7 rounds to 3 and ends at 2.5.
    _value = std::isnan(value) ? _min : Maths::Clamp(_hasWholeNumbers ? std::round(value) : value, _min, _max);
    const float fraction = Maths::InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(fraction);
    if (_handle) _handle->SetAnchors(Anchors::At({fraction, 0.5f}));
}

void Slider::HandleDrag() {
    // Measured on the handle's parent, the same space in which the handle's anchors are fractions.
    const Widget& track = _handle ? *_handle->Object().Parent()->GetComponentInParents<Widget>() : GetWidget();
    const Rect rect = track.LocalRect();
    const float x = ToLocal(Input::PointerPosition(), track.Object()).x;
    SetValue(Maths::Lerp(_min, _max, Maths::InverseLerp(rect.min.x, rect.max.x, x)));
}

void Slider::Configure(const Properties& properties) {
    Control::Configure(properties);
    properties.Read("value", _value);
    properties.Read("min", _min);
    properties.Read("max", _max);
    properties.Read("wholeNumbers", _hasWholeNumbers);
}

void Slider::CopyState(const Component& original) {
    Control::CopyState(original);
    const auto& slider = static_cast<const Slider&>(original);
    _value = slider._value;
    _min = slider._min;
    _max = slider._max;
}

void Slider::Bind() {
    Control::Bind();
    _fill = Optional<Image>("fill");
    _handle = Optional<Widget>("handle");
    SetValueSilently(_value);
}
