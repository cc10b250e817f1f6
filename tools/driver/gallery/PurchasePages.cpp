/*
 * Fills one map with pages for completed purchases, subscription offers and subscription rewards.
 * Each callback prepares the input its popup needs: a purchase result, a store product, or server
 * information written to the data manager before the popup is shown. The product id ties the parts
 * together, since the id that selects the spec also names the store product or the subscription.
 */
#include "base/time/DateTime.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "platform/services/StoreProduct.h"
#include "save/DataManager.h"
#include "save/server/ServerInfo.h"
#include "shop/popups/PopupItempayment.h"
#include "shop/popups/PopupSubscriptionPurchase.h"
#include "shop/popups/PopupSubscriptionRewardClaim.h"
#include "ui/popups/PopupManager.h"

namespace {

GalleryPageMap PurchasePages() {
    GalleryPageMap pages;
    const std::pair<const char*, const char*> claims[] = {{"DiamondPack", "quillmara_diamondpack_collector"},
                                                          {"PremiumLand", "quillmara_premiumland_2"},
                                                          {"FireFlyBox", "quillmara_fireflymagicbox_2003"},
                                                          {"DiamondPass", "quillmara_diamondpass_usd_10"},
                                                          // A kind with no view of its own, such as a pack.
                                                          {"StarterPack", "quillmara_starterpack"}};
    for (const auto& [kind, productId] : claims) {
        // Capturing productId copies a pointer to a string literal, which stays valid after the
        // local array is gone. The kind only forms the page name, such as
        // "Itempayment-DiamondPack".
        pages[std::string("Itempayment-") + kind] = Gallery::Staged([productId] {
            Gallery::StageBoard();
            PopupManager::Instance()
                .Show<PopupItempayment>(E_Resource::PopupItempayment)
                ->SetSpec(IAPSuccessResult(productId, "QS000001-gallery"), {});
        });
    }

    // As constexpr pointers, these can be read by value in the callbacks below without being
    // captured.
    constexpr const char* weekly = "quillmara_subscribe_1w_usd_0.99_01";
    constexpr const char* period = "quillmara_limitedperiod_30d";
    // The store's products, as a set-up store gives them; the gallery does not wait for its set-up.
    static const StoreProduct weeklyProduct{.id = weekly, .localizedPriceString = "$0.99"};
    // Both products are static because the callbacks pass their addresses to SetSpec and may run
    // after this function has returned, when ordinary locals would no longer exist.
    static const StoreProduct periodProduct{.id = period, .localizedPriceString = "$3.99"};
    pages["SubscriptionPurchase"] = Gallery::Staged([] {
        const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionPurchase>(E_Resource::PopupSubscriptionPurchase);
        popup->SetSpec(Global::SpecMgr().TryGetDiamonShopSpecByPID(weekly), &weeklyProduct, {}, {});
    });
    pages["SubscriptionPurchase_IOS"] = Gallery::Staged([] {
        const auto popup =
            PopupManager::Instance().Show<PopupSubscriptionPurchase_IOS>(E_Resource::PopupSubscriptionPurchase_IOS);
        popup->SetSpec(Global::SpecMgr().TryGetDiamonShopSpecByPID(period), &periodProduct, {}, {});
    });
    pages["SubscriptionRewardClaim"] = Gallery::Staged([] {
        SubscriptionServerInfo info;
        info.product_id = weekly;
        info.pay_cnt = 1;
        info.reward_cnt = 4;
        // Stored before Show, so that anything the popup reads from the data manager while opening
        // is already there.
        Global::DataMgr().RefreshSubscriptionInfo(info);
        SubscriptionProduct product;
        product.SetSpec(weekly);
        PopupManager::Instance()
            .Show<PopupSubscriptionRewardClaim>(E_Resource::PopupSubscriptionRewardClaim)
            ->SetSpec(Global::SpecMgr().TryGetDiamonShopSpecByPID(weekly), product);
    });
    pages["SubscriptionRewardClaim_IOS"] = Gallery::Staged([] {
        PeriodServerInfo info;
        // Counting from the current time keeps the period running whenever the page is opened. The
        // start lies 3 * 86400 = 259200 seconds back and the end 2592000 seconds after the start,
        // which is 30 days, so 27 days remain. The 30 rewards at most match those 30 days.
        info.start_time = DateTime::UtcNow().ToUnixSeconds() - 3 * 86400;
        info.expire_time = info.start_time + 2592000;
        info.reward_count = 1;
        info.reward_max_count = 30;
        Global::DataMgr().RefreshPeriodInfo(info);
        PopupManager::Instance()
            .Show<PopupSubscriptionRewardClaim_IOS>(E_Resource::PopupSubscriptionRewardClaim_IOS)
            ->SetSpec(Global::SpecMgr().TryGetDiamonShopSpecByPID(period));
    });
    return pages;
}

const Register<GalleryPages> Pages("purchases", {PurchasePages});

}  // namespace
