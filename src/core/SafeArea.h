#pragma once

#include "engine/widgets/WidgetComponent.h"
#include "platform/Device.h"

/// Keeps its rectangle clear of the notches and rounded corners at the screen's sides. It spans the full height.
///
/// Properties: `isApplyForNotch`, which keeps clear on the notch's side only, and those of `Widget`.
class SafeArea final : public WidgetComponent {
    void Configure(const Properties& properties) override;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();

    bool _isApplyForNotch = false;
    ScreenOrientation _orientation = ScreenOrientation::LandscapeLeft;
    int _frameSkipCount = 0;
};
