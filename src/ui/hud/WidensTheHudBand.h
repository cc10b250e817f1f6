#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A panel over one of the board's edges that may reach in further than the HUD's band there, such as the bar below,
/// which carries a lesson's line and is drawn larger on a narrow screen: while it shows, the band along its edge
/// reaches as far as it does, so that the bubbles the game puts down, the lessons' marks and the hints keep clear of it
/// as they do of the bars. A panel stands along the top or the bottom edge; one `alongASide`, such as the right-hand
/// column, whose buttons are wider in a window held upright, along the left or the right. The band may reach a
/// `clearance` further in (units of the interface), as the bands leave room beyond the parts they stand for.
class WidensTheHudBand final : public WidgetComponent {
private:
    void Configure(const Properties& properties) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool _alongASide = false;
    float _clearance = 0;
};
