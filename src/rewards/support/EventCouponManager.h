#pragma once

#include <vector>

#include "core/Singleton.h"
#include "net/packets/SupportPackets.h"

/// Hands out the rewards of a redeemed coupon.
class EventCouponManager : public Singleton<EventCouponManager> {
public:
    // TODO(rewards)

    /// What waits to be handed out; the server's answer replaces it.
    std::vector<EventCouponReward> listCouponInfo;
};
