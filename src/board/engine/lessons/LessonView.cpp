#include "board/engine/lessons/LessonView.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/engine/lobby/HudBands.h"
#include "engine/widgets/Canvas.h"

namespace {

/// Half the frame's extent, in the world, for a view of this half height.
Vec2 HalfFrame(float size, float aspect, Vec2 frame) {
    return Vec2(size * aspect, size) * frame;
}

/// `value` kept within [low, high]; the two bounds may meet in rounding, where std::clamp would be undefined.
float Between(float value, float low, float high) {
    return std::max(low, std::min(value, high));
}

}  // namespace

Vec2 LessonFrameOn(Vec2 canvas) {
    if (canvas.x >= Canvas::ReferenceSize.x) return LessonFrame;
    return {std::min(LessonFrame.x, 1 - 2 * HudBands::Side / canvas.x), LessonFrame.y};
}

bool ShowsWhole(const LessonView& view, float aspect, Vec2 frame, const Rect& area) {
    const Vec2 half = HalfFrame(view.size, aspect, frame);
    return area.min.x >= view.centre.x - half.x && area.max.x <= view.centre.x + half.x &&
           area.min.y >= view.centre.y - half.y && area.max.y <= view.centre.y + half.y;
}

LessonView FitLessonView(const LessonView& wanted, float aspect, Vec2 frame, const Rect& area) {
    if (aspect <= 0 || area.IsEmpty() || ShowsWhole(wanted, aspect, frame, area)) return wanted;

    // Wide enough for the area on both axes, and no closer than wanted.
    const Vec2 needed = area.Size() / 2.0f / (frame * Vec2(aspect, 1));
    const float size = std::max({wanted.size, needed.x, needed.y});

    // Then the least shift that brings the area inside the frame.
    const Vec2 half = HalfFrame(size, aspect, frame);
    return {{Between(wanted.centre.x, area.max.x - half.x, area.min.x + half.x),
             Between(wanted.centre.y, area.max.y - half.y, area.min.y + half.y)},
            size};
}

Vec2 CellDiamond() {
    const Vec2 origin(CampEngine::CellPositionToWorldPosition({0, 0}));
    const Vec2 alongX = Vec2(CampEngine::CellPositionToWorldPosition({1, 0})) - origin;
    const Vec2 alongY = Vec2(CampEngine::CellPositionToWorldPosition({0, 1})) - origin;
    return glm::abs(alongX) + glm::abs(alongY);
}

Rect AreaOfCell(Vec2Int cell, Vec2 diamond) {
    return Rect::Around(Vec2(CampEngine::CellMiddlePosition(cell)), diamond);
}

Rect AreaOfCells(std::span<const Vec2Int> cells) {
    if (cells.empty()) return {};
    const Vec2 diamond = CellDiamond();
    Rect area = AreaOfCell(cells.front(), diamond);
    for (const Vec2Int cell : cells) {
        const Rect one = AreaOfCell(cell, diamond);
        area = area.Including(one.min).Including(one.max);
    }
    return area;
}
