#pragma once

#include <string>

/// Something that the platform's store sells.
struct StoreProduct {
    /// The game's id for it, and the store's own.
    std::string id;
    std::string storeSpecificId;
    /// In the player's currency.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};
