#pragma once

#include "engine/widgets/WidgetComponent.h"

namespace Velmora {

/// Anchors its rectangle to the screen's safe area on all four sides. Templates call it `VelmoraSafeArea`.
class SafeArea : public WidgetComponent {
protected:
    void Awake() override { UpdateSafeArea(); }
    void Update() override;
    virtual void UpdateSafeArea();

private:
    Vec2Int _screenSize{0};
};

}  // namespace Velmora
