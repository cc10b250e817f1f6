#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Brings one ad's file into the cache folder, unless it is there already, and reports its path. A file is only ever
/// there whole: the download takes its name when it has all come.
class ICrossPromotionDownloader {
public:
    virtual ~ICrossPromotionDownloader() = default;

    virtual void Download(const AdInfo& adInfo, const std::string& storePath, const std::string& storeName,
                          Callback<const AdInfo&, const std::string&> successCallback,
                          AdErrorCallback errorCallback) = 0;
};

/// The picture and the video downloader differ only in their log and their message for a lost file.
class CrossPromotionFileDownloader : public ICrossPromotionDownloader,
                                     public std::enable_shared_from_this<CrossPromotionFileDownloader> {
public:
    void Download(const AdInfo& adInfo, const std::string& storePath, const std::string& storeName,
                  Callback<const AdInfo&, const std::string&> successCallback, AdErrorCallback errorCallback) override;

    static bool Exists(const std::string& fileNameWithPath);

protected:
    CrossPromotionFileDownloader(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                                 std::shared_ptr<const CrossPromotionConfig> config, bool isVideo);

private:
    void OnDownloaded();
    void OnFailed(AdErrorType errorType, const std::string& message);
    void ClearDownloadData();
    std::string_view Name() const;

    std::shared_ptr<ICrossPromotionNetworks> _crossPromotionNetworks;
    std::shared_ptr<const CrossPromotionConfig> _config;
    bool _isVideo;
    std::optional<AdInfo> _downloadAdInfo;
    std::string _fileNameWithPath;
    Callback<const AdInfo&, const std::string&> _successCallback;
    AdErrorCallback _errorCallback;
};

class CrossPromotionImageDownloader final : public CrossPromotionFileDownloader {
public:
    CrossPromotionImageDownloader(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                                  std::shared_ptr<const CrossPromotionConfig> config)
        : CrossPromotionFileDownloader(std::move(crossPromotionNetworks), std::move(config), false) {}
};

class CrossPromotionVideoDownloader final : public CrossPromotionFileDownloader {
public:
    CrossPromotionVideoDownloader(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                                  const ICrossPromotionDataController& crossPromotionDataController)
        : CrossPromotionFileDownloader(std::move(crossPromotionNetworks), crossPromotionDataController.GetConfig(),
                                       true) {}
};

/// For a player that streams the video from its address: reports the address itself at once.
class CrossPromotionVideoPlayerDownloader final : public ICrossPromotionDownloader {
public:
    void Download(const AdInfo& adInfo, const std::string& storePath, const std::string& storeName,
                  Callback<const AdInfo&, const std::string&> successCallback, AdErrorCallback errorCallback) override;
};

namespace CrossPromotionDownloaderFactory {

/// None for a type that has no downloader.
std::shared_ptr<ICrossPromotionDownloader> Create(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                                                  const ICrossPromotionDataController& crossPromotionDataController,
                                                  AdResourceType resourceType);

}  // namespace CrossPromotionDownloaderFactory

}  // namespace Velmora::CrossPromotion
