/*
 * Gets save files and device facts to customer support. The sending functions pack the save files
 * into an archive and pass it to `NetworkManager`, and the device report is put together as plain
 * text. At the end, an adapter is bound as the process's `SaveFileReports`, through which the save
 * code reaches both.
 */
#include "net/SupportReports.h"

#include "analytics/AppEventUtil.h"
#include "base/Ambient.h"
#include "base/codec/Codec.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "net/NetworkManager.h"
#include "net/packets/AuthPackets.h"
#include "platform/Device.h"
#include "save/DataManager.h"
#include "save/SaveFileReports.h"

// True means that an archive could be made and was handed over, not that the server has received
// it. No callbacks are given, so a failed upload goes unnoticed here.
bool Utils::TrySendSaveFilesToServer(const std::string& reason, const std::string& strReason) {
    const std::optional<std::string> archive = Global::DataMgr().TryGetZipActualSaveFilesBase64String();
    if (archive) NetworkManager::Instance().UserCampDataError(reason, strReason, *archive);
    return archive.has_value();
}

bool Utils::TrySendSaveFilesToServer(eTransferSaveToServerReason reason, const std::string& strReason) {
    return TrySendSaveFilesToServer(EnumName(reason), strReason);
}

bool Utils::TrySendSaveFilesToServer(eTransferSaveToServerReason reason, const std::string& strReason,
                                     Callback<> onSent, Callback<ServerError> onFail) {
    // Without an archive neither callback ever runs, so the caller has to act on the false result
    // itself.
    const std::optional<std::string> archive = Global::DataMgr().TryGetZipActualSaveFilesBase64String();
    if (archive) {
        NetworkManager::Instance().UserCampDataError(EnumName(reason), strReason, *archive, std::move(onSent),
                                                     std::move(onFail));
    }
    return archive.has_value();
}

std::string Utils::GetDeviceInfoString() {
    std::string report;
    // Writes one line for each fact: the label "UID: " with 42 gives "UID: 42".
    const auto add = [&](std::string_view label, const auto& value) { report += fmt::format("{}{}\n", label, value); };
    // Each line is added as soon as its value is known, so an exception costs only the lines from
    // there on. If reading the advertising id throws, the report still ends with the device id.
    try {
        const Device& device = Ambient<Device>::Get();
        add("UID: ", AppEventUtil::GetQXUID());
        add("DevicePlatform: ", AppEventUtil::GetDevicePlatform());
        add("DeviceID: ", device.id);
        add("AdID: ", Global::AdID());
        add("AppVersion: ", GameConfig::DEV_VERSION());
        add("LocalDate: ", DateTime::Now().ToString());
        report += '\n';
        add("DeviceName: ", device.name);
        add("DeviceModel: ", device.model);
        add("OperatingSystem: ", device.operatingSystem);
        add("SystemMemorySize: ", device.memoryMegabytes);
        add("GraphicsMemorySize: ", device.graphicsMemoryMegabytes);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the report just ends, as below
        // Half a report is of more use than none.
    }
    return report;
}

void Utils::SendToJandiToQuessa(const std::string& /*title*/, const std::string& /*defaultlog*/,
                                const Json& /*presetparam*/) {}

// Only converts the packet to Json; nothing is sent, whatever the name says.
Json Utils::SendAuthReq(const AuthReq& request) {
    return Codec::ToJson(request);
}

Json Utils::SendAuthRes(const AuthRes& answer) {
    return Codec::ToJson(answer);
}

namespace {

/// The save's way to the reports, for the whole process.
class NetworkSaveFileReports final : public SaveFileReports {
public:
    bool TrySendSaveFilesToServer(const std::string& reason, const std::string& strReason) override {
        // The `Utils::` is needed: without it the name would mean this very method, which would
        // call itself without end.
        return Utils::TrySendSaveFilesToServer(reason, strReason);
    }
    std::string GetDeviceInfoString() override { return Utils::GetDeviceInfoString(); }
};

// Must stay above the binding that refers to it. Objects in one file are built in order and
// destroyed in reverse, so the binding goes before the object does.
NetworkSaveFileReports saveFileReports;
const ServiceSlot<SaveFileReports>::Binding saveFileReportsBinding{saveFileReports};

}  // namespace
