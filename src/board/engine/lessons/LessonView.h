#pragma once

#include <span>

#include "base/Geometry.h"

/// Where the camera stands for a lesson's step: the middle of its view in the world, and its half height.
struct LessonView {
    Vec2 centre{0};
    float size = 0;

    friend bool operator==(const LessonView&, const LessonView&) = default;
};

/// The part of the screen, across and up, in which a lesson's cells must lie: outside it a drag starts the edge
/// scroll, and the controls of the screen's edges stand there.
inline constexpr Vec2 LessonFrame{0.8f, 0.8f};

/// The lesson's frame on a screen of `canvas` interface units. On the reference width its margins are as wide as the
/// HUD's button columns; a narrower screen, taller than wide, brings the columns further in, and the frame with them.
Vec2 LessonFrameOn(Vec2 canvas);

/// Whether the whole of `area` shows inside the `frame` of a view, on a screen of width / height `aspect`.
bool ShowsWhole(const LessonView& view, float aspect, Vec2 frame, const Rect& area);

/// The view nearest to `wanted` that shows the whole of `area` in the `frame`: the wanted one when it does, else moved
/// by the least that brings the area in, and widened only when the area is larger than the frame. It never comes
/// closer than `wanted`.
LessonView FitLessonView(const LessonView& wanted, float aspect, Vec2 frame, const Rect& area);

/// All of the cells' diamonds, in the world of the current board; empty for no cell.
Rect AreaOfCells(std::span<const Vec2Int> cells);
/// The size of the box round any one cell's diamond on the current board, which `AreaOfCell` takes: one who asks for
/// many cells finds it once.
Vec2 CellDiamond();
/// The box round one cell's diamond, as `AreaOfCells` gives it.
Rect AreaOfCell(Vec2Int cell, Vec2 diamond);
