/*
 * Loads an ad's resource in two steps, download and preparation, and remembers the prepared result
 * by the ad's id. LoadResource picks a downloader by resource type and passes the path it reports
 * to Prepare, which picks a preloader the same way and fills the map on success. An ad already in
 * the map skips the download but is prepared again. Files lie in one cache folder whose number is
 * kept in the preferences, and a failed preparation removes both the map entry and the file.
 */
#include "platform_sdk/promotion/resources/CrossPromotionResources.h"

#include <algorithm>

#include "base/Ambient.h"
#include "base/Random.h"
#include "base/text/Text.h"
#include "engine/video/DecodersAhead.h"
#include "platform/AppFolders.h"
#include "platform/PreferenceStore.h"
#include "platform_sdk/promotion/resources/Downloaders.h"
#include "platform_sdk/promotion/resources/Preloaders.h"
#include "platform_sdk/promotion/util/CrossPromotionLog.h"

namespace Velmora::CrossPromotion {
namespace {

// Both bounds have seven digits, so the folder name has the same length whichever number is drawn.
constexpr int SmallestFolderNumber = 1000000;
constexpr int FolderNumberEnd = 9999999;

// 0 stands for "no number yet". The first call draws one and stores it, and later calls read it
// back, which is how files from an earlier run are found again.
int FolderNumber() {
    PreferenceStore& preferences = Ambient<PreferenceStore>::Get();
    int number = preferences.GetInt(CrossPromotionResources::FolderPreference, 0);
    if (number == 0) {
        number = Random::Range(SmallestFolderNumber, FolderNumberEnd);
        preferences.SetInt(CrossPromotionResources::FolderPreference, number);
    }
    return number;
}

/// A picture that may be a JPEG has its decoders loaded while it downloads, off the frame, rather than in the frame
/// that decodes it; one whose name says PNG needs none.
std::shared_ptr<const Decoding::LoadedAhead> DecodersFor(const AdInfo& adInfo, std::string_view fileName) {
    // The test looks at the end of the whole cache name, which keeps the query: "a.png" needs no
    // decoders, while "a.png?v=2" is treated as a possible JPEG.
    if (adInfo.ResourceType != AdResourceType::Image || Text::ToLower(fileName).ends_with(".png")) return nullptr;
    return std::make_shared<const Decoding::LoadedAhead>();
}

// A FileError is logged and goes no further. Prepare's failure path relies on this, since it calls
// the caller's error callback only after the removal.
void RemoveQuietly(const Path& path) {
    try {
        Files::Remove(path);
    } catch (const FileError& error) {
        CrossPromotionLog::Error(error);
    }
}

}  // namespace

CrossPromotionResources::CrossPromotionResources(
    std::shared_ptr<ICrossPromotionNetworks> crossPromotionNetworks,
    std::shared_ptr<ICrossPromotionDataController> crossPromotionDataController)
    : _crossPromotionNetworks(std::move(crossPromotionNetworks)),
      _crossPromotionDataController(std::move(crossPromotionDataController)) {}

Path CrossPromotionResources::CacheFolder() {
    // The empty last part gives the path its closing separator, which the downloader needs because
    // it simply appends the file name.
    return Ambient<AppFolders>::Get().data / fmt::format("velmora_{}", FolderNumber()) / "";
}

std::optional<std::string> CrossPromotionResources::CacheFileName(std::string_view resourceUrl) {
    const size_t slash = resourceUrl.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? resourceUrl : resourceUrl.substr(slash + 1);
    const bool unsafe = std::ranges::any_of(name, [](char c) {
        // Compared as unsigned, so that bytes of 0x80 and above, as in UTF-8 names, are not
        // mistaken for control characters where char is signed.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f || c == '\\' || c == '/';
    });
    if (name.empty() || name == "." || name == ".." || unsafe) return std::nullopt;
    return std::string(name);
}

// An ad that is not loaded yields a default AdResource; IsLoaded tells the two cases apart.
AdResource CrossPromotionResources::GetResource(const AdInfo& adInfo) const {
    const auto found = _loadedResources.find(adInfo.Id);
    return found == _loadedResources.end() ? AdResource() : found->second;
}

void CrossPromotionResources::LoadResource(const AdInfo& adInfo, AdResourceCallback loadedCallback,
                                           AdErrorCallback loadFailedCallback) {
    if (const auto found = _loadedResources.find(adInfo.Id); found != _loadedResources.end()) {
        // A copy, because Prepare's callbacks can overwrite or erase this map entry while the
        // resource is still being used.
        const AdResource stored = found->second;
        Prepare(adInfo, stored, loadedCallback, loadFailedCallback);
        return;
    }
    const auto downloader = CrossPromotionDownloaderFactory::Create(
        _crossPromotionNetworks, *_crossPromotionDataController, adInfo.ResourceType);
    if (!downloader) {
        loadFailedCallback({adInfo.PlacementType, AdErrorType::NotSupportResource, "Can't download a resource."});
        return;
    }
    const std::optional<std::string> name = CacheFileName(adInfo.ResourceUrl);
    // Refused before any path is built, so names such as ".." never reach the file system.
    if (!name) {
        CrossPromotionLog::Error("[VCrossPromotion.Resources] Refused the file name of ad {}", adInfo.Id);
        loadFailedCallback({adInfo.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
        return;
    }
    // The decoders are held until the download's callbacks are let go, once the picture is prepared or has failed.
    const auto decoders = DecodersFor(adInfo, *name);
    const auto downloaded = [this, loadedCallback, loadFailedCallback, decoders](const AdInfo& ad,
                                                                                 const std::string& path) {
        if (path.empty()) {
            loadFailedCallback({ad.PlacementType, AdErrorType::NoAdResource, "Can't find a resource."});
            return;
        }
        Prepare(ad, path, loadedCallback, loadFailedCallback);
    };
    const auto failed = [loadFailedCallback, decoders](const AdErrorInfo& error) { loadFailedCallback(error); };
    // Both callbacks are tied to this object, as they use its map and its Prepare.
    downloader->Download(adInfo, CacheFolder().string(), *name, {this, downloaded}, {this, failed});
}

void CrossPromotionResources::Prepare(const AdInfo& adInfo, const AdResource& resource,
                                      const AdResourceCallback& loadedCallback,
                                      const AdErrorCallback& loadFailedCallback) {
    const auto preloader = CrossPromotionPreloaderFactory::Create(_crossPromotionDataController, adInfo.ResourceType);
    if (!preloader) {
        loadFailedCallback({adInfo.PlacementType, AdErrorType::NotSupportResource, "Can't load a resource."});
        return;
    }
    const auto prepared = [this, loadedCallback](const AdInfo& ad, const AdResource& object) {
        // Stored before the caller is told, so IsLoaded and GetResource already answer for this ad
        // inside loadedCallback.
        _loadedResources[ad.Id] = object;
        loadedCallback(ad, object);
    };
    // A file that could not be prepared (a video cut short, a picture that is none) would otherwise be found again by
    // the next download and fail the same way for as long as it lies there; without it the next load fetches anew.
    const auto failed = [this, loadFailedCallback, id = adInfo.Id, url = adInfo.ResourceUrl](const AdErrorInfo& error) {
        // Matters when a stored resource was prepared again and failed: with the entry gone, the
        // next LoadResource goes back to the downloader. The id and address are copies, as the ad
        // passed to Prepare may be gone by now.
        _loadedResources.erase(id);
        if (const std::optional<std::string> name = CacheFileName(url)) RemoveQuietly(CacheFolder() / *name);
        loadFailedCallback(error);
    };
    preloader->Preload(adInfo, resource, {this, prepared}, {this, failed});
}

void CrossPromotionResources::RemoveResource(const AdInfo& adInfo) {
    // The file is removed only together with a map entry; for an ad that is not loaded, the call
    // leaves the disk alone.
    if (_loadedResources.erase(adInfo.Id) == 0) return;
    if (const std::optional<std::string> name = CacheFileName(adInfo.ResourceUrl)) {
        RemoveQuietly(CacheFolder() / *name);
    }
}

void CrossPromotionResources::ClearAllResources() {
    // The folder's number stays in the preferences, so later downloads go to a folder of the same
    // name.
    _loadedResources.clear();
    RemoveQuietly(CacheFolder());
}

}  // namespace Velmora::CrossPromotion
