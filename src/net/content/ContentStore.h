#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/files/FileSystem.h"
#include "net/content/Catalogue.h"

/// The downloadable content as far as this device has it: the shipped catalogue and bundles, and a cache of newer
/// ones. A bundle is filed under its hash, never under a name from the network, and is checked again when it is read.
class ContentStore {
public:
    /// Reads the catalogues; until then the store is empty. Throws `std::runtime_error` when one is damaged.
    void Open();
    const Catalogue& Current() const { return _current; }
    /// Makes a catalogue the current one, for later runs too. Throws `FileError`.
    void Adopt(Catalogue catalogue);

    /// The bundles of these assets that have yet to be downloaded, each once.
    std::vector<Bundle> MissingBundles(std::span<const AssetLocation> assets) const;
    /// Keeps a downloaded bundle. False when the bytes are not the catalogue's, or cannot be written.
    bool Store(const Bundle& bundle, ByteView bytes);

    /// An asset's bytes; while its current bundle is missing, those that were shipped under its key, if any.
    std::optional<Bytes> Read(const AssetLocation& asset);

    /// Both give false, and log why, when files cannot be removed.
    bool ClearCache();
    bool RemoveUnlistedBundles();

private:
    const Bundle* FindShipped(const Bundle& bundle) const;
    Path FileOf(const Bundle& bundle) const;
    Path CachedCatalogueFile() const;
    std::optional<Bytes> ReadFrom(const Catalogue& catalogue, const AssetLocation& asset);
    std::optional<std::vector<Zip::Entry>> Unpack(const Bundle& bundle) const;

    Catalogue _shipped;
    Catalogue _current;
    /// The bundle that was read last: a bundle's assets tend to be asked for together.
    std::string _unpackedHash;
    std::vector<Zip::Entry> _unpacked;
};
