/*
 * Stateless helpers for the promotion code: decoding picture files, working out canvas scale and
 * device class, and converting ad and resource types to and from text. Failures show up as values,
 * such as an empty optional, false or None, except that an error from reading a picture file
 * passes through to the caller.
 */
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"

#include <algorithm>
#include <cmath>

#include "base/Ambient.h"
#include "base/files/FileSystem.h"
#include "engine/drawing/Bitmap.h"
#include "engine/scene/World.h"
#include "engine/video/JpegDecoder.h"
#include "platform/Device.h"

namespace Velmora::CrossPromotion {

std::optional<Sprite> CrossPromotionSprite::CreateSprite(const std::string& fileNameWithPath) {
    // The read stands outside the try block, so a FileError reaches the caller, while a decoding
    // failure below becomes an empty result. The image preloader handles both.
    const Bytes bytes = Files::Read(fileNameWithPath);
    if (bytes.empty()) return std::nullopt;
    try {
        const std::string_view file = AsText(bytes);
        // The format is judged from the file's content, not its name; whatever does not look like
        // JPEG is tried as PNG.
        Bitmap picture = JpegDecoder::LooksLikeJpeg(file) ? JpegDecoder::Decode(file) : Bitmap::FromPng(file);
        if (picture.IsEmpty()) return std::nullopt;
        return Sprite::FromBitmap(std::move(picture));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

float CrossPromotionUIUtils::GetScaleFactor(float width, float height, Vec2 referenceResolution,
                                            float matchWidthOrHeight) {
    // The blend is geometric. For a 2000x500 screen, a 1000x500 reference and a match of 0.5, the
    // ratios 2 and 1 give about 1.41. Both reference sides must be non-zero.
    return std::pow(width / referenceResolution.x, 1 - matchWidthOrHeight) *
           std::pow(height / referenceResolution.y, matchWidthOrHeight);
}

float DeviceDetectingUtils::DeviceDiagonalSizeInInches(Vec2Int screen, float dotsPerInch) {
    const float width = static_cast<float>(screen.x) / dotsPerInch;
    const float height = static_cast<float>(screen.y) / dotsPerInch;
    return std::sqrt(width * width + height * height);
}

bool DeviceDetectingUtils::IsTablet(Vec2Int screen, float dotsPerInch) {
    // Converted to float first, as an integer division would cut 2.2 down to 2. For example,
    // 2048x1536 at 264 dots per inch has a ratio of 1.33 and a diagonal of about 9.7 inches, so it
    // is a tablet; 2400x1080 has a ratio of 2.22 and is not one at any density.
    const auto longer = static_cast<float>(std::max(screen.x, screen.y));
    const auto shorter = static_cast<float>(std::min(screen.x, screen.y));
    return longer / shorter < 2.0f && DeviceDiagonalSizeInInches(screen, dotsPerInch) > 6.5f;
}

bool DeviceDetectingUtils::IsTablet() {
    const Device* device = Ambient<Device>::TryGet();
    const World* world = Ambient<World>::TryGet();
    // Without a device or a world there is nothing to measure, and the answer is "not a tablet".
    if (!device || !world) return false;
    return IsTablet(world->ScreenSize(), device->dotsPerInch);
}

std::string_view AdTypeUtils::ToString(AdType adType) {
    switch (adType) {
        case AdType::Banner: return "banner";
        case AdType::Interstitial: return "interstitial";
        case AdType::Reward: return "reward";
        case AdType::None: break;
    }
    return "none";
}

std::string AdTypeUtils::ToArrayString(std::span<const AdType> adTypes) {
    std::string text;
    for (const AdType type : adTypes) {
        // ToString never returns an empty text, so an empty string here does mean the first entry.
        // An empty span gives an empty string.
        if (!text.empty()) text += ',';
        text += ToString(type);
    }
    return text;
}

AdType AdTypeUtils::ToAdType(std::string_view adString) {
    // Matching against ToString keeps both directions in agreement. A new type has to join this
    // list as well as that switch, or its text reads back as None.
    for (const AdType type : {AdType::Banner, AdType::Interstitial, AdType::Reward}) {
        if (adString == ToString(type)) return type;
    }
    return AdType::None;
}

AdResourceType AdResourceTypeUtils::ToAdResourceType(std::string_view adResourceString) {
    if (adResourceString == "image") return AdResourceType::Image;
    if (adResourceString == "video") return AdResourceType::Video;
    // Matching is exact, and an unknown word gives None, for which the preloader factory returns
    // no preloader.
    return AdResourceType::None;
}

}  // namespace Velmora::CrossPromotion
