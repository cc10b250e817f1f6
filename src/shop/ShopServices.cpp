// The shop's services for the HUD and the creature collection.
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "shop/PopupMainShop.h"
#include "shop/ShopUtils.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/popups/PopupSubscriptionRewardClaim.h"
#include "ui/creatures/EggShop.h"
#include "ui/hud/HudShop.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The subscriptions and the diamond page, as the HUD shows them.
class Hud final : public HudShop {
public:
    bool IsSubscriptionLoaded() const override { return SubscriptionProductManager::Instance().IsLoaded(); }
    Signal<>& SubscriptionLoaded() override { return SubscriptionProductManager::Instance().NotificationLoaded; }
    int GetTotalDailyRewardCount() const override {
        return SubscriptionProductManager::Instance().GetTotalDailyRewardCount();
    }

    bool ShowDailyRewardClaim() override {
        for (const SubscriptionProduct& product :
             SubscriptionProductManager::Instance().GetDailyRewardableProductList()) {
            const auto spec = Global::SpecMgr().TryGetDiamonShopSpecByPID(product.pid);
            if (!spec) continue;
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
        if (const auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop)) {
            shop->SetMode(PopupMainShop::E_ShopType::DIAMONDSHOP, from);
        }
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

Hud hud;
const ServiceSlot<HudShop>::Binding hudBinding{hud};
Eggs eggs;
const ServiceSlot<EggShop>::Binding eggsBinding{eggs};

}  // namespace
