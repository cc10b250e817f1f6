/*
 * Reduces the width and height ratios between a screen and its reference resolution to one scale
 * factor.
 */
#include "platform_sdk/util/CanvasUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmora::CanvasUtils {

float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight,
                     ScreenMatchMode mode) {
    const Vec2 ratio = Vec2(width, height) / referenceResolution;
    switch (mode) {
        case ScreenMatchMode::MatchWidthOrHeight:
            // A geometric blend: ratios of 4 and 1 with a match of 0.5 give 2 * 1 = 2. For the
            // same ratios, `Expand` gives 1 and `Shrink` gives 4.
            return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
        case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    }
    throw std::invalid_argument("This screen match mode is not supported");
}

}  // namespace Velmora::CanvasUtils
