#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Velmora::CrossPromotion {

/// Tells its listeners when the screen's size changes, at the next frame.
class ScreenOrientationDetector final : public Component {
public:
    Signal<> ScreenChanged;

    bool IsScreenSame() const;
    void UpdateScreenSize();

private:
    void Awake() override { UpdateScreenSize(); }
    void Update() override;

    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Velmora::CrossPromotion
