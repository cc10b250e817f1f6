#include "platform_sdk/analytics/AppEventSend.h"

#include <mutex>

#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/config/BuildSettingsInfo.h"
#include "platform/Device.h"
#include "platform_sdk/util/Log.h"

namespace Velmora::Analytics {
namespace {

/// How the engine names the platform that the game runs on.
constexpr char PlayerPlatform[] = "LinuxPlayer";

}  // namespace

AppEventSend::AppEventSend(int index, std::optional<std::string> userId, std::optional<std::string> pUserId,
                           std::string eventName, std::optional<std::vector<EventParam>> eventParams)
    : Index(index), EventParams(eventParams) {
    EventData = {.EventName = std::move(eventName),
                 .UserId = std::move(userId),
                 .PUserId = std::move(pUserId),
                 .AppVersion = BuildSettingsInfo::Instance().buildVersion,
                 .DeviceModel = PlayerPlatform,
                 .OsVersion = Ambient<Device>::Get().operatingSystem,
                 .VendorIdentifier = GetAppSetID(),
                 .Params = std::move(eventParams)};
}

const std::optional<std::string>& AppEventSend::GetAppSetID() {
    if (_appSetID && !_appSetID->empty()) return _appSetID;
    // The App Set ID belongs to one mobile platform's services; everywhere else the record goes without. The answer
    // cannot change while the game runs, and a record is made every few seconds, so it is said once.
    static std::once_flag told;
    std::call_once(told, [] {
        Log::Info("[AppSetId load fail] {}\nMessage: {}", "PlatformNotSupported",
                  "The App Set ID exists only on the mobile platform");
    });
    return _appSetID;
}

std::string AppEventSend::ToByteEventParams() const {
    return Codec::ToJson(EventData).Dump();
}

std::string AppEventSend::ToString() const {
    return Codec::ToJson(*this).Dump();
}

}  // namespace Velmora::Analytics
