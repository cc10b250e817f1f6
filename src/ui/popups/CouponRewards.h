#pragma once

#include <string>

#include "base/Callback.h"
#include "net/packets/ServerError.h"

/// What a redeemed coupon brought, which the options popup hands out once the server has taken the coupon. The
/// coupon manager provides it, through `ServiceSlot<CouponRewards>`.
class CouponRewards {
public:
    virtual ~CouponRewards() = default;

    /// Hands out what a redeemed coupon brought, if anything waits.
    virtual void CheckCouponInfo() = 0;
    /// Sends a typed coupon to the server, first noting it in the save, so that a use whose answer is lost with the
    /// process is asked for again at the next start.
    virtual void Redeem(const std::string& coupon, Callback<> onSuccess, Callback<ServerError> onFail) = 0;
};
