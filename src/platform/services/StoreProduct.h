#pragma once

#include <string>

#include "platform/store/PurchaseStore.h"

/// Something that the platform's store sells.
struct StoreProduct {
    /// The game's id for it, and the store's own.
    std::string id;
    std::string storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
    bool availableToPurchase = false;
    /// In the player's currency.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    /// The store's name for it, in the player's language; empty when the store gives none.
    std::string localizedTitle;
    /// The store's words on what it gives, in the player's language; empty when the store gives none.
    std::string localizedDescription;
    /// Of the product's last purchase; empty when it has none.
    std::string transactionID;
};
