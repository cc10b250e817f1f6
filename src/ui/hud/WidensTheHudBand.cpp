#include "ui/hud/WidensTheHudBand.h"

#include <algorithm>
#include <optional>

#include "board/engine/lobby/HudBands.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(WidensTheHudBand);

void WidensTheHudBand::LateUpdate() {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreenMapping() : std::nullopt;
    const float scale = Canvas::ScreenScale();
    if (!toScreen || scale <= 0) return HudBands::EdgePanels::Current().Leave(this);
    // The screen's rows run up from its foot; a panel reaches in from the edge that its middle lies nearer to.
    const Rect shown = toScreen->Bounds(GetWidget().WorldRect());
    const float height = static_cast<float>(World::Current().ScreenSize().y);
    const bool isAtTheBottom = shown.Centre().y < height / 2;
    const float reach = std::max(0.0f, isAtTheBottom ? shown.max.y : height - shown.min.y) / scale;
    HudBands::EdgePanels::Current().Reach(this, isAtTheBottom ? 0 : reach, isAtTheBottom ? reach : 0);
}

void WidensTheHudBand::OnDisable() {
    HudBands::EdgePanels::Current().Leave(this);
}

void WidensTheHudBand::OnDestroy() {
    HudBands::EdgePanels::Current().Leave(this);
}
