/*
 * Registers the shop pages, most of them from a script that enters a camp and a callback that
 * opens a popup there. Every callback first gives the player the same level, currencies and
 * discovered objects, so the pages start from equal means. The tab pages share one helper that
 * takes the tab. The wand and firefly box pages add board commands to the script, and the box page
 * needs no callback because its script taps the box itself.
 */
#include <string>

#include "board/engine/CampEngine.h"
#include "board/objects/consume/ShopPopups.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "driver/Gallery.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/daily/DailyShopManager.h"
#include "shop/popups/PopupItemDescription.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupPremiumLandPurchase.h"
#include "shop/popups/PopupRefreshDailyStore.h"
#include "ui/popups/PopupManager.h"

// The shop on each of its tabs, in the camp that has the tab, with a player who can afford some of it.

namespace {

// None of the three scripts ends in a line break, so an addition has to begin with one. To be
// extended they must first become a std::string, as two character pointers cannot be added.
constexpr const char* MainCamp = "lobby\nskip-lessons\nnetwork on\nwait 1";
constexpr const char* CreatureCamp = "lobby\nskip-lessons\nnetwork on\ncamp SUB_CREATURE\nwait 2";
constexpr const char* EventCamp = "lobby\nskip-lessons\nnetwork on\ncamp EVENT\nwait 2";
constexpr int MagicWandObjectID = 1220101;

// Needs the player's data to be loaded, so it is called from the page callbacks and not at
// registration. The currencies are set and not added to, so a second call still leaves 2450 coins,
// 180 pearls and 320 diamonds.
void Fill() {
    SUserData& user = *Global::DataMgr().CurUserData();
    user.Missionlevel = 14;
    user.SetCoin(2450);
    user.SetPearl(180);
    user.SetDiamond(320);
    MPUserExperienceData& seen = *Global::DataMgr().UserExperienceData();
    for (const int id : {1500201, 1500101, 1500301, 1531001, 2500201, 2500101}) seen.AddNewDiscovered(id);
}

void ShowTab(PopupMainShop::E_ShopType tab) {
    Fill();
    // Comes after Fill, so that the daily shop is set up for the filled player, and before Open,
    // so that the popup finds it set up.
    DailyShopManager::Instance().Initialize();
    PopupMainShop::Open(tab, PopupMainShop::E_From::ETC);
}

/// Opened as a player opens it, by one of the two wands on the board, which the page counts.
void ShowWandEggs() {
    Fill();
    const Utils::ChainAndLevel wand = Utils::ParseObjectID(MagicWandObjectID);
    const auto wands = CampEngine::GetCampObjects(wand.chainID, wand.level, true);
    ShopPopups* const shop = ServiceSlot<ShopPopups>::Get();
    // Both cases end the page with a reason before front() is reached, which would be undefined on
    // an empty list.
    if (wands.empty() || !shop) throw Gallery::Unavailable("no magic wand on the board to open the page");
    shop->OpenMagicWandEggs(wands.front());
}

void ShowPremiumLand() {
    Fill();
    if (const auto popup =
            PopupManager::Instance().Show<PopupPremiumLandPurchase>(E_Resource::PopupPremiumLandPurchase)) {
        popup->SetPremiumLand(Global::SpecMgr().TryGetPremiumLandSpec(10001), {}, {});
    }
}

void ShowDescription() {
    Fill();
    if (const auto popup = PopupManager::Instance().ForceShow<PopupItemDescription>(E_Resource::PopupItemDescription)) {
        popup->SetItem(1352101);
    }
}

// The resource and the class have different names here; the template argument and the id still
// have to be kept as a pair.
void ShowRefresh() {
    Fill();
    PopupManager::Instance().Show<PopupRefreshDailyStore>(E_Resource::Popup_Ads_RefreshTodayShop)->SetInfo({});
}

using Tab = PopupMainShop::E_ShopType;
const Register<GalleryPage> Eggs("PopupMainShop_Eggs", Gallery::Played(MainCamp, [] { ShowTab(Tab::EGGSHOP); }));
const Register<GalleryPage> Specials("PopupMainShop_Specials", Gallery::Played(MainCamp, [] { ShowTab(Tab::CHEST); }));
const Register<GalleryPage> Daily("PopupMainShop_Daily", Gallery::Played(MainCamp, [] { ShowTab(Tab::DAILY); }));
const Register<GalleryPage> Diamonds("PopupMainShop_Diamonds",
                                     Gallery::Played(MainCamp, [] { ShowTab(Tab::DIAMONDSHOP); }));
const Register<GalleryPage> Decorations("PopupMainShop_Decorations",
                                        Gallery::Played(CreatureCamp, [] { ShowTab(Tab::DECORATION); }));
const Register<GalleryPage> Dyes("PopupMainShop_Dyes", Gallery::Played(CreatureCamp, [] { ShowTab(Tab::DYE); }));
// Opens the same CHEST tab as the Specials page; only the camp differs.
const Register<GalleryPage> EventShop("PopupMainShop_Event", Gallery::Played(EventCamp, [] { ShowTab(Tab::CHEST); }));
// The script puts two wands on the board, at 17 16 and 20 17, before the callback looks for them.
// It spells out 1220101, the value of MagicWandObjectID, so the two have to change together;
// otherwise ShowWandEggs would search for a different object from the one placed.
const Register<GalleryPage> WandEggs("PopupMainShop_MagicWand",
                                     Gallery::Played(std::string(MainCamp) +
                                                         "\nwait 4\ndrag-cell 19 16 18 16\nwait 2\nput 17 16 1220101"
                                                         "\nput 20 17 1220101\nwait 1",
                                                     ShowWandEggs));
const Register<GalleryPage> PremiumLand("PopupPremiumLandPurchase", Gallery::Played(MainCamp, ShowPremiumLand));
const Register<GalleryPage> Description("PopupItemDescription", Gallery::Played(MainCamp, ShowDescription));
const Register<GalleryPage> Refresh("Popup_Ads_RefreshTodayShop", Gallery::Played(MainCamp, ShowRefresh));
// A locked firefly box on the board, tapped.
const Register<GalleryPage> FireflyBox("PopupPurchaseEggPieceBox",
                                       Gallery::Played(std::string(MainCamp) +
                                                       "\nwait 4\ndrag-cell 19 16 18 16\nwait 2\nput 17 16 1330101"
                                                       "\nlook-at-cell 18 16 700\nwait 1\ntap-cell 17 16\nwait 1"));

}  // namespace
