#include "shop/InAppPurchaser.h"

#include <utility>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/shops/StoreProducts.h"

E_ProductType InAppPurchaser::GetProductType(std::string_view productId) {
    return ProductTypeOf(productId);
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
