#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "net/packets/ServerError.h"

struct CsInfo;
struct EventCouponReward;
struct VipReward;

/// Where the server's answers about customer support and coupons go: the rewards that wait to be handed out. Each
/// answer replaces what waited before. The support and coupon managers provide it for the whole process.
class SupportAnswers {
public:
    /// The VIP rewards that came with the login.
    virtual void SetVipRewards(const std::vector<VipReward>& rewards) = 0;
    /// The rewards that customer support has granted.
    virtual void SetCsList(const std::vector<CsInfo>& list) = 0;
    /// What a redeemed coupon brought, with the mark of the request that asked.
    virtual void SetCouponRewards(const std::vector<EventCouponReward>& rewards, const std::string& ask) = 0;
    /// Asks again, under the account that plays, for what its coupons brought whose answers were lost, and calls
    /// `settled` once each has been answered: with a failure that may have left one unanswered, or with none.
    virtual void AskAgainForLostCoupons(Callback<std::optional<ServerError>> settled) = 0;

protected:
    ~SupportAnswers() = default;
};
