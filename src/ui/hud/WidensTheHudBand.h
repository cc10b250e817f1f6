#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A panel over the board's top or bottom edge that may reach in further than the HUD's band there, such as the bar
/// below, which carries a lesson's line and is drawn larger on a narrow screen: while it shows, the band along its edge
/// reaches as far as it does, so that the bubbles the game puts down, the lessons' marks and the hints keep clear of it
/// as they do of the bars.
class WidensTheHudBand final : public WidgetComponent {
private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};
