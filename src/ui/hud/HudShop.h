#pragma once

#include "base/Signal.h"

/// What the HUD shows of the shop: the subscriptions' daily reward behind the subscription button, and the shop's
/// diamond page behind the diamond bar. The shop fills it, through `ServiceSlot<HudShop>`.
class HudShop {
public:
    virtual ~HudShop() = default;

    /// Whether the store has told of the player's subscriptions yet.
    virtual bool IsSubscriptionLoaded() const = 0;
    /// Raised once the store's answer is in.
    virtual Signal<>& SubscriptionLoaded() = 0;
    /// The daily rewards that wait to be claimed, over all subscriptions.
    virtual int GetTotalDailyRewardCount() const = 0;
    /// Shows the claim of the first subscription whose reward waits and whose goods are known; false when there is
    /// none, and nothing shows.
    virtual bool ShowDailyRewardClaim() = 0;
    /// Queues the shop's popup on its diamond page, telling it whether the player came from the subscription button
    /// or from the diamond bar.
    virtual void ShowDiamondShop(bool fromVipButton) = 0;
};
