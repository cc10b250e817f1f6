#pragma once

#include <memory>

#include "base/Callback.h"
#include "engine/scene/Component.h"

struct PremiumLandSpec;

/// Offers a premium area for sale.
class PopupPremiumLandPurchase : public Component {
public:
    // TODO(shop)
    void SetPremiumLand(std::shared_ptr<PremiumLandSpec> /*spec*/, Callback<> /*onSuccess*/, Callback<> /*onFail*/) {}
};
