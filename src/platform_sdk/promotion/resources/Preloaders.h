#pragma once

#include <memory>

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Turns an ad's file, or what was prepared of it before, into what its view shows at once.
class ICrossPromotionPreloader {
public:
    virtual ~ICrossPromotionPreloader() = default;

    virtual void Preload(const AdInfo& adInfo, const AdResource& loadedResource, AdResourceCallback successCallback,
                         AdErrorCallback errorCallback) = 0;
};

/// Decodes the picture. A file that is empty or does not decode is no resource: it fails and is deleted, so that a
/// blank ad is never shown, counted or paid for.
class CrossPromotionImagePreloader final : public ICrossPromotionPreloader {
public:
    void Preload(const AdInfo& adInfo, const AdResource& loadedResource, AdResourceCallback successCallback,
                 AdErrorCallback errorCallback) override;
};

/// Has the placement's view prepare its player with the video.
class CrossPromotionVideoPreloader final : public ICrossPromotionPreloader {
public:
    explicit CrossPromotionVideoPreloader(std::shared_ptr<ICrossPromotionDataController> crossPromotionDataController)
        : _crossPromotionDataController(std::move(crossPromotionDataController)) {}

    void Preload(const AdInfo& adInfo, const AdResource& loadedResource, AdResourceCallback successCallback,
                 AdErrorCallback errorCallback) override;

private:
    std::shared_ptr<ICrossPromotionDataController> _crossPromotionDataController;
};

namespace CrossPromotionPreloaderFactory {

/// None for a type that has no preloader.
std::unique_ptr<ICrossPromotionPreloader> Create(
    std::shared_ptr<ICrossPromotionDataController> crossPromotionDataController, AdResourceType resourceType);

}  // namespace CrossPromotionPreloaderFactory

}  // namespace Velmora::CrossPromotion
