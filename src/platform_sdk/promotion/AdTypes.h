#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "base/EnumNames.h"
#include "engine/drawing/Sprite.h"

/// The records that every part of the cross-promotion client shares. The client shows our own promotions for the
/// publisher's other apps, fetched from the promotion server.
namespace Velmora::CrossPromotion {

/// The client's own placement kinds; the wire spells them in lower case.
NAMED_ENUM(AdType, None = 0, Banner = 1, Interstitial = 2, Reward = 3);
NAMED_ENUM(AdResourceType, None = 0, Image = 1, Video = 2);
NAMED_ENUM(AdErrorType, NetworkError = 0, NetworkResultEmpty = 1, NetworkResultException = 2, NoAdData = 3,
           NoAdResource = 4, NotSupportResource = 5, ResourceNotPrepared = 6, TimeOutVideoPrepare = 7);

/// Why initialization failed.
struct ErrorInfo {
    AdErrorType ErrorType = AdErrorType::NetworkError;
    std::string Message;
};

/// Why a placement failed to load.
struct AdErrorInfo {
    // The field carries its type's name, so the type is named from the namespace inside the record.
    CrossPromotion::AdType AdType = CrossPromotion::AdType::None;
    AdErrorType ErrorType = AdErrorType::NetworkError;
    std::string Message;

    AdErrorInfo() = default;
    AdErrorInfo(CrossPromotion::AdType adType, AdErrorType errorType, std::string message)
        : AdType(adType), ErrorType(errorType), Message(std::move(message)) {}
};

/// The percentage (0 to 100) of show requests of each placement that may show a promotion, from the session.
struct AdPlacementRatio {
    std::int32_t BannerRatio = 0;
    std::int32_t InterstitialRatio = 0;
    std::int32_t RewardRatio = 0;

    std::int32_t For(AdType type) const {
        switch (type) {
            case AdType::Banner: return BannerRatio;
            case AdType::Interstitial: return InterstitialRatio;
            case AdType::Reward: return RewardRatio;
            case AdType::None: break;
        }
        return 0;
    }
};

/// One advertisement, as the server describes it.
struct AdInfo {
    std::int32_t Id = 0;
    std::string DestinationName;
    std::string LandingType;
    /// Opened on a click. (The name is the server's.)
    std::string LadingDestination;
    /// Notified on each impression; may be empty.
    std::string ImpressionPostbackUrl;
    AdType PlacementType = AdType::None;
    /// Seconds after which a full-screen ad may be skipped; a banner's refresh interval.
    std::int32_t SkippableTime = 0;
    bool StartAsMute = false;
    AdResourceType ResourceType = AdResourceType::None;
    std::string ResourceUrl;

    float RefreshTime() const { return static_cast<float>(SkippableTime); }
};

/// What a placement shows: nothing yet, the path of a prepared file (a video), or a decoded picture.
using AdResource = std::variant<std::monostate, std::string, Sprite>;

}  // namespace Velmora::CrossPromotion
