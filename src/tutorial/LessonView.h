#pragma once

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

/// Whether the whole of `area` shows inside the lesson's frame of a view, on a screen of width / height `aspect`.
bool ShowsWhole(const LessonView& view, float aspect, const Rect& area);

/// The view nearest to `wanted` that shows the whole of `area` in the lesson's frame: the wanted one when it does,
/// else moved by the least that brings the area in, and widened only when the area is larger than the frame. It never
/// comes closer than `wanted`.
LessonView FitLessonView(const LessonView& wanted, float aspect, const Rect& area);
