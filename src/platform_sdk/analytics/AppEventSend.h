#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform_sdk/analytics/EventParam.h"

namespace Velmora::Analytics {

/// An event as it is delivered: the body of one request.
struct AppEventData {
    std::string EventName;
    std::optional<std::string> UserId;
    std::optional<std::string> PUserId;
    std::string AppVersion;
    /// The player platform, not the hardware.
    std::string DeviceModel;
    std::string OsVersion;
    std::optional<std::string> VendorIdentifier;
    std::optional<std::vector<EventParam>> Params;

    CODEC_FIELDS(Codec::Named("ev_name", EventName), Codec::Named("user_id", UserId),
                 Codec::Named("p_user_id", PUserId), Codec::Named("app_version", AppVersion),
                 Codec::Named("device_model", DeviceModel), Codec::Named("os_version", OsVersion),
                 Codec::Named("vendor_identifier", VendorIdentifier), Codec::Named("params", Params))
};

/// One record of the queue of undelivered events. A record read back from the backup file is the one that was
/// saved, with the ids and versions of the moment it was logged.
struct AppEventSend {
    AppEventSend() = default;
    AppEventSend(int index, std::optional<std::string> userId, std::optional<std::string> pUserId,
                 std::string eventName, std::optional<std::vector<EventParam>> eventParams);

    /// The device's App Set ID, asked for once per record; none where the platform has none.
    const std::optional<std::string>& GetAppSetID();
    /// The delivery body: the event data as compact JSON in UTF-8.
    std::string ToByteEventParams() const;
    /// The whole record as compact JSON, as it stands in the backup file.
    std::string ToString() const;

    int Index = 0;
    AppEventData EventData;
    std::optional<std::vector<EventParam>> EventParams;

    CODEC_FIELDS(Index, EventData, Codec::Named("EventParam", EventParams))

private:
    std::optional<std::string> _appSetID;
};

}  // namespace Velmora::Analytics
