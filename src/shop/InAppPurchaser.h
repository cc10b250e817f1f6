#pragma once

#include <string>
#include <string_view>

#include "analytics/sources/StoreProductLookup.h"
#include "base/Callback.h"
#include "core/ModuleBase.h"
#include "core/ServiceSlot.h"
#include "save/player/ProductType.h"

struct StoreProduct;

class InAppPurchaserMono : public ModuleMonoBase {};

/// A purchase that the store has completed.
struct IAPSuccessResult {
    std::string productId;

    const StoreProduct* GetProduct() const { return nullptr; }  // TODO(shop)
    E_ProductType GetProductType() const;
};

/// Why a purchase failed.
struct IAPFailResult {
    std::string productId;
    std::string reason;
};

/// Buys real-money products from the store and hands over their goods.
class InAppPurchaser : public GlobalModuleBase<InAppPurchaserMono>, public StoreProductLookup {
public:
    static E_ProductType GetProductType(std::string_view productId);
    /// The price in dollars that the product's design record gives.
    static std::string GetProductSpecPrice(const StoreProduct& /*product*/) { return {}; }  // TODO(shop)
    /// The kind of the product, as the purchase events name it.
    static std::string GetProductTypeString(const StoreProduct& /*product*/) { return {}; }  // TODO(shop)

    /// Registers the products that the store does not know yet.
    void UpdateProducts() {}  // TODO(shop)
    /// The store's product of that id, or null when the store does not offer it.
    const StoreProduct* GetProduct(std::string_view /*productId*/) const override { return nullptr; }  // TODO(shop)
    std::string ProductSpecPrice(const StoreProduct& product) const override { return GetProductSpecPrice(product); }
    std::string ProductTypeString(const StoreProduct& product) const override { return GetProductTypeString(product); }

    // TODO(shop): the store's connection and the purchases that completed while the game was away.
    // NOLINTBEGIN(performance-unnecessary-value-param): the store is to keep these callbacks.
    /// Connects to the store. `onCompletePurchase` hears of purchases that completed outside a purchase flow.
    void Initialize(Callback<bool> /*onInitialize*/, Callback<IAPSuccessResult> /*onCompletePurchase*/,
                    Callback<IAPFailResult> /*onFailPurchase*/) {}
    /// Runs when purchases that completed while away are ready to be granted. Ends with its owner.
    void AddValidPendingReciptsListner(Callback<> /*callback*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    int GetValidPendingReciptCount() const { return 0; }
    /// Takes the oldest of them.
    IAPSuccessResult GetNextPendingRecipt() { return {}; }
    void ProcessPrePendingPurchase(const IAPSuccessResult& /*receipt*/) {}
    /// Grants a pending subscription at once.
    void HandlePrePendingPurchase(const IAPSuccessResult& /*receipt*/) {}

private:
    /// Offers the products to the events for as long as the purchaser lives.
    ServiceSlot<StoreProductLookup>::Binding _products{*this};
};
