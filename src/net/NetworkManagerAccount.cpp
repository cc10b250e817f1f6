/*
 * Logs the player in and moves the device from one account to another. An account is a pair of
 * user id and token, and `TakeAccount` stores both, whether they come from a login, a sync or a
 * key. The methods build a request, join it in `MakePacket` with a function that applies the
 * answer, and pass it to `SendAndWaitPacket`; an error from that function turns the answer into a
 * failure. A login then spreads the rest of its answer over the save data and starts further
 * requests of its own.
 */
#include "base/Ambient.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/utils/DeviceFacts.h"
#include "engine/routines/Routine.h"
#include "net/ForcingUpdateManager.h"
#include "net/MakePacket.h"
#include "net/SupportAnswers.h"
#include "net/auth/AccessToken.h"
#include "net/auth/AuthManager.h"
#include "net/packets/AuthPackets.h"
#include "net/packets/VersionPackets.h"
#include "save/DataManager.h"

namespace {

// Replaces the default of 60 seconds for logins only.
constexpr double LoginTimeoutSeconds = 15;

std::string AdvertisingId() {
    const std::string& id = Global::AdID();
    return id == "0" || id == "00000000-0000-0000-0000-000000000000" ? "" : id;
}

// Both halves are needed: a user id of 0 with a token names no account, nor does user id 7 with an
// empty token.
bool NamesAnAccount(int uid, const std::string& token) {
    return uid != 0 && !token.empty();
}

/// Takes both or neither, since the server refuses a user id that comes with another's token.
std::optional<ServerError> TakeAccount(int uid, const std::string& token) {
    // The token goes first because only this step can refuse: on a refusal the function leaves
    // before the user id is touched.
    if (!AccessToken::Instance().SetData(token)) return ServerError::MALFORMED_RESPONSE;
    AuthManager::Instance().SetQXID(uid);
    return std::nullopt;
}

std::optional<ServerError> SwitchAccount(int uid, const std::string& token) {
    if (NamesAnAccount(uid, token)) return TakeAccount(uid, token);
    SRLog::LogErrorFormat("The server's answer lacks the user id or the token / uid: {}", uid);
    return std::nullopt;
}

// Lets a request that fails before it is sent still keep the promise that no callback runs until
// the method has returned.
Routine FailNextFrame(Callback<ServerError> onFail, ServerError error) {
    co_await NextFrame();
    onFail(error);
}

}  // namespace

void NetworkManager::Auth(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    const AuthReq request{.device = Utility::GetPlatform(),
                          .device_id = Utility::GetDeviceID(),
                          .ad_id = AdvertisingId(),
                          .app_ver = GameConfig::DEV_VERSION()};
    const auto apply = [this](const AuthRes& answer) { return ApplyLogin(answer.result); };
    // The cover is on by default; it is spelled out here only because the timeout comes after it.
    SendAndWaitPacket(MakePacket<AuthRes>(E_Packet::Auth, request, std::move(onSuccess), std::move(onFail), apply),
                      true, LoginTimeoutSeconds);
}

// Runs before the caller's `onSuccess`. The account is taken ahead of everything else, and a
// refused token ends the method there, so that nothing else from such an answer reaches the game.
std::optional<ServerError> NetworkManager::ApplyLogin(const AuthResResult& result) {
    if (NamesAnAccount(result.uid, result.token)) {
        if (const auto error = TakeAccount(result.uid, result.token)) return error;
    }
    // Without a token the two further requests below wait for one more login. Should that bring no token either,
    // the renewal fails them, and they ask for nothing more.
    DataManager& data = Global::DataMgr();
    // Both conditions count: a member who is new to the server but already has local data on this
    // device does not start a first play.
    if (result.newmember == 1 && !data.CheckLocalData()) data.SetFirstPlay();
    if (result.subscribe.pay_cnt != 0) data.AddSubscriptionInfo(result.subscribe);
    // Asks for the list in a request of its own, with no callbacks, so its failure does not fail
    // the login.
    if (result.cs != 0) UserCSList();
    // Equal counts mean there is nothing left to add: 30 of 30 is skipped, 12 of 30 is added.
    if (result.period.reward_max_count != result.period.reward_count) data.AddPeriodInfo(result.period);
    data.SetEventDataInfo(result.event);
    // A time of 0 or less leaves both clocks as they were.
    if (result.now_time > 0) {
        data.SetServeUtcTime(result.now_time);
        data.SetServerTime(result.now_time);
    }
    if (result.wdate > 0) data.SetInstallUtcTime(DateTime::FromUnixSeconds(result.wdate).ToString("yyyy-MM-dd"));
    data.SetVip(result.vip);
    // An empty list is not handed over, since each call replaces the rewards that still wait.
    if (!result.vip_reward.empty()) ServiceSlot<SupportAnswers>::Require().SetVipRewards(result.vip_reward);
    VersionRequest();
    return std::nullopt;
}

void NetworkManager::AuthSync(DelegateOnSuccess onSuccess, DelegateOnFail onFail) {
    // Without a user id there is nothing to ask about, so no packet is sent and the caller gets
    // `BAD_REQUEST` in the next frame.
    if (GameConfig::QX_UID == GameConfig::NoUserId) {
        Global::StartCoroutine(FailNextFrame(std::move(onFail), E_Error::BAD_REQUEST));
        return;
    }
    const auto apply = [](const AuthSyncRes& answer) { return SwitchAccount(answer.uid, answer.token); };
    const AuthSyncReq request{GameConfig::QX_UID};
    SendAndWaitPacket(
        MakePacket<AuthSyncRes>(E_Packet::AUTH_SYNC, request, std::move(onSuccess), std::move(onFail), apply), false);
}

void NetworkManager::AuthKey(Callback<const AuthKeyRes&> onSuccess, DelegateOnFail onFail) {
    // `onSuccess` needs the answer itself, which a plain success callback does not carry. It
    // therefore takes the place of the function that applies the answer, and the success callback
    // stays empty.
    SendAndWaitPacket(MakePacket<AuthKeyRes>(E_Packet::AUTH_KEY, AuthKeyReq{GameConfig::QX_UID}, {}, std::move(onFail),
                                             std::move(onSuccess)));
}

void NetworkManager::AuthCheck(const std::string& key, Callback<const AuthCheckRes&> onSuccess, DelegateOnFail onFail) {
    // The answer makes the device the key's account. A coupon that this account had spent, its answer lost, could
    // then never be asked for again, as its requests would go under the other: it is asked for first, and the key
    // waits until that has been answered.
    ServiceSlot<SupportAnswers>::Require().AskAgainForLostCoupons(
        {Lifetime::Forever(),
         [key, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](std::optional<E_Error> failure) mutable {
             // A coupon may still be unanswered, so the key is not sent and the device stays with
             // its account.
             if (failure) return onFail(*failure);
             const auto apply = [onSuccess = std::move(onSuccess)](const AuthCheckRes& answer) {
                 const std::optional<E_Error> error = SwitchAccount(answer.result.uid, answer.result.token);
                 // Called from here because the caller wants the answer; an error goes back to the
                 // packet instead, which reports it through `onFail`.
                 if (!error) onSuccess(answer);
                 return error;
             };
             // The user id is read only now, after the coupons have been settled, not when
             // `AuthCheck` was called.
             const AuthCheckReq request{GameConfig::QX_UID, key};
             // The callback captures no `this`, so it reaches the manager through `Instance()`.
             Instance().SendAndWaitPacket(
                 MakePacket<AuthCheckRes>(E_Packet::AUTH_CHECK, request, {}, std::move(onFail), apply));
         }});
}

void NetworkManager::VersionRequest(DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool isCover) {
    const auto apply = [](const VersionRes& answer) { Global::ForcingUpdateMgr().ApplyVersions(answer.version); };
    const VersionReq request{Utility::GetPlatform()};
    SendAndWaitPacket(
        MakePacket<VersionRes>(E_Packet::VERSION, request, std::move(onSuccess), std::move(onFail), apply), isCover);
}
