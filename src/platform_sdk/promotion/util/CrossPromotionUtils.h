#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "engine/drawing/Sprite.h"
#include "platform_sdk/promotion/AdTypes.h"

namespace Velmora::CrossPromotion {

namespace CrossPromotionSprite {

/// The picture of a PNG or JPEG file, pivot at its centre; none for an empty file or one that does not decode.
std::optional<Sprite> CreateSprite(const std::string& fileNameWithPath);

}  // namespace CrossPromotionSprite

namespace CrossPromotionUIUtils {

/// The scale of a canvas that follows the screen, blending between matching the width (0) and the height (1).
float GetScaleFactor(float width, float height, Vec2 referenceResolution, float matchWidthOrHeight);

}  // namespace CrossPromotionUIUtils

namespace DeviceDetectingUtils {

float DeviceDiagonalSizeInInches(Vec2Int screen, float dotsPerInch);
/// The longer side less than twice the shorter, and a diagonal of more than 6.5 inches.
bool IsTablet(Vec2Int screen, float dotsPerInch);
/// Of this screen.
bool IsTablet();

}  // namespace DeviceDetectingUtils

namespace AdTypeUtils {

/// "banner,interstitial,reward".
std::string ToArrayString(std::span<const AdType> adTypes);
/// Exact: "Banner" is no type.
AdType ToAdType(std::string_view adString);
std::string_view ToString(AdType adType);

}  // namespace AdTypeUtils

namespace AdResourceTypeUtils {

AdResourceType ToAdResourceType(std::string_view adResourceString);

}  // namespace AdResourceTypeUtils

namespace VectorExtension {

inline Vec2 ChangeX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 ChangeY(Vec2 vector, float y) {
    return {vector.x, y};
}

}  // namespace VectorExtension

}  // namespace Velmora::CrossPromotion
