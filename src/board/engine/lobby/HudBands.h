#pragma once

#include "base/Geometry.h"
#include "engine/widgets/Canvas.h"

/// The bands along the screen's edges where the HUD stands over the board, in units of the 1280 x 720 interface: the
/// top bars, the button columns at the sides, the bar below. What the board puts before the player keeps out of them.
namespace HudBands {

inline constexpr float Top = 100;
inline constexpr float Side = 130;
inline constexpr float Bottom = 125;

/// The part of a view of the board, in the world, that the bands leave open; `view` is what the whole screen shows.
inline Rect OpenPartOf(const Rect& view) {
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    return {view.min + Vec2(Side, Bottom) * worldPerUnit, view.max - Vec2(Side, Top) * worldPerUnit};
}

}  // namespace HudBands
