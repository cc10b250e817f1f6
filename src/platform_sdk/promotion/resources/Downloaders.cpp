/*
 * Fetches an ad's file unless it already lies at its target path, and reports that path or an
 * error. Download notes the ad, the path and both callbacks in the object, then either answers at
 * once or starts a request that ends in OnDownloaded or OnFailed. Each ending copies what it needs
 * out of the fields, clears them and only then calls back. The factory picks the downloader by
 * resource type.
 */
#include "platform_sdk/promotion/resources/Downloaders.h"

#include "base/files/FileSystem.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {

CrossPromotionFileDownloader::CrossPromotionFileDownloader(
    std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks, std::shared_ptr<const CrossPromotionConfig> config,
    bool isVideo)
    : _crossPromotionNetworks(std::move(crossPromotionNetworks)), _config(std::move(config)), _isVideo(isVideo) {}

std::string_view CrossPromotionFileDownloader::Name() const {
    return _isVideo ? "VideoDownloadHandler" : "ImageDownloadHandler";
}

// A check that fails counts as "not there": before the request this leads to a download, after it
// to the error for a lost file.
bool CrossPromotionFileDownloader::Exists(const std::string& fileNameWithPath) {
    try {
        return Files::Exists(fileNameWithPath);
    } catch (const FileError& error) {
        CrossPromotionLog::Error(error);
        return false;
    }
}

// The fields hold a single download, so an object must not be given a second one while the first
// is running. CrossPromotionResources has a new downloader made for each load that needs one.
void CrossPromotionFileDownloader::Download(const AdInfo& adInfo, const std::string& storePath,
                                            const std::string& storeName,
                                            Callback<const AdInfo&, const std::string&> successCallback,
                                            AdErrorCallback errorCallback) {
    _downloadAdInfo = adInfo;
    // Plain joining: storePath must end with a separator, as in "velmora_1234567/" + "a.png".
    _fileNameWithPath = storePath + storeName;
    _successCallback = std::move(successCallback);
    _errorCallback = std::move(errorCallback);

    if (Exists(_fileNameWithPath)) {
        if (CrossPromotionLogHandler::DebugLog) {
            CrossPromotionLog::Info("[VCrossPromotion.{}] Success: {}", Name(), _fileNameWithPath);
        }
        // The callback and path are taken out before the fields are cleared, and the call comes
        // last. A callback that starts another download on this object would otherwise have its
        // new data wiped.
        const auto success = std::exchange(_successCallback, {});
        const std::string path = _fileNameWithPath;
        ClearDownloadData();
        success(adInfo, path);
        return;
    }
    if (_isVideo && CrossPromotionLogHandler::DebugLog) {
        CrossPromotionLog::Info("[VCrossPromotion.VideoDownloadHandler] Download: " + adInfo.ResourceUrl);
    }
    // The downloader lives until its download ends; its caller's callbacks end with the caller.
    const auto self = shared_from_this();
    // The self captured in both callbacks keeps the object alive after the caller lets go of it.
    // This needs an object owned by a shared_ptr, as the factory makes it; otherwise
    // shared_from_this throws. Without config the timeout is passed as 0.
    _crossPromotionNetworks->SendDownloadProtocol(
        adInfo.ResourceUrl, _fileNameWithPath, _config ? _config->NetworkTimeOut() : 0,
        {Lifetime::Forever(), [self] { self->OnDownloaded(); }},
        {Lifetime::Forever(), [self](AdErrorType type, const std::string& message) { self->OnFailed(type, message); }});
}

void CrossPromotionFileDownloader::OnDownloaded() {
    // An empty ad means that no download is pending, so a repeated ending is ignored and the
    // caller hears only one result.
    if (!_downloadAdInfo) return;
    const AdInfo ad = *_downloadAdInfo;
    const std::string path = _fileNameWithPath;
    const auto success = _successCallback;
    const auto failure = _errorCallback;
    ClearDownloadData();
    // A request that reports success is not enough; the file must also be found under its final
    // name before the path is handed out.
    if (Exists(path)) {
        if (CrossPromotionLogHandler::DebugLog) {
            CrossPromotionLog::Info((_isVideo ? "[VCrossPromotion.VideoDownloadHandler] Success: "
                                              : "[VCrossPromotion.ImageDownloadHandler] Success / ") +
                                    path);
        }
        success(ad, path);
        return;
    }
    if (_isVideo) {
        failure({ad.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
    } else {
        CrossPromotionLog::Error("[VCrossPromotion.ImageDownloadHandler] Can't load downloaded resource. / " + path);
        failure({ad.PlacementType, AdErrorType::NoAdResource, "Can't find and load a resource."});
    }
}

void CrossPromotionFileDownloader::OnFailed(AdErrorType errorType, const std::string& message) {
    if (!_downloadAdInfo) return;
    // Read before the clearing below, which empties both the ad and the callback.
    const AdType placement = _downloadAdInfo->PlacementType;
    const auto failure = _errorCallback;
    ClearDownloadData();
    CrossPromotionLog::Error("[VCrossPromotion.{}] Failed to download a resource.", Name());
    failure({placement, errorType, message});
}

// Resetting the ad marks the download as ended. Emptying the callbacks also lets go of what they
// captured, such as the decoders that LoadResource holds through them.
void CrossPromotionFileDownloader::ClearDownloadData() {
    _downloadAdInfo.reset();
    _fileNameWithPath.clear();
    _successCallback = {};
    _errorCallback = {};
}

// Nothing is fetched or stored, so the folder, the file name and the error callback go unused, and
// success is reported before the call returns.
void CrossPromotionVideoPlayerDownloader::Download(const AdInfo& adInfo, const std::string&, const std::string&,
                                                   Callback<const AdInfo&, const std::string&> successCallback,
                                                   AdErrorCallback) {
    successCallback(adInfo, adInfo.ResourceUrl);
}

std::shared_ptr<ICrossPromotionDownloader> CrossPromotionDownloaderFactory::Create(
    std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
    const ICrossPromotionDataController& crossPromotionDataController, AdResourceType resourceType) {
    switch (resourceType) {
        case AdResourceType::Video:
            return std::make_shared<CrossPromotionVideoDownloader>(std::move(crossPromotionNetworks),
                                                                   crossPromotionDataController);
        case AdResourceType::Image:
            return std::make_shared<CrossPromotionImageDownloader>(std::move(crossPromotionNetworks),
                                                                   crossPromotionDataController.GetConfig());
        // Leaves the switch and returns null, which LoadResource reports as NotSupportResource.
        case AdResourceType::None: break;
    }
    return nullptr;
}

}  // namespace Velmora::CrossPromotion
