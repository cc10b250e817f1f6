#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "core/Singleton.h"
#include "net/packets/ServerError.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards of a redeemed coupon, one popup each. The server has spent the coupon when it answers, so the
/// rewards wait in the saved key-value store until each is granted, and a later coupon adds to them. Each coupon sent
/// is noted in the save before it goes, and its note leaves in the save that holds its rewards: a process that dies
/// between the two leaves the note, and the next start asks the server again for what the coupon brought, as often as
/// it must. Once a save holds the rewards the server is told, and pays that coupon no more.
class EventCouponManager : public Singleton<EventCouponManager> {
public:
    static constexpr std::string_view PendingKey = "EventCouponPending";
    /// The coupons sent whose answers have not reached the save yet, one a line, each after the mark of its request.
    static constexpr std::string_view AskedKey = "EventCouponAsked";
    /// The marks of the latest requests whose rewards the save holds, one a line: an answer to one of them pays
    /// nothing, as when a copy of a later save took the place of an older one that asked again.
    static constexpr std::string_view PaidKey = "EventCouponPaid";

    /// Takes up what an earlier run of the game left waiting, and asks again for a coupon whose answer it lost.
    void Initialize();
    void Init() { Initialize(); }
    void CheckCouponInfo();
    /// Asks again for each coupon of the account that plays whose answer has not reached the save, and calls `settled`
    /// once all are answered, with a failure that may have left one unanswered, or none. A transfer key makes the
    /// device another account's, and none of these could then be asked for again.
    void AskAgain(Callback<std::optional<ServerError>> settled);
    /// Sends a coupon that the player typed, noted in the save first.
    void Redeem(const std::string& coupon, Callback<> onSuccess, Callback<ServerError> onFail);
    bool HasCouponInfoList() const { return !listCouponInfo.empty(); }
    /// Adds a coupon answer's rewards after those that still wait, and saves them. `ask` is the mark of the request
    /// answered: a second answer to one request brings nothing more.
    void SetCouponInfoList(const std::vector<EventCouponReward>& list, const std::string& ask = {});
    bool CouponInfoResult(int id, int state);
    /// Called with the grant of the first waiting reward, before it is saved.
    void MarkFirstGranted();

    bool IsLoaded() const { return _isLoaded; }

    std::vector<EventCouponReward> listCouponInfo;

private:
    void StorePending(const std::vector<EventCouponReward>& list) const;
    /// Takes the waiting list from the state when it is no longer the one kept here.
    void FollowStoredList();
    void Send(const std::string& coupon, const std::string& ask, bool resume, Callback<> onSuccess,
              Callback<ServerError> onFail);
    void ShowPopupUserissue();

    bool _isLoaded = false;
    /// Ends what waits on the manager: it lives as long as the process.
    Owner _life;
    /// The rewards granted but still in the list until their popup reports.
    int _granted = 0;
    /// The coupons this process sent whose answers have not come, by the mark of their requests.
    std::map<std::string, std::string, std::less<>> _sent;
};
