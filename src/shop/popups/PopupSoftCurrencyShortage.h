#pragma once

#include "base/Callback.h"
#include "data/specs/CurrencyType.h"

/// Tells the player that they lack coins, pearls or diamonds, and offers the way to more.
namespace PopupSoftCurrencyShortage {

inline void Open(eCurrencyType /*lacking*/) {}  // TODO(shop)
// Each forces the popup up; `onClose` runs when it closes.
inline void ShowCoin(Callback<> /*onClose*/ = {}) {}     // TODO(shop)
inline void ShowPearl(Callback<> /*onClose*/ = {}) {}    // TODO(shop)
inline void ShowDiamond(Callback<> /*onClose*/ = {}) {}  // TODO(shop)

}  // namespace PopupSoftCurrencyShortage
