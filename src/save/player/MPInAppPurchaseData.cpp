/*
 * Keeps the purchase log and derives the tier from it, classifying each product ID through
 * ProductTypeOf. AddData appends and derives again at once, so the tier follows the log without a
 * separate call.
 */
#include "save/player/MPInAppPurchaseData.h"

#include <algorithm>

#include <fmt/format.h>

#include "save/containers/StorageKeys.h"
#include "save/player/ProductType.h"

namespace {

/// The numbers pick a column of weights in the design tables; they are no ranking.
enum Tier { NoPurchase = 0, OneLand = 1, NoLand = 2, SeveralLands = 3, DiamondPass = 4 };

}  // namespace

std::string InAppPurchaseResultData::ToString() const {
    return fmt::format("orderID : {}, time : {}, price : {}, productID : {}", transactionID, time, price, productID);
}

MPInAppPurchaseData::MPInAppPurchaseData() : ContainerBase(StorageKeys::INAPPPURCHASE_DATA_FILENAME) {}

void MPInAppPurchaseData::AddData(InAppPurchaseResultData record) {
    listInAppPurchaseResult.push_back(std::move(record));
    UpdateTier();
}

int MPInAppPurchaseData::UpdateTierInternal() const {
    const auto countOf = [this](E_ProductType type) {
        return std::ranges::count_if(listInAppPurchaseResult, [type](const auto& purchase) {
            return ProductTypeOf(purchase.productID) == type;
        });
    };
    if (listInAppPurchaseResult.empty()) return NoPurchase;
    // The pass is tested before lands, so a log with one pass and three lands gives 4.
    if (countOf(E_ProductType::PREMIUMDIAMONDPASS) > 0) return DiamondPass;
    switch (countOf(E_ProductType::PREMIUMLAND)) {
        // The empty log has already returned, so this means purchases without a land: a single
        // diamond pack gives 2, not 0.
        case 0: return NoLand;
        case 1: return OneLand;
        default: return SeveralLands;
    }
}
