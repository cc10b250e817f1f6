#pragma once

#include <string>
#include <string_view>

struct StoreProduct;

/// The store's products, as the events look them up. The in-app purchaser provides it while it exists.
class StoreProductLookup {
public:
    virtual ~StoreProductLookup() = default;

    /// The store's product of that id, or null when the store does not offer it.
    virtual const StoreProduct* GetProduct(std::string_view productId) const = 0;
    /// The price in dollars that the product's design record gives.
    virtual std::string ProductSpecPrice(const StoreProduct& product) const = 0;
    /// The kind of the product, as the purchase events name it.
    virtual std::string ProductTypeString(const StoreProduct& product) const = 0;
};
