#pragma once

#include "base/Geometry.h"

namespace Velmora::CanvasUtils {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// Pixels to a unit of a canvas. `matchWidthOrHeight` runs from 0, the width alone, to 1, the height alone.
/// Throws `std::invalid_argument` for an unknown mode.
float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight,
                     ScreenMatchMode mode);

}  // namespace Velmora::CanvasUtils
