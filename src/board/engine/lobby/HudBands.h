#pragma once

#include <algorithm>

#include "base/Geometry.h"
#include "engine/widgets/Canvas.h"

/// The bands along the screen's edges where the HUD stands over the board, in units of the 1280 x 720 interface: the
/// top bars, the button columns at the sides, the bar below. What the board puts before the player keeps out of them.
namespace HudBands {

inline constexpr float Top = 100;
inline constexpr float Side = 130;
inline constexpr float Bottom = 125;

/// On a screen taller than the wide view (height over width a hundredth more than 16:9), a bank of cloud frames its top
/// and bottom edges over the board: how far each bank is drawn, and how far its scalloped rim may reach into the wide
/// view.
inline constexpr float LetterBoxRatio = 0.568125f;
inline constexpr float CloudBankHeight = 120;
inline constexpr float CloudBankRim = 32;

/// How far in from the screen's top and from its bottom the banks of cloud hide the board, in units of the interface:
/// none on a screen as wide as the wide view or wider.
inline float CloudBankReach() {
    const Vec2 screen = Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y / screen.x < LetterBoxRatio) return 0;
    const float wideView = screen.x * Canvas::ReferenceSize.y / Canvas::ReferenceSize.x;
    return std::min(CloudBankHeight, std::max(0.0f, (screen.y - wideView) / 2) + CloudBankRim);
}

/// The part of a view of the board, in the world, that the bands leave open; `view` is what the whole screen shows.
inline Rect OpenPartOf(const Rect& view) {
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    return {view.min + Vec2(Side, Bottom) * worldPerUnit, view.max - Vec2(Side, Top) * worldPerUnit};
}

}  // namespace HudBands
