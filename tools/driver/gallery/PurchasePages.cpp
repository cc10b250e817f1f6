#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "shop/popups/PopupItempayment.h"
#include "ui/popups/PopupManager.h"

namespace {

GalleryPageMap PurchasePages() {
    GalleryPageMap pages;
    const std::pair<const char*, const char*> claims[] = {{"DiamondPack", "quillmara_diamondpack_collector"},
                                                          {"PremiumLand", "quillmara_premiumland_2"},
                                                          {"FireFlyBox", "quillmara_fireflymagicbox_2003"},
                                                          {"DiamondPass", "quillmara_diamondpass_usd_10"}};
    for (const auto& [kind, productId] : claims) {
        pages[std::string("Itempayment-") + kind] = Gallery::Staged([productId] {
            Gallery::StageBoard();
            PopupManager::Instance()
                .Show<PopupItempayment>(E_Resource::PopupItempayment)
                ->SetSpec(IAPSuccessResult(productId, "QS000001-gallery"), {});
        });
    }
    return pages;
}

const Register<GalleryPages> Pages("purchases", {PurchasePages});

}  // namespace
