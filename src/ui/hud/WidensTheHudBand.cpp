/*
 * Late in the frame, measures how far the widget reaches in from the nearest screen edge and
 * reports it to the shared edge panels with this component as the key. The entry is withdrawn
 * under the same key when nothing can be measured and when the component is disabled or destroyed.
 */
#include "ui/hud/WidensTheHudBand.h"

#include <algorithm>
#include <optional>

#include "board/engine/lobby/HudBands.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(WidensTheHudBand);

void WidensTheHudBand::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("alongASide", _alongASide);
    properties.Read("clearance", _clearance);
}

void WidensTheHudBand::LateUpdate() {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreenMapping() : std::nullopt;
    const float scale = Canvas::ScreenScale();
    // The scale is a divisor below, so zero must leave here too; leaving also drops the reach
    // reported in an earlier frame.
    if (!toScreen || scale <= 0) return HudBands::EdgePanels::Current().Leave(this);
    // The screen's rows run up from its foot; a panel reaches in from the edge that its middle lies nearer to, of
    // the top and the bottom, or of the two sides for a column.
    using Edge = HudBands::EdgePanels::Edge;
    const Rect shown = toScreen->Bounds(GetWidget().WorldRect());
    const Vec2 screen(World::Current().ScreenSize());
    const Vec2 centre = shown.Centre();
    if (_alongASide) {
        const bool isOnTheLeft = centre.x < screen.x / 2;
        // Pixels up to the panel's inner side, then divided into interface units. On a screen 1000
        // wide at scale 2, a column from 800 to 1000 has its centre at 900, so it counts as right
        // and reaches 200 / 2 = 100 plus the clearance.
        const float reach = isOnTheLeft ? shown.max.x : screen.x - shown.min.x;
        return HudBands::EdgePanels::Current().Reach(this, isOnTheLeft ? Edge::Left : Edge::Right,
                                                     std::max(0.0f, reach) / scale + _clearance);
    }
    const bool isAtTheBottom = centre.y < screen.y / 2;
    const float reach = isAtTheBottom ? shown.max.y : screen.y - shown.min.y;
    HudBands::EdgePanels::Current().Reach(this, isAtTheBottom ? Edge::Bottom : Edge::Top,
                                          std::max(0.0f, reach) / scale);
}

void WidensTheHudBand::OnDisable() {
    HudBands::EdgePanels::Current().Leave(this);
}

void WidensTheHudBand::OnDestroy() {
    HudBands::EdgePanels::Current().Leave(this);
}
