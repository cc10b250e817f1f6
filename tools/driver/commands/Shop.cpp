// The shop, the shortage popup and the timed sale, as a script sees them.
#include "base/EnumNames.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "driver/Driver.h"
#include "save/DataManager.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The open shop's tab, the rows it lists and its empty and offline marks; null while the shop is closed.
Json Shop(Driver&) {
    const auto manager = PopupManager::Registered();
    if (!manager || !manager->IsShow(E_Resource::PopupMainShop)) return nullptr;
    const auto shop = manager->Get<PopupMainShop>(E_Resource::PopupMainShop);
    if (!shop) return nullptr;
    Json state;
    state["tab"] = EnumName(shop->CurrentShopType());
    state["rows"] = shop->List().NumberOfCells();
    state["soldOut"] = shop->IsSoldOutShown();
    state["wifiOff"] = shop->IsWifiOffShown();
    return state;
}

/// The currency whose shortage is told (1 coin, 2 pearl, 3 diamond); 0 while the popup is closed.
Json Shortage(Driver&) {
    const auto manager = PopupManager::Registered();
    if (!manager || !manager->IsShow(E_Resource::PopupSoftCurrencyShortage)) return 0;
    const auto popup = manager->Get<PopupSoftCurrencyShortage>(E_Resource::PopupSoftCurrencyShortage);
    return popup ? popup->Mode() : 0;
}

/// The premium areas of the main camp that are open, by id.
Json PremiumLands(Driver&) {
    if (!Global::Registered()) return nullptr;
    Json::Array open;
    for (const auto& spec : Global::SpecMgr().TryGetPremiumLandList()) {
        if (spec && Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, spec->IID)) open.emplace_back(spec->IID);
    }
    return Json(std::move(open));
}

/// The three-day sale: whether its days are on, which of its packages may be bought, and whether it stands.
Json BlackFriday(Driver&) {
    if (!CampEngine::IsInited()) return nullptr;
    ModuleBlackFriday& sale = CampEngine::Mod_BlackFriday();
    Json::Array packages;
    for (int number = 1; number <= 3; ++number) packages.emplace_back(sale.Condition().Package(number));
    return Json::Object{{"time", sale.Condition().IsAvailableTime()},
                        {"enabled", sale.IsEnable()},
                        {"packages", Json(std::move(packages))}};
}

const Register<StateKey> ShopKey("shop", {Shop});
const Register<StateKey> ShortageKey("shortage", {Shortage});
const Register<StateKey> PremiumLandsKey("premiumLands", {PremiumLands});
const Register<StateKey> BlackFridayKey("blackFriday", {BlackFriday});

}  // namespace
