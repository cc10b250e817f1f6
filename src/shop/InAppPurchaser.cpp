#include "shop/InAppPurchaser.h"

#include <utility>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/shops/StoreProducts.h"

E_ProductType InAppPurchaser::GetProductType(std::string_view productId) {
    // The first keyword found decides.
    static constexpr std::pair<std::string_view, E_ProductType> Keywords[] = {
        {"diamondpack", E_ProductType::DIAMONDPACK},      {"premiumland", E_ProductType::PREMIUMLAND},
        {"fireflymagicbox", E_ProductType::FIREFLYBOX},   {"limitedperiod", E_ProductType::LIMITEDPERIOD},
        {"subscribe", E_ProductType::SUBSCRIPTION},       {"diamondpass", E_ProductType::PREMIUMDIAMONDPASS},
        {"weeklypass", E_ProductType::PREMIUMWEEKLYPASS},
    };
    for (const auto& [keyword, type] : Keywords) {
        if (productId.find(keyword) != std::string_view::npos) return type;
    }
    return E_ProductType::UNKNOWN;
}

E_ProductType IAPSuccessResult::GetProductType() const {
    return InAppPurchaser::GetProductType(productId);
}

namespace {

/// The store's products, for the whole process; each call reaches the purchaser of the moment.
class PurchaserProducts final : public StoreProducts {
public:
    void UpdateProducts() override { Global::IAPMgr().UpdateProducts(); }
};

PurchaserProducts storeProducts;
const ServiceSlot<StoreProducts>::Binding storeProductsBinding{storeProducts};

}  // namespace
