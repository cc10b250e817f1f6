#pragma once

#include "base/Callback.h"

/// The popup that tells the player that they lack coins, pearls or diamonds, and offers the way to more, and the
/// shop's diamond page for a payment that lacks diamonds. The shop provides it, through
/// `ServiceSlot<CurrencyShortage>`.
class CurrencyShortage {
public:
    virtual ~CurrencyShortage() = default;

    // Each forces the popup up; `onClose` runs when it closes.
    virtual void ShowCoin(Callback<> onClose) = 0;
    virtual void ShowPearl(Callback<> onClose) = 0;
    virtual void ShowDiamond(Callback<> onClose) = 0;

    /// Forces the shop up on its diamond page, telling it that the player came from a payment in the main camp, or
    /// else from the diamond bar.
    virtual void OpenDiamondShop(bool inMainCamp) = 0;
    /// Forces the shop up on its page of coin chests, for a payment in the main camp that lacks coins.
    virtual void OpenCoinShop() = 0;
};
