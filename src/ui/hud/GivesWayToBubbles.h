#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A part of the HUD that stands over the board's edge, where bubbles may come to rest (a cleared island throws what
/// was left on it to a fixed place of the land). While one lies under it, it thins and lets touches through, so that
/// what the bubble holds shows and a tap there pops it.
class GivesWayToBubbles final : public WidgetComponent {
public:
    /// While a bubble lies under it.
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Update() override;
    void Restyle(WidgetStyle& style) const override;

    bool _isGivingWay = false;
};
