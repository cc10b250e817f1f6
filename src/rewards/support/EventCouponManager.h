#pragma once

#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards of a redeemed coupon, one popup each. The server has spent the coupon when it answers, so the
/// rewards wait in the saved key-value store until each is granted, and a later coupon adds to them.
class EventCouponManager : public Singleton<EventCouponManager> {
public:
    static constexpr std::string_view PendingKey = "EventCouponPending";

    /// Takes up what an earlier session left waiting.
    void Initialize();
    void Init() { Initialize(); }
    void CheckCouponInfo();
    bool HasCouponInfoList() const { return !listCouponInfo.empty(); }
    /// Adds a coupon answer's rewards after those that still wait, and saves them.
    void SetCouponInfoList(const std::vector<EventCouponReward>& list);
    bool CouponInfoResult(int id, int state);
    /// Called with the grant of the first waiting reward, before it is saved.
    void MarkFirstGranted();

    bool IsLoaded() const { return _isLoaded; }

    std::vector<EventCouponReward> listCouponInfo;

private:
    void StorePending(const std::vector<EventCouponReward>& list) const;
    void ShowPopupUserissue();

    bool _isLoaded = false;
    /// Ends what waits on the manager: it lives as long as the process.
    Owner _life;
    /// The rewards granted but still in the list until their popup reports.
    int _granted = 0;
};
