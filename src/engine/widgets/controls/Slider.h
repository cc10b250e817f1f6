#pragma once

#include "base/Signal.h"
#include "engine/widgets/controls/Control.h"

class Image;

/// A value between two limits, from left to right. It fills its image "fill" and moves its part "handle" across that
/// part's parent; either may be left out. When it is not interactable, it is a gauge.
///
/// Properties: `value`, `min`, `max`, `wholeNumbers`, and those of `Control`.
class Slider final : public Control {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }

    bool BlocksHits() const override { return IsInteractable(); }

    Signal<float> OnValueChanged;

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void OnRecycle() override { OnValueChanged.Clear(); }

    void HandlePress() override { HandleDrag(); }
    bool BeginDrag(Vec2) override { return true; }
    void HandleDrag() override;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _hasWholeNumbers = false;
    Handle<Image> _fill;
    Handle<Widget> _handle;
};
