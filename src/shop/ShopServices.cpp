// The shop's services for the HUD and the creature collection.

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "shop/ShopUtils.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/daily/DailyShopManager.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupSubscriptionRewardClaim.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/creatures/EggShop.h"
#include "ui/hud/HudShop.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The subscriptions and the diamond page, as the HUD shows them.
class Hud final : public HudShop {
public:
    bool IsSubscriptionLoaded() const override { return SubscriptionProductManager::Instance().IsLoaded(); }
    // Hands out the manager's own signal by reference, so the HUD listens to the source itself.
    Signal<>& SubscriptionLoaded() override { return SubscriptionProductManager::Instance().NotificationLoaded; }
    int GetTotalDailyRewardCount() const override {
        return SubscriptionProductManager::Instance().GetTotalDailyRewardCount();
    }

    // Offers one claim at a time: the first rewardable product that has a diamond-shop record.
    // Products without a record are skipped, and false means none was left to offer.
    bool ShowDailyRewardClaim() override {
        for (const SubscriptionProduct& product :
             SubscriptionProductManager::Instance().GetDailyRewardableProductList()) {
            const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(product.pid);
            if (!spec) continue;
            // Show may give no popup, hence the test before SetSpec. The result is true either
            // way, so it tells that a claimable product was found, not that the popup opened.
            if (const auto popup = PopupManager::Instance().Show<PopupSubscriptionRewardClaim>(
                    E_Resource::PopupSubscriptionRewardClaim)) {
                popup->SetSpec(spec, product);
            }
            return true;
        }
        return false;
    }

    void ShowDiamondShop(bool fromVipButton) override {
        const auto from = fromVipButton ? PopupMainShop::E_From::VIP : PopupMainShop::E_From::DIAMONDBAR;
        PopupMainShop::Open(PopupMainShop::E_ShopType::DIAMONDSHOP, from);
    }

    int GetBuyableEggCount() const override { return ShopUtils::GetBuyableEggCount(); }
    bool IsDailyStoreRefreshed() const override { return DailyShopManager::Instance().IsRefreshed; }
    void CheckDailyStoreRefreshed() override { DailyShopManager::Instance().CheckRefreshed(); }

    bool IsEventShopItemOnSale(int itemID) const override {
        const auto spec = Global::SpecMgr().TryGetEventShopSpec(itemID);
        // The limit is exclusive: with a limit of 3, two purchases leave the item on sale and the
        // third ends it. An unknown item id counts as not on sale.
        return spec && ShopUtils::GetSpecialGoodsPurchaseCount(*spec) < spec->limit;
    }

    void ShowMainShop(bool dailyNotice) override {
        const auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop);
        if (!shop) return;
        using Tab = PopupMainShop::E_ShopType;
        // The opening page depends on the camp. The daily notice matters only on the main camp;
        // the event camp goes to the chests, and the creature camp leaves the page to
        // SetLatestMode. For another camp type the popup is shown with no mode set.
        switch (CampEngine::CurrentCampType()) {
            case eCampType::MAIN:
                shop->SetMode(dailyNotice ? Tab::DAILY : Tab::EGGSHOP, PopupMainShop::E_From::ETC);
                break;
            case eCampType::EVENT: shop->SetMode(Tab::CHEST, PopupMainShop::E_From::ETC); break;
            case eCampType::SUB_CREATURE: shop->SetLatestMode(PopupMainShop::E_From::ETC); break;
            default: break;
        }
    }

    Signal<eTutorialType>& TutorialFinished() override { return CampEngine::Mod_TutorialMgr().NotifyTutorialFinished; }
    bool IsTutorialDone(eTutorialType type) const override {
        // The engine is tested first, so without a board the answer is false and the tutorial
        // manager is not touched.
        return CampEngine::IsConstructed() && CampEngine::Mod_TutorialMgr().IsTutorialDone(type);
    }
};

/// The egg shop's counters.
class Eggs final : public EggShop {
public:
    int GetEggCost(const EggShopSpec& spec) const override { return ShopUtils::GetEggCost(spec); }
    void SetIncrementEggPurchaseCount(const EggShopSpec& spec) override {
        ShopUtils::SetIncrementEggPurchaseCount(spec);
    }
    int GetRemainingMissionCount(int unlockMissionCount) const override {
        return ShopUtils::GetRemainingMissionCount(unlockMissionCount);
    }
};

// Order matters: objects in one source file are constructed from top to bottom and destroyed in
// reverse. Each service therefore exists before its binding refers to it and outlives that binding
// at exit.
Hud hud;
const ServiceSlot<HudShop>::Binding hudBinding{hud};
Eggs eggs;
const ServiceSlot<EggShop>::Binding eggsBinding{eggs};

}  // namespace
