#pragma once

struct EggShopSpec;

/// The egg shop's prices and counters, for the eggs that the creature collection sells too. The shop provides it,
/// through `ServiceSlot<EggShop>`.
class EggShop {
public:
    virtual ~EggShop() = default;

    /// The egg's price now; it rises with each one bought.
    virtual int GetEggCost(const EggShopSpec& spec) const = 0;
    /// Counts one more egg bought. Nothing saves.
    virtual void SetIncrementEggPurchaseCount(const EggShopSpec& spec) = 0;
    /// Missions still to clear before the condition is met, at most 0 once it is.
    virtual int GetRemainingMissionCount(int unlockMissionCount) const = 0;
};
