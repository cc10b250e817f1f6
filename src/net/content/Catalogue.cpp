/*
 * Reads, checks, searches and builds the list of bundles and the assets inside them. Assets point
 * to their bundle by name, and parsing refuses a list in which such a name leads nowhere. Lookups
 * walk the lists in order, so the first match wins. On the building side, each packed bundle adds
 * its assets, its size and its hash, and moves the version on.
 */
#include "net/content/Catalogue.h"

#include <algorithm>
#include <stdexcept>

#include "base/Crypto.h"
#include "base/codec/Codec.h"
#include "base/files/FileSystem.h"

namespace {

constexpr std::int64_t LargestBundle = Zip::DefaultUnpackedLimit;
constexpr std::size_t HashLength = 64;

std::string HashOf(ByteView bytes) {
    return Crypto::ToHex(Crypto::Sha256(bytes));
}

bool IsHash(std::string_view text) {
    // Lower case only, because hashes are compared as text and an upper-case one would match no
    // computed hash.
    return text.size() == HashLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsSound(const Bundle& bundle) {
    std::string name = bundle.name;
    // Backslashes are turned into slashes first, so that the path check also sees the folders in a
    // name such as `..\x`.
    std::ranges::replace(name, '\\', '/');
    return Files::IsSafeRelativePath(name) && IsHash(bundle.hash) && bundle.size > 0 && bundle.size <= LargestBundle;
}

}  // namespace

bool AssetLocation::Carries(std::string_view keyOrLabel) const {
    return key == keyOrLabel || std::ranges::find(labels, keyOrLabel) != labels.end();
}

bool Bundle::Matches(ByteView bytes) const {
    // The size is compared first, which spares hashing data of the wrong length.
    return std::ssize(bytes) == size && HashOf(bytes) == hash;
}

Catalogue Catalogue::Parse(std::string_view json) {
    auto catalogue = Codec::FromJsonText<Catalogue>(json);
    if (catalogue.id.empty() || !IsHash(catalogue.version)) throw std::runtime_error("The text is not a catalogue");
    if (!std::ranges::all_of(catalogue.bundles, IsSound)) throw std::runtime_error("The catalogue has a bad bundle");
    for (const AssetLocation& asset : catalogue.assets) {
        if (!catalogue.FindBundle(asset.bundle)) throw std::runtime_error("The catalogue lacks a bundle");
    }
    return catalogue;
}

std::string Catalogue::ToJson() const {
    return Codec::ToJsonText(*this);
}

std::vector<AssetLocation> Catalogue::Locate(std::span<const std::string> keys, KeyMerge merge) const {
    std::vector<AssetLocation> found;
    for (const AssetLocation& asset : assets) {
        const auto carried = std::ranges::count_if(keys, [&](const std::string& key) { return asset.Carries(key); });
        // For two keys of which an asset carries one, `carried` is 1: enough for a union, but
        // short of the 2 an intersection needs. Without keys nothing is found in either mode.
        if (carried > 0 && (merge == KeyMerge::Union || carried == std::ssize(keys))) found.push_back(asset);
    }
    return found;
}

const AssetLocation* Catalogue::FindAsset(std::string_view key, AssetType type) const {
    for (const AssetLocation& asset : assets) {
        if (asset.type == type && asset.Carries(key)) return &asset;
    }
    return nullptr;
}

const Bundle* Catalogue::FindBundle(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &Bundle::name);
    // Points into `bundles`, so a later `Pack` may leave it dangling.
    return found == bundles.end() ? nullptr : &*found;
}

Bytes Catalogue::Pack(const std::string& bundleName, const std::string& label, std::span<const Asset> contents) {
    std::vector<Zip::Entry> entries;
    for (const Asset& asset : contents) {
        entries.push_back({asset.key, asset.bytes});
        assets.push_back({.key = asset.key, .labels = {label}, .type = asset.type, .bundle = bundleName});
    }
    Bytes archive = Zip::Pack(entries);
    bundles.push_back({.name = bundleName, .size = std::ssize(archive), .hash = HashOf(archive)});
    // Chains on the previous version, so the order of packing matters too. The first call gives a
    // new catalogue the proper hash that `Parse` demands; `id` is left to the caller.
    version = HashOf(AsBytes(version + bundleName + label + bundles.back().hash));
    return archive;
}
