#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A part of the HUD that stands over the board's edge, where bubbles may come to rest (a cleared island throws what
/// was left on it to a fixed place of the land), where a lesson's arrow or hand over an object may stand, and where a
/// creature may be at work on an object at the land's edge. While one lies under it, it thins and lets touches
/// through, so that what the bubble holds, what the lesson points at or the creature and its gauge show and a tap
/// there reaches it.
class GivesWayToBubbles final : public WidgetComponent {
public:
    /// While a bubble, a lesson's mark or a creature at work lies under it.
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Update() override;
    void Restyle(WidgetStyle& style) const override;

    bool _isGivingWay = false;
};
