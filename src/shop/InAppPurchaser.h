#pragma once

#include <string_view>

#include "core/ModuleBase.h"
#include "shop/ProductType.h"

struct StoreProduct;

class InAppPurchaserMono : public ModuleMonoBase {};

/// Buys real-money products from the store and hands over their goods.
class InAppPurchaser : public GlobalModuleBase<InAppPurchaserMono> {
public:
    static E_ProductType GetProductType(std::string_view productId);

    /// Registers the products that the store does not know yet.
    void UpdateProducts() {}  // TODO(shop)
    /// The store's product of that id, or null when the store does not offer it.
    const StoreProduct* GetProduct(std::string_view /*productId*/) const { return nullptr; }  // TODO(shop)
};
