#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Signal.h"
#include "core/Singleton.h"

struct SubscriptionServerInfo;

namespace Utils {
/// The record's values under their report keys. Nothing sends them further.
std::vector<std::pair<std::string, std::string>> SendSubscriptionServerInfo(const SubscriptionServerInfo& info);
}  // namespace Utils

/// One weekly subscription product: every paid week allows 7 daily rewards.
struct SubscriptionProduct {
    static constexpr int SECONDS_BETWEEN_REWARD = 20;
    static constexpr int SECONDS_BETWEEN_REWARD_REAL = 86400;
    static constexpr int SECONDS_PER_SUBSCRIPTION = 604800;
    static constexpr int SECONDS_PER_SUBSCRIPTION_REAL = 604800;

    /// Only products of type 0 count in the totals.
    int type = 0;
    /// The store's product id.
    std::string pid;

    void SetSpec(std::string_view productId) { pid = productId; }
    int GetCurrentRewardsCount() const;
    bool IsAllRewardClaimed() const;
    /// Adds a paid week when `force` is set; nothing otherwise.
    void RenewByClient(bool force) const;

    bool IsOnSubscription() const { return false; }
    bool IsCanceled() const { return false; }
    bool IsNeedRefresh() const { return false; }
    double GetRemainingTime() const { return 0; }
    double GetRemainingTimeForNextReward() const { return 0; }
    int GetPossibleRewardCountForCurrentSubscription() const { return 0; }
    double GetDaysSincePurchaseDateInSecond() const { return 0; }
    void Refresh() {}
    void DebugLog() const {}
};

/// The player's subscriptions and their daily rewards, once the store has been set up.
class SubscriptionProductManager final : public Singleton<SubscriptionProductManager> {
public:
    /// Closed to new buyers for good.
    static constexpr bool NO_MORE_SUBSCRIPTION = true;

    /// Loads now when the store is set up, else at its next set-up attempt.
    void Initialize();
    void Init();
    void InitProducts();
    void CheckAndStartTimer() {}

    bool IsLoaded() const { return _isLoaded; }
    /// Raised once the products are made.
    Signal<> NotificationLoaded;

    const SubscriptionProduct* GetSubscriptionProduct(std::string_view pid) const;
    int GetTotalDailyRewardCount() const;
    int GetDailyRewardCountByPid(std::string_view pid) const;
    /// The subscriptions with a daily reward to claim, in the design's order.
    std::vector<SubscriptionProduct> GetDailyRewardableProductList() const;
    bool IsAllRewardClaimed(std::string_view pid) const;
    bool HasAnySubscribedProduct() const { return false; }
    void RefreshProduct(std::string_view /*pid*/) {}
    void DebugLog() const {}

private:
    void OnInAppPurchaserReady();

    bool _isLoaded = false;
    std::vector<SubscriptionProduct> _listSubscription;
};

/// The 30-day product: one reward a day, 30 in all.
class PeriodProductManager final : public Singleton<PeriodProductManager> {
public:
    static constexpr int SECONDS_BETWEEN_REWARD = 20;
    static constexpr int SECONDS_BETWEEN_REWARD_REAL = 86400;
    static constexpr int SECONDS_PER_SUBSCRIPTION = 2592000;
    static constexpr int SECONDS_PER_SUBSCRIPTION_REAL = 2592000;

    void Initialize();
    void Init();
    void InitProducts();
    bool IsLoaded() const { return _isLoaded; }
    Signal<> NotificationLoaded;

    int GetCurrentRewardsCount() const;
    bool IsOnPeriod() const;
    int GetPossibleRewardCountForCurrentPeriod() const;
    double GetRemainingTime() const;
    double GetRemainingTimeForNextReward() const;
    bool IsAllRewardClaimed() const;

private:
    void OnInAppPurchaserReady();

    bool _isLoaded = false;
};
