/*
 * Finds and sets table versions by a linear search over the list.
 */
#include "save/legacy/VersionDataContainer.h"

#include <algorithm>

std::optional<int> VersionDataContainer::TryGetSpecVersion(std::string_view specName) const {
    constexpr int NoVersion = -1;
    const auto entry = std::ranges::find(listVersions, specName, &SpecVersionInfo::specName);
    // A missing entry and a stored -1 look the same to the caller.
    if (entry == listVersions.end() || entry->version == NoVersion) return std::nullopt;
    return entry->version;
}

void VersionDataContainer::SetSpecVersion(std::string_view specName, int newVersion) {
    const auto entry = std::ranges::find(listVersions, specName, &SpecVersionInfo::specName);
    if (entry != listVersions.end()) {
        entry->version = newVersion;
    } else {
        // Appended only when the name is absent, so setting never adds a duplicate.
        listVersions.push_back({newVersion, std::string(specName)});
    }
}
