#pragma once

#include <string>

#include "analytics/AppEventTypes.h"
#include "data/specs/CurrencyType.h"

/// The one rule by which the object popups take a price. Too few diamonds lead to the diamond shop when the network
/// is reachable and to the connection notice otherwise; too few coins or pearls to the shortage popup.
namespace ObjectPayment {

/// What a payment is for, in the reports.
struct Purpose {
    std::string text;
    DiamondSpent::WHERE where = DiamondSpent::WHERE::ETC;
    int objectID = 0;
    /// The purchase context of a visit to the diamond shop.
    Purchases::PurchaseWHERE shopWhere = Purchases::PurchaseWHERE::NONE;
};

/// Takes the price. False, after showing the way to more, when the player has too little; a currency that the rule
/// does not know costs nothing.
bool TryPay(eCurrencyType currency, int price, const Purpose& purpose);

/// The main shop on its diamonds: from the main camp with a purchase context and a counted visit.
void OpenDiamondShop(Purchases::PurchaseWHERE where);

}  // namespace ObjectPayment
