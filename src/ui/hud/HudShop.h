#pragma once

#include "base/Signal.h"
#include "board/engine/lessons/TutorialType.h"

/// What the HUD shows of the shop: the subscriptions' daily reward behind the subscription button, the shop's
/// diamond page behind the diamond bar, and the shop button's notices. The shop fills it, through
/// `ServiceSlot<HudShop>`.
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

    /// Of the egg shop's eggs, those that are unlocked and that the player can pay for now.
    virtual int GetBuyableEggCount() const = 0;
    /// Whether the daily store has rolled new goods that the HUD has not told of yet.
    virtual bool IsDailyStoreRefreshed() const = 0;
    /// The HUD has told of them.
    virtual void CheckDailyStoreRefreshed() = 0;
    /// Whether the running event's shop still sells that item.
    virtual bool IsEventShopItemOnSale(int itemID) const = 0;
    /// Queues the shop on the tab of the camp: in the main camp the daily tab while `dailyNotice`, else the eggs.
    virtual void ShowMainShop(bool dailyNotice) = 0;
    /// Raised when a lesson of the board is over.
    virtual Signal<eTutorialType>& TutorialFinished() = 0;
    virtual bool IsTutorialDone(eTutorialType type) const = 0;
};
