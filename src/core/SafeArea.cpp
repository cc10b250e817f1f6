/*
 * Fits a widget between the sides of the device's safe area, at the start and again when a
 * periodic check finds a new orientation.
 */
#include "core/SafeArea.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(SafeArea);

namespace {

constexpr int FramesBetweenChecks = 16;

}  // namespace

void SafeArea::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("isApplyForNotch", _isApplyForNotch);
}

void SafeArea::Update() {
    // Only every sixteenth frame asks the device.
    if (++_frameSkipCount < FramesBetweenChecks) return;
    _frameSkipCount = 0;
    const ScreenOrientation now = Ambient<Device>::Get().orientation;
    // Stores the new orientation before Apply, which reads it.
    if (std::exchange(_orientation, now) != now) Apply();
}

void SafeArea::Apply() {
    const Vec2 screen = World::Current().ScreenSize();
    const Rect safe = Ambient<Device>::Get().SafeArea(screen);
    // Anchors are fractions of the screen: on a width of 2000, a safe area from 100 to 1950 gives
    // 0.05 and 0.975.
    float left = std::max(safe.min.x / screen.x, 0.0f);
    float right = std::min(safe.max.x / screen.x, 1.0f);
    if (_isApplyForNotch && _orientation == ScreenOrientation::LandscapeRight) left = 0;
    if (_isApplyForNotch && _orientation == ScreenOrientation::LandscapeLeft) right = 1;

    Widget& widget = GetWidget();
    widget.SetAnchors({{left, 0}, {right, 1}});
    widget.SetMargins({});
    widget.SetAnchoredPosition({0, 0});
}
