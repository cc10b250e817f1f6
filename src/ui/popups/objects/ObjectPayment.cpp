#include "ui/popups/objects/ObjectPayment.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"
#include "shop/popups/PopupMainShop.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupSystemNotice.h"

namespace ObjectPayment {

void OpenDiamondShop(Purchases::PurchaseWHERE where) {
    using E_From = PopupMainShop::E_From;
    using E_ShopType = PopupMainShop::E_ShopType;
    if (CampEngine::CurrentCampType() == eCampType::MAIN) {
        AppEventUtil::purchaseInfo = {.where = where};
        PopupMainShop::Open(E_ShopType::DIAMONDSHOP, E_From::ETC);
        AppEventUtil::AddMoveToDiamondShopDueToShortageCount();
    } else {
        PopupMainShop::Open(E_ShopType::DIAMONDSHOP, E_From::DIAMONDBAR);
    }
}

bool TryPay(eCurrencyType currency, int price, const Purpose& purpose) {
    SUserData& user = *Global::DataMgr().CurUserData();
    auto& analytics = VelmoraAnalyticsManagerWrapper::Instance();
    switch (currency) {
        case eCurrencyType::GEM_STONE:
            if (!user.IsEnoughToSpendDiamond(price)) {
                if (NetworkManager::Instance().IsNetworkOn()) {
                    OpenDiamondShop(purpose.shopWhere);
                } else {
                    PopupSystemNotice::Open(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
                }
                return false;
            }
            AppEventManager::Instance().DiamondSpent(price, user.Diamond, purpose.where, purpose.objectID);
            analytics.LogCurrencySpend(CurrencyData::Diamond, purpose.text, price);
            user.SpendDiamond(price);
            if (CampEngine::CurrentCampType() == eCampType::EVENT) {
                if (const auto event = Global::DataMgr().CurUserEventData()) event->AddEventDiamondSpend(price);
            }
            return true;
        case eCurrencyType::PEARL:
            if (!user.IsEnoughToSpendPearl(price)) {
                if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowPearl({});
                return false;
            }
            analytics.LogCurrencySpend(CurrencyData::Pearl, purpose.text, price);
            user.SpendPearl(price);
            return true;
        case eCurrencyType::COIN:
            if (!user.IsEnoughToSpendCoin(price)) {
                if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get()) shortage->ShowCoin({});
                return false;
            }
            analytics.LogCurrencySpend(CurrencyData::Coin, purpose.text, price);
            user.SpendCoin(price);
            return true;
        default: return true;
    }
}

}  // namespace ObjectPayment
