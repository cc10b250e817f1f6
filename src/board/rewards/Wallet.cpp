/*
 * Moves currency in and out of the current user's record and reports each move to analytics. Every
 * earn and spend method logs first and changes the balance last; diamonds go to a second event log
 * as well. Event diamonds are tallied by a separate call, which spending does not make.
 */
#include "board/rewards/Wallet.h"

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"

namespace {

SUserData& User() {
    // A current user must exist, as the pointer is followed without a test.
    return *Global::DataMgr().CurUserData();
}

VelmoraAnalyticsManagerWrapper& Analytics() {
    return VelmoraAnalyticsManagerWrapper::Instance();
}

}  // namespace

void Wallet::EarnDiamonds(int count, DiamondEarn::WHERE where, const std::string& source) {
    SUserData& user = User();
    // Runs before the balance changes, so it is given the old one: 50 when 10 are added to 50.
    AppEventManager::Instance().DiamondEarn(count, user.Diamond, where);
    Analytics().LogCurrencyEarned(CurrencyData::Diamond, source, count);
    user.EarnDiamond(count);
}

void Wallet::EarnCoins(int count, const std::string& source) {
    Analytics().LogCurrencyEarned(CurrencyData::Coin, source, count);
    User().EarnCoin(count);
}

void Wallet::EarnPearls(int count, const std::string& source) {
    Analytics().LogCurrencyEarned(CurrencyData::Pearl, source, count);
    User().EarnPearl(count);
}

void Wallet::SpendDiamonds(int cost, DiamondSpent::WHERE where, int objectID, const std::string& purpose) {
    SUserData& user = User();
    // Here too the balance passed is the one before the cost is taken.
    AppEventManager::Instance().DiamondSpent(cost, user.Diamond, where, objectID);
    Analytics().LogCurrencySpend(CurrencyData::Diamond, purpose, cost);
    user.SpendDiamond(cost);
}

void Wallet::SpendCoins(int cost, const std::string& purpose) {
    Analytics().LogCurrencySpend(CurrencyData::Coin, purpose, cost);
    User().SpendCoin(cost);
}

void Wallet::SpendPearls(int cost, const std::string& purpose) {
    Analytics().LogCurrencySpend(CurrencyData::Pearl, purpose, cost);
    User().SpendPearl(cost);
}

void Wallet::TallyEventDiamonds(int cost) {
    if (CampEngine::CurrentCampType() != eCampType::EVENT) return;
    // Without event data the cost goes uncounted.
    if (const auto event = Global::DataMgr().CurUserEventData()) event->AddEventDiamondSpend(cost);
}
