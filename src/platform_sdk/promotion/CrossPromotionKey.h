#pragma once

#include <memory>
#include <string>

#include "base/codec/Fields.h"

namespace Velmora::CrossPromotion {

/// The SDK keys of one deployment.
struct VCPBaseSetting {
    std::string androidKey;
    std::string iosKey;
    std::string amazonKey;

    CODEC_FIELDS(androidKey, iosKey, amazonKey)
};

using LiveSetting = VCPBaseSetting;
using DevSetting = VCPBaseSetting;

/// The SDK keys, shipped as the resource "VelmoraCrossPromotionKey". The setting "promotion.key" wins over it.
struct CrossPromotionKey {
    static constexpr char AssetName[] = "VelmoraCrossPromotionKey";

    /// Null when the resource is missing or unreadable.
    static std::shared_ptr<const CrossPromotionKey> GetAssetInstance();
    /// The live key of this platform: Android's on Android, the other one elsewhere.
    std::string GetKey() const;

    LiveSetting live;
    /// Read by nothing in the client: the debug tool is given its keys.
    DevSetting dev;

    CODEC_FIELDS(live, dev)
};

}  // namespace Velmora::CrossPromotion
