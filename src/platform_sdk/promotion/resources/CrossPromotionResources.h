#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/files/FileSystem.h"
#include "platform_sdk/promotion/Interfaces.h"

namespace Velmora::CrossPromotion {

/// Turns an ad into what its view can show at once: its file downloaded into the cache folder, then decoded or
/// prepared. Keeps the prepared resource of every loaded ad by its id.
class CrossPromotionResources final : public Owner, public ICrossPromotionResources {
public:
    /// Preference that holds the cache folder's number for the life of the installation.
    static constexpr char FolderPreference[] = "velmora_cross_promotion_folder";

    CrossPromotionResources(std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
                            std::shared_ptr<ICrossPromotionDataController> crossPromotionDataController);

    AdResource GetResource(const AdInfo& adInfo) const override;
    void LoadResource(const AdInfo& adInfo, AdResourceCallback loadedCallback,
                      AdErrorCallback loadFailedCallback) override;
    bool IsLoaded(const AdInfo& adInfo) const override { return _loadedResources.contains(adInfo.Id); }
    void RemoveResource(const AdInfo& adInfo) override;
    void ClearAllResources() override;

    /// "<data folder>/velmora_<seven digits>/".
    static Path CacheFolder();
    /// The last part of the address, query and all; none when it could not safely be a file's name.
    static std::optional<std::string> CacheFileName(std::string_view resourceUrl);

private:
    void Prepare(const AdInfo& adInfo, const AdResource& resource, const AdResourceCallback& loadedCallback,
                 const AdErrorCallback& loadFailedCallback);

    std::shared_ptr<ICrossPromotionNetworks> _crossPromotionNetworks;
    std::shared_ptr<ICrossPromotionDataController> _crossPromotionDataController;
    std::map<std::int32_t, AdResource> _loadedResources;
};

}  // namespace Velmora::CrossPromotion
