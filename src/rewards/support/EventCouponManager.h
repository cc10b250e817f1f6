#pragma once

#include <vector>

#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards of a redeemed coupon.
class EventCouponManager : public Singleton<EventCouponManager> {
public:
    // TODO(rewards)

    /// Asks the server, at the start of a session, for what waits to be handed out.
    void Initialize() {}
    /// Hands out what a redeemed coupon brought, if anything waits.
    void CheckCouponInfo() {}

    /// What waits to be handed out; the server's answer replaces it.
    std::vector<EventCouponReward> listCouponInfo;
};
