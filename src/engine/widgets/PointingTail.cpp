/*
 * Places the tail of a plate from a point in the world's units, working in the plate's own units.
 */
#include "engine/widgets/PointingTail.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace {

/// How far in from each end of the plate the tail may stand, past the rounded corners.
constexpr float CornerRoom = 48;

}  // namespace

void PointTailAt(SceneObject& tail, SceneObject& plate, std::optional<Vec2> point, float beyond) {
    Widget& widget = Widget::Of(plate);
    const Rect shown = widget.WorldRect();
    const bool isBelow = point && point->y < shown.min.y;
    const bool isAbove = point && point->y > shown.max.y;
    tail.SetActive(isBelow || isAbove);
    if (!isBelow && !isAbove) return;
    const Vec2 size = widget.Size();
    // World units per unit of the plate. A plate with no width counts as 1, so the division below
    // stays defined.
    const float scale = size.x > 0 && shown.Size().x > 0 ? shown.Size().x / size.x : 1;
    // A plate 300 wide lets the tail go 150 - 48 = 102 to either side. One narrower than 96 gets
    // 0, which keeps it in the middle and the clamp's limits in order.
    const float reach = std::max(0.0f, size.x / 2 - CornerRoom);
    const float along = std::clamp((point->x - shown.Centre().x) / scale, -reach, reach);
    Widget::Of(tail).SetAnchoredPosition(Vec2(along, isBelow ? -beyond : size.y + beyond));
    tail.SetLocalRotation(isBelow ? 0 : 180);
}

float TailBeyond(SceneObject& tail) {
    return -Widget::Of(tail).AnchoredPosition().y;
}
