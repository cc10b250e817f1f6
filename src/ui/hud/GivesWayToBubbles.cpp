#include "ui/hud/GivesWayToBubbles.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(GivesWayToBubbles);

namespace {

/// How much of the part shows while it gives way: enough to read, not enough to hide the bubble.
constexpr float GivingWayAlpha = 0.3f;
/// Points of a bubble's glass, from its place in the world: its middle and halfway to its rim on each side.
constexpr Vec2 GlassPoints[] = {{0, 10}, {45, 10}, {-45, 10}, {0, 55}, {0, -35}};

}  // namespace

void GivesWayToBubbles::Update() {
    _isGivingWay = false;
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    if (!widget || !canvas || !CampEngine::IsInited()) return;
    // Both mappings stay the same over the walk, and each glass point of each bubble goes through them.
    const std::optional<Affine> canvasToScreen = canvas->ToScreenMapping();
    if (!canvasToScreen) return;
    const Affine fromScreen = canvasToScreen->Inverse();
    const Affine toScreen = CampEngine::WorldCamera().WorldToScreenMapping();
    const Rect area = widget->WorldRect();
    for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles()) {
        const Vec2 place(bubble->Object().Position());
        _isGivingWay = std::ranges::any_of(
            GlassPoints, [&](Vec2 offset) { return area.Contains(fromScreen.Apply(toScreen.Apply(place + offset))); });
        if (_isGivingWay) return;
    }
}

void GivesWayToBubbles::Restyle(WidgetStyle& style) const {
    if (!_isGivingWay) return;
    WidgetStyle fade;
    fade.opacity = GivingWayAlpha;
    fade.blocksHits = false;
    FadeGroup::Fade(style, fade);
}
