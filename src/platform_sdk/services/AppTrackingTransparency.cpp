/*
 * Answers a tracking request without asking anyone, and maps the build's package name to an app
 * index.
 */
#include "platform_sdk/services/AppTrackingTransparency.h"

#include <map>

#include "base/OrderedMap.h"
#include "core/config/BuildSettingsInfo.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {

void MockUpAppTrackingTransparencyManager::Request(Callback<> callback) {
    Log::Info("Request App Tracking Transparency (ATT)");
    // Runs before `Request` returns, so whatever the callback uses must be ready before the call.
    callback();
}

std::string AppIndexByBundleName::GetAppIndex() {
    static const std::map<std::string, std::string> indexes{
        {"com.velmora.app1", "1"}, {"com.velmora.app2", "2"}, {"com.velmora.app3", "3"}, {"com.velmora.app4", "4"},
        {"com.velmora.app5", "5"}, {"com.velmora.app6", "6"}, {"com.velmora.app7", "7"},
    };
    return ValueOr(indexes, BuildSettingsInfo::Instance().packageName);
}

}  // namespace Velmora
