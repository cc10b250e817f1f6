#pragma once

#include <memory>

#include "base/Callback.h"

struct PremiumLandSpec;

/// The store's offer of a premium area: shows its purchase popup, which calls back when the purchase is made or fails.
class PremiumLandPurchase {
public:
    /// Shows the purchase popup of the area's product; nothing happens when the popup cannot be shown.
    virtual void Show(std::shared_ptr<PremiumLandSpec> spec, Callback<> onSuccess, Callback<> onFail) = 0;

protected:
    ~PremiumLandPurchase() = default;
};
