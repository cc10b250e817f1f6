#pragma once

#include "data/specs/CurrencyType.h"

/// Tells the player that they lack coins or diamonds, and offers the way to more.
namespace PopupSoftCurrencyShortage {

inline void Open(eCurrencyType /*lacking*/) {}  // TODO(shop)

}  // namespace PopupSoftCurrencyShortage
