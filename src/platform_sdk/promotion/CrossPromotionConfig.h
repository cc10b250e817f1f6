#pragma once

#include <memory>
#include <string>

#include "base/codec/Fields.h"

class SceneObject;

namespace Velmora::CrossPromotion {

/// The deployment's choices for the cross-promotion client, shipped as the resource "VelmoraCrossPromotionConfig".
/// The two addresses are settings ("promotion.devUrl", "promotion.liveUrl"), by default the promotion routes of our
/// own backend.
struct CrossPromotionConfig {
    static constexpr char AssetName[] = "VelmoraCrossPromotionConfig";
    static constexpr char SdkVersion[] = "1.2.0";

    /// The test and the live endpoint, each followed by "/v1".
    static std::string DevUrl();
    static std::string LiveUrl();

    /// Null when the resource is missing or unreadable.
    static std::shared_ptr<const CrossPromotionConfig> Load();

    /// Seconds allowed to every request of the client.
    int NetworkTimeOut() const { return _networkTimeOut; }
    /// Seconds allowed to prepare a video.
    int VideoLoadingTimeOut() const { return _videoLoadingTimeOut; }

    /// Makes an instance of the UI template, or of the debug tool's; null when the template is missing.
    SceneObject* InstantiateUI() const;
    SceneObject* InstantiateDebuggerUI() const;
    /// Keeps an object alive across scene loads.
    static void KeepAcrossLoads(SceneObject& object);

    int _networkTimeOut = 10;
    int _videoLoadingTimeOut = 10;
    /// Names of templates.
    std::string _uiTemplate;
    std::string _debuggerUITemplate;

    CODEC_FIELDS(_networkTimeOut, _videoLoadingTimeOut, _uiTemplate, _debuggerUITemplate)
};

}  // namespace Velmora::CrossPromotion
