#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/codec/Fields.h"
#include "base/files/Zip.h"

/// What an asset's bytes are: a design table, a JSON record, an XML template or a PNG picture.
NAMED_ENUM(AssetType, Table, Record, Template, Sprite);

/// One asset, which lies under its key in a bundle.
struct AssetLocation {
    std::string key;
    std::vector<std::string> labels;
    AssetType type = AssetType::Table;
    std::string bundle;

    bool Carries(std::string_view keyOrLabel) const;

    CODEC_FIELDS(key, labels, type, bundle)
};

/// A ZIP archive of assets: the unit of downloading.
struct Bundle {
    /// Its address below the content server's.
    std::string name;
    std::int64_t size = 0;
    /// SHA-256, in lower-case hexadecimal.
    std::string hash;

    bool Matches(ByteView bytes) const;

    CODEC_FIELDS(name, size, hash)
};

/// Whether a lookup wants the assets that carry any of its keys, or all of them.
enum class KeyMerge { Union, Intersection };

/// The list of the content that can be downloaded. The build makes one, which both ships with the game and is offered
/// by the content server.
struct Catalogue {
    static constexpr char FileName[] = "catalogue.json";

    struct Asset {
        std::string key;
        AssetType type = AssetType::Table;
        Bytes bytes;
    };

    /// Throws `std::runtime_error` for a text that is no catalogue, and for one with a bundle that is missing, too
    /// large, without a proper hash or named so as to leave its folder.
    static Catalogue Parse(std::string_view json);
    std::string ToJson() const;

    std::vector<AssetLocation> Locate(std::span<const std::string> keys, KeyMerge merge) const;
    const AssetLocation* FindAsset(std::string_view key, AssetType type) const;
    const Bundle* FindBundle(std::string_view name) const;

    /// Lists a new bundle whose assets all carry `label`, renews the version, and gives the bundle's bytes.
    Bytes Pack(const std::string& bundleName, const std::string& label, std::span<const Asset> contents);

    std::string id;
    /// A hash of the bundles, so that it changes exactly when they do.
    std::string version;
    std::vector<Bundle> bundles;
    std::vector<AssetLocation> assets;

    CODEC_FIELDS(id, version, bundles, assets)
};
