/*
 * Answers requests for an advertising id through a callback, treating an empty id in Device as
 * none. AdId::GetAdId starts with the device class, which turns to AdvertisingId when the id is
 * empty.
 */
#include "platform_sdk/identity/AdId.h"

#include "base/Ambient.h"
#include "platform/Device.h"
#include "platform_sdk/util/Log.h"

namespace Velmora {
namespace {

constexpr char NoIdMessage[] = "This device has no advertising id.";

}  // namespace

void DeviceAdvertisementIdentifier::GetAdId(const Answer& callback) {
    const Device& device = Ambient<Device>::Get();
    if (!device.advertisingId.empty()) return callback(device.advertisingId, device.isAdTrackingEnabled);

    Log::Error(NoIdMessage);
    // Narrows the answer from three parts to two: an error goes to the log, and the caller still
    // gets a reply, an empty id with false.
    const auto passOn = [callback](const std::string& id, bool isTrackingEnabled, const std::string& error) {
        if (!error.empty()) Log::Error(error);
        callback(id, isTrackingEnabled);
    };
    AdvertisingId::RequestAdvertisingId({callback.Life(), passOn});
}

void DefaultAdvertisementIdentifier::GetAdId(const Answer& callback) {
    callback(Ambient<Device>::Get().id, true);
}

void AdId::GetAdId(const IAdvertisementIdentifier::Answer& callback) {
    // The temporary may end with this statement, since passOn captures the callback and nothing of
    // the object.
    DeviceAdvertisementIdentifier().GetAdId(callback);
}

void AdvertisingId::RequestAdvertisingId(const Callback<const std::string&, bool, const std::string&>& callback) {
    const Device& device = Ambient<Device>::Get();
    if (!device.advertisingId.empty()) return callback(device.advertisingId, device.isAdTrackingEnabled, "");
    Log::Error(NoIdMessage);
    callback("", false, NoIdMessage);
}

}  // namespace Velmora
