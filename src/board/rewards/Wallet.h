#pragma once

#include <string>

#include "analytics/AppEventTypes.h"

/// How the game pays and charges the player's currencies. The balance itself changes only through the profile's own
/// operations (`SUserData::Earn*`, `Spend*`), which raise the change events; these add the reports that go with a
/// payment, in the order that most payers use. A payer whose reports come in another order, or that sends none, calls
/// the profile's operations itself. None checks the balance first and none saves.
namespace Wallet {

/// Reports the grant with the balance before it, logs it under `source`, then adds the diamonds.
void EarnDiamonds(int count, DiamondEarn::WHERE where, const std::string& source);
/// Logs the grant under `source`, then adds the coins.
void EarnCoins(int count, const std::string& source);
/// Logs the grant under `source`, then adds the pearls.
void EarnPearls(int count, const std::string& source);

/// Reports the spending with the balance before it, logs it under `purpose`, then takes the diamonds.
void SpendDiamonds(int cost, DiamondSpent::WHERE where, int objectID, const std::string& purpose);
/// Logs the spending under `purpose`, then takes the coins.
void SpendCoins(int cost, const std::string& purpose);
/// Logs the spending under `purpose`, then takes the pearls.
void SpendPearls(int cost, const std::string& purpose);

/// In the event camp, adds diamonds that were just spent to the running event's tally.
void TallyEventDiamonds(int cost);

}  // namespace Wallet
