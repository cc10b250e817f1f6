/*
 * Compares the screen's size with the stored one on each update and signals a difference. A plain
 * resize therefore counts as a change, while a half turn that keeps both sides does not.
 */
#include "platform_sdk/promotion/util/ScreenOrientationDetector.h"

#include "engine/scene/World.h"

namespace Velmora::CrossPromotion {

bool ScreenOrientationDetector::IsScreenSame() const {
    const Vec2Int screen = World::Current().ScreenSize();
    return screen.x == _screenWidth && screen.y == _screenHeight;
}

void ScreenOrientationDetector::UpdateScreenSize() {
    const Vec2Int screen = World::Current().ScreenSize();
    _screenWidth = screen.x;
    _screenHeight = screen.y;
}

void ScreenOrientationDetector::Update() {
    if (IsScreenSame()) return;
    // The stored size is replaced only after the signal, so a listener that calls IsScreenSame()
    // still gets false.
    ScreenChanged.Emit();
    UpdateScreenSize();
}

}  // namespace Velmora::CrossPromotion
