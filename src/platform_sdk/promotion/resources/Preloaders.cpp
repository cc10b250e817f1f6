/*
 * Turns a loaded ad resource into something a view can show and reports the outcome through a
 * success or an error callback. The factory picks the implementation by resource type. Pictures
 * are decoded here, from a file path to a Sprite, and answered before Preload returns. Videos go
 * to the UI that the data controller supplies, and both callbacks move along with them.
 */
#include "platform_sdk/promotion/resources/Preloaders.h"

#include "base/files/FileSystem.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"
#include "platform_sdk/promotion/util/CrossPromotionUtils.h"

namespace Velmora::CrossPromotion {
namespace {

bool FileExists(const std::string& path) {
    try {
        // An empty path counts as missing without a file system call, and a lookup that throws
        // FileError counts as missing too.
        return !path.empty() && Files::Exists(path);
    } catch (const FileError&) {
        return false;
    }
}

void RemoveQuietly(const std::string& path) {
    try {
        Files::Remove(path);
    } catch (const FileError& error) {
        // A failed deletion is logged and goes no further, so the caller still gets to report its
        // own error afterwards.
        CrossPromotionLog::Error(error);
    }
}

}  // namespace

void CrossPromotionImagePreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           AdResourceCallback successCallback, AdErrorCallback errorCallback) {
    // A Sprite was decoded earlier, so it is passed on as it is and no file is read.
    if (std::holds_alternative<Sprite>(loadedResource)) {
        successCallback(adInfo, loadedResource);
        return;
    }
    const std::string* path = std::get_if<std::string>(&loadedResource);
    if (!path || !FileExists(*path)) {
        errorCallback({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
        return;
    }
    std::optional<Sprite> sprite;
    try {
        sprite = CrossPromotionSprite::CreateSprite(*path);
    } catch (const FileError& error) {
        // A read that throws leaves sprite empty and so ends in the same branch as a file that
        // does not decode.
        CrossPromotionLog::Error(error);
    }
    if (!sprite) {
        CrossPromotionLog::Error("[VCrossPromotion.ImagePreloader] Not a picture / Id: {}", adInfo.Id);
        RemoveQuietly(*path);
        errorCallback({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
        return;
    }
    successCallback(adInfo, *sprite);
}

void CrossPromotionVideoPreloader::Preload(const AdInfo& adInfo, const AdResource& loadedResource,
                                           AdResourceCallback successCallback, AdErrorCallback errorCallback) {
    ICrossPromotionUI* ui = _crossPromotionDataController->GetUI();
    if (!ui) {
        // Without views the video could never be shown.
        errorCallback({adInfo.PlacementType, AdErrorType::ResourceNotPrepared, "No view to prepare the video."});
        return;
    }
    ui->Preload(adInfo, loadedResource, std::move(successCallback), std::move(errorCallback));
}

std::unique_ptr<ICrossPromotionPreloader> CrossPromotionPreloaderFactory::Create(
    std::shared_ptr<ICrossPromotionDataController> crossPromotionDataController, AdResourceType resourceType) {
    // Only the video preloader keeps the controller. Callers must test the result, since None
    // yields a null pointer.
    switch (resourceType) {
        case AdResourceType::Video:
            return std::make_unique<CrossPromotionVideoPreloader>(std::move(crossPromotionDataController));
        case AdResourceType::Image: return std::make_unique<CrossPromotionImagePreloader>();
        case AdResourceType::None: break;
    }
    return nullptr;
}

}  // namespace Velmora::CrossPromotion
