#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/Singleton.h"

/// A subscription that the player holds.
struct SubscriptionProduct {
    /// The store's product id.
    std::string pid;
};

/// The player's subscriptions and their daily rewards, once the store has told of them.
class SubscriptionProductManager final : public Singleton<SubscriptionProductManager> {
public:
    // TODO(shop)
    bool IsLoaded() const { return false; }
    /// Raised once the store's answer is in.
    Signal<> NotificationLoaded;
    int GetTotalDailyRewardCount() const { return 0; }
    /// The subscriptions with a daily reward to claim, in the store's order.
    std::vector<SubscriptionProduct> GetDailyRewardableProductList() const { return {}; }
};
