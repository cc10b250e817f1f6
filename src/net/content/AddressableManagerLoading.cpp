/*
 * Loads assets by key from what ships with the game or from the content store. `LoadAsset` tries
 * the shipped libraries first, then the catalogue entry of the right type, and `LoadListed` reads
 * its bytes and has `Form` build the asset. Online, a load that finds the bundle missing starts a
 * background download and returns null, while `LoadAssetAsync` waits for the download and then
 * goes through `LoadAsset`. The list loads share `LoadAssets`, which goes to the catalogue without
 * looking at shipped assets. The templates are instantiated at the end for the four asset types
 * that have a `Form`.
 */
#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/SRLog.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/Xml.h"
#include "net/NetworkManager.h"
#include "net/content/AddressableManager.h"
#include "save/server/EventConfigContainer.h"

namespace {

/// How the catalogue calls a class of assets, and how one is made from its bytes.
template <typename Asset>
struct Form;

template <>
struct Form<Bytes> {
    static constexpr AssetType Type = AssetType::Table;
    static Bytes Read(const std::string&, Bytes bytes) { return bytes; }
};

template <>
struct Form<EventConfigContainer> {
    static constexpr AssetType Type = AssetType::Record;
    static EventConfigContainer Read(const std::string&, const Bytes& bytes) {
        return Codec::FromJsonText<EventConfigContainer>(AsText(bytes));
    }
};

template <>
struct Form<Template> {
    static constexpr AssetType Type = AssetType::Template;
    static Template Read(const std::string& key, const Bytes& bytes) {
        const auto definitions = Xml::Parse(AsText(bytes), key);
        if (definitions.size() != 1) throw ContentError(key + ": a downloaded file holds exactly one template");
        return {Ambient<TemplateLibrary>::Get(), definitions.front()};
    }
};

template <>
struct Form<Sprite> {
    static constexpr AssetType Type = AssetType::Sprite;
    static Sprite Read(const std::string& key, const Bytes& bytes) {
        return Sprite::FromBitmap(Bitmap::FromPng(AsText(bytes)), 1, key);
    }
};

template <typename Asset>
std::shared_ptr<const Asset> FindShipped(const std::string& key) {
    // The template pointer shares no ownership: it is built on an empty `shared_ptr`, so releasing
    // it deletes nothing, and it is valid only as long as the library keeps the template. A sprite
    // is copied into a pointer of its own. The other types have no shipped form and come out null,
    // which sends the caller on to the catalogue.
    if constexpr (std::same_as<Asset, Template>) {
        // The library owns it.
        if (const Template* shipped = Template::Find(key)) return {std::shared_ptr<void>(), shipped};
    } else if constexpr (std::same_as<Asset, Sprite>) {
        if (Sprite shipped = Ambient<SpriteLibrary>::Get().Find(key)) return std::make_shared<Sprite>(shipped);
    }
    return nullptr;
}

bool IsNetworkOn() {
    return NetworkManager::Instance().IsNetworkOn();
}

}  // namespace

template <typename Asset>
AddressableManager::AssetPtr<Asset> AddressableManager::LoadAsset(const std::string& key, bool logError) {
    // The letters tell a crash report how far the load came.
    std::string trail = "a";
    try {
        if (auto shipped = FindShipped<Asset>(key)) return shipped;
        const AssetLocation* location = _store.Current().FindAsset(key, Form<Asset>::Type);
        // An asset on the device whose bytes fail to parse leaves "abcdefjklo"; without the "l" it
        // was the read from the store that threw.
        trail += "bc";
        if (location) return LoadListed<Asset>(*location, trail);
        trail += "m";
        // `logError` silences just this message: a failed read or an exception is logged whatever
        // it says.
        if (logError) {
            trail += "n";
            SRLog::LogErrorFormat("Addressable InvalidKey : {}", key);
        }
    } catch (const std::runtime_error& error) {
        trail += "o";
        FirebaseWrapper::SetCustomKey("AddressableLoadAsset key", key);
        FirebaseWrapper::SetCustomKey("AddressableLoadAsset debug", trail);
        SRLog::LogException(error);
        SRLog::LogErrorFormat("Key : {}", key);
        SRLog::LogErrorFormat("debug : {}", trail);
    }
    return nullptr;
}

template <typename Asset>
AddressableManager::AssetPtr<Asset> AddressableManager::LoadListed(const AssetLocation& location, std::string& trail) {
    trail += "def";
    const bool isMissing = IsMissing(location);
    if (isMissing && IsNetworkOn()) {
        trail += "gi";
        // Kept by bundle, so loads of several assets from one bundle share a running download. One
        // that is done is replaced, whether it succeeded or not, so a bundle that failed is tried
        // again at the next load.
        Download& download = _backgroundDownloads[location.bundle];
        if (!download || download->IsDone()) download = StartDownload({&location, 1});
    } else if (isMissing) {
        trail += "gh";
        SRLog::LogErrorFormat("Addressable Cannot download from host : {}", location.key);
    }

    trail += "jk";
    std::optional<Bytes> bytes = _store.Read(location);
    trail += "l";
    if (!bytes) {
        if (!isMissing) SRLog::LogErrorFormat("Addressable Load Invalid : {}", location.key);
        return nullptr;
    }
    // The pictures go in before the template is built, so they are in the library by the time a
    // caller holds the template.
    if constexpr (std::same_as<Asset, Template>) AddSpritesOfBundle(location.bundle);
    return std::make_shared<Asset>(Form<Asset>::Read(location.key, *std::move(bytes)));
}

/// A downloaded template names the pictures that came with it as it would shipped ones.
void AddressableManager::AddSpritesOfBundle(const std::string& bundle) {
    SpriteLibrary& library = Ambient<SpriteLibrary>::Get();
    for (const AssetLocation& asset : _store.Current().assets) {
        // A sprite the library already has is kept, be it shipped or added by an earlier load,
        // which also spares reading its bytes again.
        if (asset.bundle != bundle || asset.type != AssetType::Sprite || library.Find(asset.key)) continue;
        if (const auto bytes = _store.Read(asset)) library.Add(Form<Sprite>::Read(asset.key, *bytes));
    }
}

template <typename Asset>
Routine AddressableManager::LoadAssetAsync(std::string key, Callback<AssetPtr<Asset>> onComplete, bool logError) {
    // Used only up to the start of the download. The catalogue can be replaced during the wait, so
    // `LoadAsset` looks the key up again afterwards.
    const AssetLocation* location = _store.Current().FindAsset(key, Form<Asset>::Type);
    if (location && IsMissing(*location) && IsNetworkOn()) {
        // The routine belongs to the caller, who may outlive this manager.
        const Lifetime life = OwnedBy(this);
        const Download download = StartDownload({location, 1});
        co_await Until([&] { return download->IsDone(); });
        // No member may be touched after the wait before this check, and `onComplete` is not
        // called when the manager is gone.
        if (!life.IsAlive()) co_return;
        if (!download->HasSucceeded()) {
            if (logError) SRLog::LogErrorFormat("Addressable Load Invalid : {}", key);
            co_return;
        }
    }
    // Offline with the bundle missing, control comes straight here; unless the asset ships with
    // the game, `LoadAsset` returns null and `onComplete` stays uncalled.
    if (const auto asset = LoadAsset<Asset>(key, logError)) onComplete(asset);
}

template <typename Asset>
std::vector<AddressableManager::AssetPtr<Asset>> AddressableManager::LoadAssets(const Keys& keys, KeyMerge merge) {
    const bool isUnion = merge == KeyMerge::Union;
    const std::string subject = (isUnion ? "(Union) : " : "(Intersection) : ") + KeyText(keys);
    std::vector<AssetPtr<Asset>> assets;
    try {
        auto locations = _store.Current().Locate(keys, merge);
        // A label can span several types. Keys that find only assets of other types count as
        // invalid, like unknown ones.
        std::erase_if(locations, [](const AssetLocation& location) { return location.type != Form<Asset>::Type; });
        if (locations.empty()) {
            SRLog::LogErrorFormat("Addressable InvalidKey {}", subject);
        } else if (!IsNetworkOn() && !_store.MissingBundles(locations).empty()) {
            // Offline it is all or nothing: one missing bundle makes the result empty, even if the
            // other assets are on the device.
            SRLog::LogErrorFormat("Addressable Cannot download from host {}", subject);
        } else {
            std::string trail;
            // Online, an asset whose bundle is missing is left out and fetched in the background,
            // so the result can be shorter than the list and fuller on a later call.
            for (const AssetLocation& location : locations) {
                if (auto asset = LoadListed<Asset>(location, trail)) assets.push_back(std::move(asset));
            }
        }
    } catch (const std::runtime_error& error) {
        FirebaseWrapper::SetCustomKey(isUnion ? "AddressableLoadAssetsAll key" : "AddressableLoadAssetsOverlapOnly key",
                                      KeyText(keys));
        SRLog::LogException(error);
        // An exception part of the way through discards the assets loaded so far, so that callers
        // do not take a part for the whole.
        assets.clear();
    }
    return assets;
}

template <typename Asset>
std::vector<AddressableManager::AssetPtr<Asset>> AddressableManager::LoadAssetsAll(const Keys& keys) {
    return LoadAssets<Asset>(keys, KeyMerge::Union);
}

template <typename Asset>
std::vector<AddressableManager::AssetPtr<Asset>> AddressableManager::LoadAssetsOverlapOnly(const Keys& keys) {
    return LoadAssets<Asset>(keys, KeyMerge::Intersection);
}

/// Every clip ships with the game, those of the events too.
template <>
std::vector<AudioClipPtr> AddressableManager::LoadAssetsOverlapOnly<AudioClip>(const Keys& keys) {
    return Ambient<AudioLibrary>::Get().WithLabels(keys);
}

// Instantiated here, so that the header's many users need not compile the codec.
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define INSTANTIATE_FOR(Asset)                                                                                \
    template std::shared_ptr<const Asset> AddressableManager::LoadAsset<Asset>(const std::string&, bool);     \
    template Routine AddressableManager::LoadAssetAsync<Asset>(std::string, Callback<AssetPtr<Asset>>, bool); \
    template std::vector<std::shared_ptr<const Asset>> AddressableManager::LoadAssetsAll<Asset>(const Keys&); \
    template std::vector<std::shared_ptr<const Asset>> AddressableManager::LoadAssetsOverlapOnly<Asset>(const Keys&)
// NOLINTEND(bugprone-macro-parentheses)
INSTANTIATE_FOR(Bytes);
INSTANTIATE_FOR(EventConfigContainer);
INSTANTIATE_FOR(Template);
INSTANTIATE_FOR(Sprite);
#undef INSTANTIATE_FOR

AddressableManager::AssetPtr<Template> AddressableManager::LoadDownloadedTemplate(const std::string& key,
                                                                                  bool logError) {
    return LoadAsset<Template>(key, logError);
}

AddressableManager::AssetPtr<Bytes> AddressableManager::LoadDownloadedBytes(const std::string& key, bool logError) {
    return LoadAsset<Bytes>(key, logError);
}

std::vector<AudioClipPtr> AddressableManager::LoadDownloadedAudioClips(const Keys& labels) {
    // A clip must carry all the labels, not just one of them.
    return LoadAssetsOverlapOnly<AudioClip>(labels);
}

AddressableManager::AssetPtr<EventConfigContainer> AddressableManager::LoadEventConfig(const std::string& key,
                                                                                       bool logError) {
    return LoadAsset<EventConfigContainer>(key, logError);
}
