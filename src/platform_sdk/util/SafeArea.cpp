/*
 * Fits a widget's anchors to the device's safe area, again whenever the screen size changes.
 */
#include "platform_sdk/util/SafeArea.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "platform/Device.h"

namespace Velmora {

using VelmoraSafeArea = SafeArea;
REGISTER_COMPONENT(VelmoraSafeArea);

void SafeArea::Update() {
    const Vec2Int size = World::Current().ScreenSize();
    if (std::exchange(_screenSize, size) != size) UpdateSafeArea();
}

void SafeArea::UpdateSafeArea() {
    const Vec2 screen = World::Current().ScreenSize();
    const Rect safe = Ambient<Device>::Get().SafeArea(screen);
    // Anchors are fractions of the screen: a safe area starting 100 pixels along a 2000-pixel axis
    // gives 0.05.
    GetWidget().SetAnchors({safe.min / screen, safe.max / screen});
}

}  // namespace Velmora
