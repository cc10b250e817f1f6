#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec/Fields.h"
#include "core/config/GameConst.h"

struct SpecVersionInfo {
    int version = 0;
    std::string specName;

    CODEC_FIELDS(version, specName)
};

/// The old JSON record of which version each design table had.
struct VersionDataToSave {
    static constexpr const char* FileName = GameConst::FILENAME_VERSION_DATA;

    std::vector<SpecVersionInfo> listVersions;

    CODEC_FIELDS(listVersions)
};

/// Looks versions up by table name; the first entry of a name counts.
struct VersionDataContainer : VersionDataToSave {
    /// A stored -1 counts as no version.
    std::optional<int> TryGetSpecVersion(std::string_view specName) const;
    void SetSpecVersion(std::string_view specName, int newVersion);
};
