/*
 * Works out the endpoint and the key from the settings and the shipped values at every call, and
 * stores neither result.
 */
#include "platform_sdk/analytics/VelmoraAnalyticsConfig.h"

#include "base/Ambient.h"
#include "core/config/GameConfig.h"
#include "platform/Settings.h"

namespace Velmora::Analytics {

std::string VelmoraAnalyticsConfig::URL() const {
    // An empty _liveURL selects the analytics address of the game's servers with
    // "/analytics/events" appended.
    const std::string fallback =
        _liveURL.empty() ? GameConfig::ServerAddress("analytics") + "/analytics/events" : _liveURL;
    return Ambient<Settings>::Get().GetString("analytics.url", fallback);
}

std::string VelmoraAnalyticsConfig::APIKey() const {
    return Ambient<Settings>::Get().GetString("analytics.apiKey", _liveAndroidAPIKey);
}

}  // namespace Velmora::Analytics
