#pragma once

#include "base/Callback.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

/// Hands over the goods of a purchase that completed while the game was away.
class PopupItempayment : public AbstractPopup {
public:
    /// `onClaimed` runs once the player has taken the goods.
    void SetSpec(const IAPSuccessResult& /*receipt*/, Callback<> /*onClaimed*/) {}  // TODO(shop)
};
