/*
 * Charges a price in diamonds, pearls or coins and reports whether the caller may go on. Each
 * branch checks the balance first and spends only when it suffices, so a false result means
 * nothing was taken. On a shortage the player is led to the shop, the shortage popup or the
 * connection notice before false is returned.
 */
#include "ui/popups/objects/ObjectPayment.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "board/rewards/Wallet.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupSystemNotice.h"

namespace ObjectPayment {

void OpenDiamondShop(Purchases::PurchaseWHERE where) {
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        // The purchase context is set before the shop opens, so that it is in place for a purchase
        // made there. Outside the main camp neither the context nor the visit count is touched.
        AppEventUtil::purchaseInfo = {.where = where};
        ServiceSlot<CurrencyShortage>::Require().OpenDiamondShop(true);
        AppEventUtil::AddMoveToDiamondShopDueToShortageCount();
    } else {
        ServiceSlot<CurrencyShortage>::Require().OpenDiamondShop(false);
    }
}

bool TryPay(eCurrencyType currency, int price, const Purpose& purpose) {
    // The user data is dereferenced unchecked, so a user must be loaded before a price is taken.
    SUserData& user = *Global::DataMgr().CurUserData();
    switch (currency) {
        case eCurrencyType::GEM_STONE:
            // With 30 diamonds and a price of 50, the player is sent to the shop when online, or
            // sees the connection notice when offline, and keeps the 30.
            if (!user.IsEnoughToSpendDiamond(price)) {
                if (NetworkManager::Instance().IsNetworkOn()) {
                    OpenDiamondShop(purpose.shopWhere);
                } else {
                    PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
                }
                return false;
            }
            Wallet::SpendDiamonds(price, purpose.where, purpose.objectID, purpose.text);
            // Diamonds are the one currency here that is also tallied for the event; pearls and
            // coins are only spent.
            Wallet::TallyEventDiamonds(price);
            return true;
        case eCurrencyType::PEARL:
            if (!user.IsEnoughToSpendPearl(price)) {
                // When no shortage service is registered the popup is skipped, but the payment is
                // still refused.
                if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowPearl({});
                return false;
            }
            Wallet::SpendPearls(price, purpose.text);
            return true;
        case eCurrencyType::COIN:
            if (!user.IsEnoughToSpendCoin(price)) {
                if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowCoin({});
                return false;
            }
            Wallet::SpendCoins(price, purpose.text);
            return true;
        default: return true;
    }
}

}  // namespace ObjectPayment
