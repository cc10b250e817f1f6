/*
 * Turns content keys into downloads. The current catalogue resolves the keys to assets, the store
 * names the bundles of those assets that are not on the device, and `StartDownload` gives these to
 * a `BundleDownload` with their addresses. The size and need queries follow the same path without
 * fetching. Merging by union or by intersection is the caller's choice through the two
 * `DownloadDependencies` methods, which log a `std::runtime_error` and answer with null.
 */
#include "net/content/AddressableManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "core/SRLog.h"
#include "core/config/GameConfig.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/templates/Template.h"

std::string AddressableManager::LoadPath() {
    return GameConfig::ServerAddress("content") + "/content";
}

std::string AddressableManager::MyCustomTransform(std::string address) {
    // Addresses that do not begin with "http" stay as they are, backslashes included.
    if (address.starts_with("http")) std::ranges::replace(address, '\\', '/');
    return address;
}

void AddressableManager::SetInternalIdTransform() {
    BundleDownload::InternalIdTransform = &MyCustomTransform;
}

std::string AddressableManager::DownloadSizeToString(std::int64_t size) {
    constexpr float KB = 1024;
    constexpr float MB = KB * KB;
    constexpr float GB = MB * KB;
    // Compared in single precision, like the number shown.
    const auto bytes = static_cast<float>(size);
    // A value just under a limit keeps the smaller unit: 1536 gives "1.50 KB", and 1048575 gives
    // "1024.00 KB", since 1023.999 is rounded only after the unit is chosen.
    if (bytes < KB) return fmt::format("{} bytes", size);
    if (bytes < MB) return fmt::format("{} KB", Text::ToString(bytes / KB, "F2"));
    if (bytes < GB) return fmt::format("{} MB", Text::ToString(bytes / MB, "F2"));
    return fmt::format("{} GB", Text::ToString(bytes / GB, "F2"));
}

std::string AddressableManager::KeyText(const Keys& keys) {
    std::string text;
    for (const std::string& key : keys) text += key + ", ";
    return text;
}

std::int64_t AddressableManager::GetDownloadSize(const Keys& keys) const {
    std::int64_t size = 0;
    for (const Bundle& bundle : _store.MissingBundles(_store.Current().Locate(keys, KeyMerge::Union))) {
        size += bundle.size;
    }
    return size;
}

bool AddressableManager::NeedResourceDownload(const std::string& key) const {
    if (Template::Find(key) || Ambient<SpriteLibrary>::Get().Find(key)) return false;
    const auto assets = _store.Current().Locate(Keys{key}, KeyMerge::Union);
    // Without the test for an empty list an unknown key would pass as present, as no assets means
    // no missing bundles.
    return assets.empty() || !_store.MissingBundles(assets).empty();
}

bool AddressableManager::IsMissing(const AssetLocation& asset) const {
    return !_store.MissingBundles({&asset, 1}).empty();
}

AddressableManager::Download AddressableManager::StartDownload(std::span<const AssetLocation> assets) {
    std::vector<BundleDownload::Source> sources;
    for (const Bundle& bundle : _store.MissingBundles(assets)) {
        sources.push_back({bundle, LoadPath() + "/" + bundle.name});
    }
    // The store is a member, so the download is tied to the lifetime of the manager that holds it.
    return std::make_shared<BundleDownload>(sources, _store, OwnedBy(this));
}

AddressableManager::Download AddressableManager::DownloadDependenciesAll(const Keys& keys) {
    const auto report = [&](std::string_view outcome, std::string_view message = {}) {
        // The name carries the number of keys, not the keys: three keys give
        // "Start_Download_Dependencies_3".
        AppEventManager::Instance().SendLoading(fmt::format("{}_Download_Dependencies_{}", outcome, keys.size()), -1,
                                                message);
    };
    report("Start");
    try {
        const auto assets = _store.Current().Locate(keys, KeyMerge::Union);
        if (assets.empty()) {
            SRLog::LogErrorFormat("Addressable DownloadDependencies InvalidKey (Union) : {}", KeyText(keys));
            report("Failed");
            return nullptr;
        }
        Download download = StartDownload(assets);
        // Means that the download has started; how it ended is known from `HasSucceeded` later.
        report("Success");
        return download;
    } catch (const std::runtime_error& error) {
        // Set before the exception is logged, so that the report can name the keys.
        FirebaseWrapper::SetCustomKey("DownloadDependenciesAll key", KeyText(keys));
        SRLog::LogException(error);
        report("Error", error.what());
        return nullptr;
    }
}

AddressableManager::Download AddressableManager::DownloadDependenciesOverlapOnly(const Keys& keys) {
    try {
        const auto assets = _store.Current().Locate(keys, KeyMerge::Intersection);
        if (!assets.empty()) return StartDownload(assets);
        SRLog::LogErrorFormat("Addressable DownloadDependencies InvalidKey (Intersection) : {}", KeyText(keys));
    } catch (const std::runtime_error& error) {
        FirebaseWrapper::SetCustomKey("DownloadDependenciesOverlapOnly key", KeyText(keys));
        SRLog::LogException(error);
    }
    return nullptr;
}
