#pragma once

#include <string>
#include <vector>

#include "base/codec/Fields.h"

struct VersionReq {
    std::string device;

    CODEC_FIELDS(device)
};

/// A range of versions that may not be played, both ends included.
struct Version {
    /// Not 0 when the store has a newer version to go to.
    int updated = 0;
    std::string min_ver;
    std::string max_ver;

    CODEC_FIELDS(updated, min_ver, max_ver)
};

struct VersionRes {
    std::vector<Version> version;

    CODEC_FIELDS(version)
};
