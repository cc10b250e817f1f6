#pragma once

/// What a redeemed coupon brought, which the options popup hands out once the server has taken the coupon. The
/// coupon manager provides it, through `ServiceSlot<CouponRewards>`.
class CouponRewards {
public:
    virtual ~CouponRewards() = default;

    /// Hands out what a redeemed coupon brought, if anything waits.
    virtual void CheckCouponInfo() = 0;
};
