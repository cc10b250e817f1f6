#pragma once

#include "base/Callback.h"
#include "data/specs/CurrencyType.h"

/// Tells the player that a currency is short, and offers where to get more.
namespace PopupSoftCurrencyShortage {

// Each forces the popup up; `onClose` runs when it closes.
inline void ShowCoin(Callback<> /*onClose*/ = {}) {}     // TODO(shop)
inline void ShowPearl(Callback<> /*onClose*/ = {}) {}    // TODO(shop)
inline void ShowDiamond(Callback<> /*onClose*/ = {}) {}  // TODO(shop)
inline void Open(eCurrencyType /*lacking*/) {}           // TODO(shop)

}  // namespace PopupSoftCurrencyShortage
