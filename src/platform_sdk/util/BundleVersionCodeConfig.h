#pragma once

#include <string>

#include "base/codec/Fields.h"

namespace Velmora {

/// A resource that names the version of the platform libraries' bundle.
struct BundleVersionCodeConfig {
    std::string BundleVersion;

    CODEC_FIELDS(BundleVersion)
};

}  // namespace Velmora
