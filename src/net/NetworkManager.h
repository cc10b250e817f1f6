#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "base/Callback.h"
#include "base/codec/Json.h"
#include "core/Singleton.h"
#include "engine/streams/Subscription.h"
#include "net/packets/PacketKind.h"
#include "net/packets/ServerError.h"

struct AuthCheckRes;
struct AuthKeyRes;
struct AuthResResult;
struct HttpRequest;
struct HttpResponse;

/// The only client of the game server and the cloud server.
///
/// Each operation sends one packet, applies a good answer to the game, and then calls exactly one of its callbacks,
/// never before it has returned. While the access token is expired, packets wait for a new login. A packet that was
/// sent before a restart still goes out, but its answer is dropped.
class NetworkManager : public Singleton<NetworkManager> {
public:
    using E_Packet = PacketKind;
    using E_Error = ServerError;
    /// The keys under which requests hold the input cover, one each.
    enum class E_Network { MIN = std::numeric_limits<int>::min(), MAX = std::numeric_limits<int>::max() };

    using DelegateOnSuccess = Callback<>;
    using DelegateOnFail = Callback<E_Error>;
    /// Reads and applies an answer. Gives the reason when it is not a good one.
    using DelegateOnReceive = std::function<std::optional<E_Error>(const Json& answer)>;

    static constexpr double DefaultTimeoutSeconds = 60;

    struct Packet {
        E_Packet kind = E_Packet::NONE;
        /// Null for a packet with no body.
        Json data;
        DelegateOnReceive onReceive;
        DelegateOnSuccess onSuccess;
        DelegateOnFail onFail;
        /// The answer is wanted only as long as this lasts; `SendAndWaitPacket` sets it.
        Lifetime game;
    };

    /// The internet has been found to be really reachable.
    bool IsNetworkOn() const;
    /// Runs the action at each change of the reachability.
    Subscription RefreshConnect(Callback<> refreshAction);
    /// Ends everything that `RefreshConnect` began.
    void Dispose() { _disposables.Clear(); }

    // The account

    /// One attempt to log in.
    void Auth(DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    /// Asks again for the user id and a token.
    void AuthSync(DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    /// Asks for a key with which another device can take this account over.
    void AuthKey(Callback<const AuthKeyRes&> onSuccess, DelegateOnFail onFail);
    /// Takes over the user id and token of the account that the key belongs to.
    void AuthCheck(const std::string& key, Callback<const AuthCheckRes&> onSuccess, DelegateOnFail onFail);
    /// The answer goes to `ForcingUpdateManager`.
    void VersionRequest(DelegateOnSuccess onSuccess = {}, DelegateOnFail onFail = {}, bool isCover = false);

    // The saved state

    void UserSave(const std::string& userdata, DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool isCover);
    /// The copy, or the reason why there is none, goes to `CloudDataManager`.
    void UserLoad(bool isCover);
    /// Sends a Base64 archive of the save files to customer support; `onSuccess` once the server has kept it.
    void UserCampDataError(const std::string& type, const std::string& reason, const std::string& data,
                           DelegateOnSuccess onSuccess = {}, DelegateOnFail onFail = {});
    void CheckRequest(DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool isCover);

    // Purchases that pay out daily. The renewed record goes to `DataManager`.

    void SubscribeClaimRewardOnce(DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    void PeriodClaimRewardOnce(DelegateOnSuccess onSuccess, DelegateOnFail onFail);

    // Customer support and coupons

    /// The list goes to `UserCsManager`.
    void UserCSList(DelegateOnSuccess onSuccess = {}, DelegateOnFail onFail = {});
    void UserCSReward(int id, int state, DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    void UserVipReward(int id, DelegateOnSuccess onSuccess, DelegateOnFail onFail);
    void CsVipRequest(const std::string& message, DelegateOnSuccess onSuccess, DelegateOnFail onFail, bool isCover);
    /// The rewards go to `EventCouponManager`. `ask` marks this request, so that its answer can be asked for again.
    void EventCoupon(const std::string& coupon, const std::string& ask, DelegateOnSuccess onSuccess,
                     DelegateOnFail onFail);
    /// Asks again for what the request marked `ask` brought, when that answer was lost.
    void ResumeEventCoupon(const std::string& coupon, const std::string& ask, DelegateOnSuccess onSuccess,
                           DelegateOnFail onFail);
    /// Tells the server that a save holds what the request marked `ask` brought, so that it pays no resume of it.
    void ConfirmEventCoupon(const std::string& coupon, const std::string& ask);

    // Mail

    /// The mails go to `ModuleMail`. Does nothing while offline.
    void MailList(int creaturePower, std::span<const int> ownedMailId);
    /// Reports whether the mail's reward has already been taken.
    void MailCheckReward(int mailId, Callback<bool> onSuccess, DelegateOnFail onFail);
    void MailEarnReward(int mailId, DelegateOnSuccess onSuccess = {}, DelegateOnFail onFail = {});
    /// Looks up the player's country and keeps it with the mailbox.
    void SetCountryCode(DelegateOnSuccess onSuccess, DelegateOnFail onFail);

    /// What all of these go through.
    void SendAndWaitPacket(Packet packet, bool isCover = true, double timeoutSeconds = DefaultTimeoutSeconds);

private:
    friend class AccessToken;

    /// Sends without looking at the token's age.
    void Post(Packet packet, bool isCover = true, double timeoutSeconds = DefaultTimeoutSeconds);
    std::optional<E_Error> ApplyLogin(const AuthResResult& result);

    int _nNetworkLoading = static_cast<int>(E_Network::MIN);
    SubscriptionBag _disposables;
};
