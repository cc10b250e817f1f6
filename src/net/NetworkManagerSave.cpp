/*
 * Sends the save to the cloud, fetches it back, and reports broken save files to support. Saving,
 * reporting and checking tell their caller only success or failure, whereas loading takes no
 * callbacks and gives its outcome to `CloudDataManager`.
 */
#include "base/Log.h"
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "net/MakePacket.h"
#include "net/cloud/CloudDataManager.h"
#include "net/packets/SavePackets.h"

namespace {

// An empty copy and one that cannot be parsed both become errors, which reach
// `OnServerDataLoadFailed` through the packet. The manager thus hears of either a success or a
// failure, not both.
std::optional<ServerError> HandOverCloudCopy(const UserLoadRes& answer) {
    if (answer.content.empty()) return ServerError::HAS_NO_USER_DATA;
    CloudDataManager& cloud = Global::CloudDataMgr();
    const std::shared_ptr<MPCloudDataContainer> copy = cloud.ParsingServerSaveData(answer.content);
    if (!copy) return ServerError::UNKNOWN;
    // Called here and not as the packet's success callback, which could not carry the copy.
    cloud.OnServerDataLoadSuccess(copy);
    return std::nullopt;
}

}  // namespace

void NetworkManager::UserSave(const std::string& userdata, DelegateOnSuccess onSuccess, DelegateOnFail onFail,
                              bool isCover) {
    const UserSaveReq request{GameConfig::QX_UID, userdata};
    SendAndWaitPacket(MakePacket<UserSaveRes>(E_Packet::USER_SAVE, request, std::move(onSuccess), std::move(onFail)),
                      isCover);
}

void NetworkManager::UserLoad(bool isCover) {
    Log::Info("UserLoad");
    const UserLoadReq request{GameConfig::QX_UID};
    const DelegateOnFail onFail{&Global::CloudDataMgr(), &CloudDataManager::OnServerDataLoadFailed};
    SendAndWaitPacket(MakePacket<UserLoadRes>(E_Packet::USER_LOAD, request, {}, onFail, HandOverCloudCopy), isCover);
}

void NetworkManager::UserCampDataError(const std::string& type, const std::string& reason, const std::string& data,
                                       DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    // The server gets "NONE" for an empty reason; other reasons go out unchanged.
    const UserFileErrorDataReq request{GameConfig::QX_UID, type, reason.empty() ? "NONE" : reason, data};
    SendAndWaitPacket(
        MakePacket<UserFileErrorDataRes>(E_Packet::SAVEDATA_ERROR, request, std::move(onSuccess), std::move(onFail)));
}

// Applies nothing from the answer; its arrival as a good one is the whole result.
void NetworkManager::CheckRequest(DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool isCover) {
    SendAndWaitPacket(
        MakePacket<CheckRes>(E_Packet::CHECK, CheckReq{GameConfig::QX_UID}, std::move(onSuccess), std::move(onFail)),
        isCover);
}
