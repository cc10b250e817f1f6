#pragma once

/// The store's list of products, which the design's offers add to.
class StoreProducts {
public:
    /// Asks the store again for the products, now that the design offers others.
    virtual void UpdateProducts() = 0;

protected:
    ~StoreProducts() = default;
};
