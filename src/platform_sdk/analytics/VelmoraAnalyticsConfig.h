#pragma once

#include <string>

#include "base/codec/Fields.h"

namespace Velmora::Analytics {

/// The deployment's choices for the analytics client, shipped as the resource "VelmoraAnalyticsConfig". The address
/// and the key are settings too ("analytics.url", "analytics.apiKey"), which win over the resource.
struct VelmoraAnalyticsConfig {
    /// The endpoint of every delivery: by default the analytics route of the game's own servers.
    std::string URL() const;
    /// The value of the "x-api-key" header.
    std::string APIKey() const;
    bool SendSessionStartEvent() const { return _sendSessionStartEvent; }
    bool IgnoreUserIdForSessionStartEvent() const { return _ignoreUserIdForSessionStartEvent; }
    bool SendRegisteredEvent() const { return _sendRegisteredEvent; }
    /// The unit of the wait after a failed delivery, in seconds.
    float RetryDuration() const { return _retryDuration; }

    bool CheckRegisteredEvent = false;
    std::string _liveURL;
    std::string _devURL;
    std::string _liveAndroidAPIKey;
    std::string _liveIOSAPIKey;
    std::string _liveAmazonAPIKey;
    std::string _liveOneStoreAPIKey;
    std::string _liveGooglePlayGamesAPIKey;
    std::string _devAndroidAPIKey;
    std::string _devIOSAPIKey;
    std::string _devAmazonAPIKey;
    std::string _devOneStoreAPIKey;
    std::string _devGooglePlayGamesAPIKey;
    bool _sendSessionStartEvent = false;
    bool _ignoreUserIdForSessionStartEvent = false;
    bool _sendRegisteredEvent = false;
    float _retryDuration = 0;

    CODEC_FIELDS(CheckRegisteredEvent, _liveURL, _devURL, _liveAndroidAPIKey, _liveIOSAPIKey, _liveAmazonAPIKey,
                 _liveOneStoreAPIKey, _liveGooglePlayGamesAPIKey, _devAndroidAPIKey, _devIOSAPIKey, _devAmazonAPIKey,
                 _devOneStoreAPIKey, _devGooglePlayGamesAPIKey, _sendSessionStartEvent,
                 _ignoreUserIdForSessionStartEvent, _sendRegisteredEvent, _retryDuration)
};

}  // namespace Velmora::Analytics
