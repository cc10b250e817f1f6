/*
 * Keeps two catalogues, the shipped one and the current one, and finds the file behind each
 * bundle. `Open` has to come first, since the shipped version names the cached catalogue. After
 * that, `MissingBundles` says what to fetch, `Store` files what arrives, and `Read` unpacks a
 * bundle and picks one asset from it. Bundles are told apart by hash throughout, which lets a
 * current bundle be served from the shipped folder when its bytes are the same.
 */
#include "net/content/ContentStore.h"

#include <algorithm>

#include "base/Ambient.h"
#include "core/SRLog.h"
#include "platform/AppFolders.h"

namespace {

Path ShippedFolder() {
    return Ambient<AppFolders>::Get().content / "bundles";
}

Path CacheFolder() {
    return Ambient<AppFolders>::Get().cache / "content";
}

Path CachedBundlesFolder() {
    return CacheFolder() / "bundles";
}

// Turns a `FileError` into a logged false; other exceptions pass through to the caller.
template <typename Action>
bool TryFiles(Action action) {
    try {
        action();
        return true;
    } catch (const FileError& error) {
        SRLog::LogError(error.what());
        return false;
    }
}

}  // namespace

void ContentStore::Open() {
    _shipped = Catalogue::Parse(Files::ReadText(ShippedFolder() / Catalogue::FileName));
    // Set before the cached catalogue is parsed, so that the shipped one is in place when there is
    // no cached one or parsing it throws.
    _current = _shipped;
    if (const auto cached = Files::ReadIfExists(CachedCatalogueFile())) _current = Catalogue::Parse(AsText(*cached));
}

void ContentStore::Adopt(Catalogue catalogue) {
    // Written before the switch: if writing throws, the old catalogue stays current both here and
    // on the disk.
    Files::WriteText(CachedCatalogueFile(), catalogue.ToJson());
    _current = std::move(catalogue);
}

Path ContentStore::CachedCatalogueFile() const {
    // Named after the shipped one, so that a new release does not pick up what an older one downloaded.
    return CacheFolder() / (_shipped.version + ".json");
}

const Bundle* ContentStore::FindShipped(const Bundle& bundle) const {
    const auto found = std::ranges::find(_shipped.bundles, bundle.hash, &Bundle::hash);
    return found == _shipped.bundles.end() ? nullptr : &*found;
}

Path ContentStore::FileOf(const Bundle& bundle) const {
    const Bundle* shipped = FindShipped(bundle);
    // Takes the name from the shipped entry, because the current catalogue may list the same bytes
    // under another name.
    return shipped ? ShippedFolder() / shipped->name : CachedBundlesFolder() / bundle.hash;
}

std::vector<Bundle> ContentStore::MissingBundles(std::span<const AssetLocation> assets) const {
    std::vector<Bundle> missing;
    for (const Bundle& bundle : _current.bundles) {
        if (std::ranges::find(assets, bundle.name, &AssetLocation::bundle) == assets.end()) continue;
        const auto file = Files::Info(FileOf(bundle));
        // Compares sizes only, which avoids reading every bundle. Damage that keeps the size comes
        // to light in `Unpack`.
        if (!file || std::cmp_not_equal(file->size, bundle.size)) missing.push_back(bundle);
    }
    return missing;
}

bool ContentStore::Store(const Bundle& bundle, ByteView bytes) {
    if (!bundle.Matches(bytes)) {
        SRLog::LogErrorFormat("The download of {} is damaged", bundle.name);
        return false;
    }
    return TryFiles([&] { Files::Write(CachedBundlesFolder() / bundle.hash, bytes); });
}

std::optional<Bytes> ContentStore::Read(const AssetLocation& asset) {
    if (auto bytes = ReadFrom(_current, asset)) return bytes;
    // The shipped catalogue is searched anew by key and type, since the asset may have lain in a
    // different bundle there.
    const AssetLocation* shipped = _shipped.FindAsset(asset.key, asset.type);
    return shipped ? ReadFrom(_shipped, *shipped) : std::nullopt;
}

std::optional<Bytes> ContentStore::ReadFrom(const Catalogue& catalogue, const AssetLocation& asset) {
    const Bundle* bundle = catalogue.FindBundle(asset.bundle);
    if (!bundle) return std::nullopt;
    // Unpacks only when the bundle differs from the last one. A failed attempt returns before
    // either field changes, so the hash and the entries keep belonging together.
    if (bundle->hash != _unpackedHash) {
        auto entries = Unpack(*bundle);
        if (!entries) return std::nullopt;
        _unpacked = *std::move(entries);
        _unpackedHash = bundle->hash;
    }
    const auto found = std::ranges::find(_unpacked, asset.key, &Zip::Entry::name);
    return found == _unpacked.end() ? std::nullopt : std::optional(found->bytes);
}

std::optional<std::vector<Zip::Entry>> ContentStore::Unpack(const Bundle& bundle) const {
    const auto archive = Files::ReadIfExists(FileOf(bundle));
    if (!archive) return std::nullopt;
    if (bundle.Matches(*archive)) return Zip::Unpack(*archive);

    SRLog::LogErrorFormat("The stored copy of {} is damaged", bundle.name);
    // Once it is gone it counts as missing, and is downloaded again.
    if (!FindShipped(bundle)) Files::Remove(FileOf(bundle));
    return std::nullopt;
}

bool ContentStore::ClearCache() {
    // The cached catalogues lie in this folder as well as the bundles. `_current` stays as it is
    // in memory until the next `Open`.
    return TryFiles([] { Files::Remove(CacheFolder()); });
}

bool ContentStore::RemoveUnlistedBundles() {
    return TryFiles([this] {
        for (const FileInfo& file : Files::List(CachedBundlesFolder())) {
            // Cached files are named by hash, so the file name is looked up among the hashes of
            // the current catalogue. Run before `Adopt`, this would keep the old catalogue's
            // bundles and drop those only the new one lists.
            const auto listed = std::ranges::find(_current.bundles, file.path.filename().string(), &Bundle::hash);
            if (listed == _current.bundles.end()) Files::Remove(file.path);
        }
    });
}
