#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "shop/offers/ModuleStarterPack.h"
#include "shop/popups/PopupSoftCurrencyShortage.h"
#include "ui/popups/PopupManager.h"

namespace {

GalleryPageMap ShortagePages() {
    GalleryPageMap pages;
    for (const auto currency : {eCurrencyType::COIN, eCurrencyType::PEARL, eCurrencyType::GEM_STONE}) {
        pages["Shortage-" + EnumName(currency)] = Gallery::Staged([currency] {
            if (const auto user = Global::DataMgr().CurUserData()) user->SetDiamond(12345);
            PopupSoftCurrencyShortage::Open(currency);
        });
    }
    // Within the sale only, with --now 2025-11-28T12:00:00; else it shows no package.
    pages["BlackFriday"] = Gallery::Staged([] {
        if (const auto user = Global::DataMgr().CurUserData()) user->SetMissionlevel(20);
        Gallery::StageBoard();
        CampEngine::Mod_BlackFriday().Condition().CheckPackageCondition();
        // The price comes once the store is set up, a frame later.
        Global::IAPMgr().Initialize({}, {}, {});
        PopupManager::Instance().Show(E_Resource::Popup_BlackFriday);
    });
    // A new player is never offered the pack, and its popup closes once the offer has no end time; the offer's
    // forced opening starts it as the game would.
    pages["StarterPack"] = Gallery::Staged([] {
        PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID(ModuleStarterPack::KeyForceOpen),
                                   ModuleStarterPack::ForceOpen);
        Gallery::StageBoard();
        Global::IAPMgr().Initialize({}, {}, {});
        if (!PopupManager::Instance().IsShow(E_Resource::Popup_Starter_Pack)) {
            PopupManager::Instance().Show(E_Resource::Popup_Starter_Pack);
        }
    });
    return pages;
}

const Register<GalleryPages> Pages("shortage", {ShortagePages});

}  // namespace
