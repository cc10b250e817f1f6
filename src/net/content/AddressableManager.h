#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "core/ModuleBase.h"
#include "core/ProcessState.h"
#include "core/ServiceSlot.h"
#include "core/resources/ContentAssets.h"
#include "net/content/BundleDownload.h"
#include "net/content/ContentStore.h"
#include "save/server/EventConfigSource.h"

struct AudioClip;

class AddressableManagerMono : public ModuleMonoBase {};

/// Keeps the downloaded content current, and loads assets by key.
///
/// An asset is `Bytes` (a design table), an `EventConfigContainer`, a `Template` or a `Sprite`. A key finds the
/// template or sprite of that name that ships with the game, or else what the catalogue lists under it.
class AddressableManager : public GlobalModuleBase<AddressableManagerMono>,
                           public ContentAssets,
                           public EventConfigSource {
public:
    using Keys = std::vector<std::string>;
    /// Null when nothing could be started. Keep it until it is done: dropping it ends the download.
    using Download = std::shared_ptr<BundleDownload>;
    template <typename Asset>
    using AssetPtr = std::shared_ptr<const Asset>;

    /// The download popup has fetched what was missing, so the HUD offers it no more. Lasts across restarts.
    static inline ProcessValue<bool> DownloadedFromNitice;

    /// The content server's base address: below the setting "server.content".
    static std::string LoadPath();
    /// Has every bundle fetched under `MyCustomTransform` of its address from now on. The first scene calls it.
    static void SetInternalIdTransform();
    /// The address under which a bundle is fetched.
    static std::string MyCustomTransform(std::string address);
    static std::string DownloadSizeToString(std::int64_t size);
    /// The label of the current event's art and sound: "Event_" and the skin's number.
    static std::string CurrentEventKey();

    // Keeping the content current

    /// Brings the catalogue, the design data and the art that the player needs up to date, and applies them; offline
    /// it applies what the device has. `onComplete` comes once, whatever fails. Starts over if it is already running.
    void DownloadResources(Callback<std::int64_t> onDataUpdateStart, Callback<std::int64_t> onResourceUpdateStart,
                           Callback<float> onDataUpdateProgress, Callback<float> onResourceUpdateProgress,
                           Callback<> onComplete);
    /// The player owns something whose skin or design data is not on this device.
    bool HasDownloadTarget() const { return _hasDownloadTarget; }
    /// The last `DownloadResources` went offline or lost a download. `DownloadedFromNitice` must not be set then.
    bool IsDownloadIncomplete() const { return _isDownloadIncomplete; }

    /// Starts downloading the assets that carry any of the keys.
    Download DownloadDependenciesAll(const Keys& keys);
    /// Starts downloading the assets that carry all of the keys.
    Download DownloadDependenciesOverlapOnly(const Keys& keys);
    /// The bytes that are still missing for the assets that carry any of the keys.
    std::int64_t GetDownloadSize(const Keys& keys) const;
    /// True for an unknown key too.
    bool NeedResourceDownload(const std::string& key) const;

    // Loading

    /// One asset, at once; null when the key is unknown or the asset is not on this device. It never waits for the
    /// network: online, a missing asset is fetched in the background for the next time.
    template <typename Asset>
    AssetPtr<Asset> LoadAsset(const std::string& key, bool logError);
    /// Downloads the asset first if need be. `onComplete` is called only with an asset.
    template <typename Asset>
    Routine LoadAssetAsync(std::string key, Callback<AssetPtr<Asset>> onComplete, bool logError);
    /// The assets of one type that carry any of the keys.
    template <typename Asset>
    std::vector<AssetPtr<Asset>> LoadAssetsAll(const Keys& keys);
    /// The assets of one type that carry every one of the keys. Also for `AudioClip`.
    template <typename Asset>
    std::vector<AssetPtr<Asset>> LoadAssetsOverlapOnly(const Keys& keys);

    AssetPtr<Template> LoadDownloadedTemplate(const std::string& key, bool logError) override;
    AssetPtr<Bytes> LoadDownloadedBytes(const std::string& key, bool logError) override;
    std::vector<AssetPtr<AudioClip>> LoadDownloadedAudioClips(const Keys& labels) override;
    AssetPtr<EventConfigContainer> LoadEventConfig(const std::string& key, bool logError) override;

private:
    static std::string KeyText(const Keys& keys);

    Routine DownloadResourcesInternal();
    bool TryOpenStore();
    Routine UpdateCatalog();
    Routine UpdateGameData();
    Routine UpdateGameResources();

    Routine DownloadWithProgress(Keys keys, Callback<float> onProgress, bool& hasSucceeded);
    void ApplyGameData();
    void ApplyLocalAddressable();
    void SetDownloadTargets();
    void SelectForObject(int objectID);
    void SelectForCreature(int creatureID);
    void AddDownloadTarget(const std::string& key);

    Download StartDownload(std::span<const AssetLocation> assets);
    bool IsMissing(const AssetLocation& asset) const;
    template <typename Asset>
    AssetPtr<Asset> LoadListed(const AssetLocation& location, std::string& trail);
    template <typename Asset>
    std::vector<AssetPtr<Asset>> LoadAssets(const Keys& keys, KeyMerge merge);
    void AddSpritesOfBundle(const std::string& bundle);

    ContentStore _store;
    /// What `LoadAsset` found missing, by bundle.
    std::map<std::string, Download> _backgroundDownloads;

    RoutineHandle _coroutine;
    Callback<std::int64_t> _onDataUpdateStart;
    Callback<std::int64_t> _onResourceUpdateStart;
    Callback<float> _onDataUpdateProgress;
    Callback<float> _onResourceUpdateProgress;
    Callback<> _onComplete;
    int _retryCount = 0;

    bool _hasDownloadTarget = false;
    bool _isDownloadIncomplete = false;
    bool _downloadTargetMainData = false;
    Keys _downloadTargetSkinList;
    ServiceSlot<ContentAssets>::Binding _contentAssetsBinding{*this};
    ServiceSlot<EventConfigSource>::Binding _eventConfigSourceBinding{*this};
};

template <>
std::vector<std::shared_ptr<const AudioClip>> AddressableManager::LoadAssetsOverlapOnly<AudioClip>(const Keys& keys);
