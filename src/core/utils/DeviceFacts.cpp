/*
 * Rates the device from the text that describes its operating system and holds the result for the
 * whole process, next to a few plain lookups and a folder copy. `SetDeviceQuality` has to run
 * before `GetDeviceQuality` tells anything about the device.
 */
#include "core/utils/DeviceFacts.h"

#include "base/Ambient.h"
#include "base/text/Parse.h"
#include "core/ProcessState.h"
#include "platform/Device.h"

namespace Utility {
namespace {

ProcessValue<E_DeviceQuality> deviceQuality{E_DeviceQuality::Low};

E_DeviceQuality Rate(std::string_view version, int mediumFrom, int highFrom) {
    // A version that is no number becomes -1, below both thresholds, and so rates `Low`.
    const int number = Text::TryParse<int>(version).value_or(-1);
    if (number >= highFrom) return E_DeviceQuality::High;
    return number >= mediumFrom ? E_DeviceQuality::Medium : E_DeviceQuality::Low;
}

E_DeviceQuality QualityOf(std::string_view system) {
    // Without a "-", `find` gives `npos`, and adding 1 wraps to 0: the piece is then "And", no
    // number.
    if (system.starts_with("Android")) {
        // "Android OS 9 / API-28 (...)".
        return Rate(system.substr(system.find('-') + 1, 3), /*mediumFrom=*/19, /*highFrom=*/23);
    }
    if (constexpr std::string_view Prefix = "iPhone OS "; system.starts_with(Prefix)) {
        system.remove_prefix(Prefix.size());
        // "iPhone OS 7.1" leaves "7", which rates `Medium`.
        return Rate(system.substr(0, system.find('.')), /*mediumFrom=*/7, /*highFrom=*/8);
    }
    return E_DeviceQuality::High;
}

}  // namespace

void SetDeviceQuality() {
    deviceQuality = QualityOf(Ambient<Device>::Get().operatingSystem);
}

E_DeviceQuality GetDeviceQuality() {
    return deviceQuality;
}

std::string GetDeviceID() {
    return Ambient<Device>::Get().id;
}

std::string GetPlatform() {
    return "android";
}

void CopyAllFiles(const Path& from, const Path& destination, bool deleteFirst) {
    // Checked before the removal, so a wrong source does not cost the destination its files.
    if (!Files::IsFolder(from)) throw FileError("copy", from, "there is no such folder");
    if (deleteFirst) Files::Remove(destination);
    Files::Copy(from, destination);
}

}  // namespace Utility
