#pragma once

#include <memory>

#include "shop/SubscriptionProductManager.h"
#include "ui/popups/AbstractPopup.h"

struct DiamondShopSpec;

/// Hands out a subscription's daily reward.
class PopupSubscriptionRewardClaim : public AbstractPopup {
public:
    void SetSpec(std::shared_ptr<DiamondShopSpec> /*spec*/, const SubscriptionProduct& /*product*/) {}  // TODO(shop)
};
