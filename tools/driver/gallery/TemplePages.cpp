#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/AncientTempleScheduler.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "events/temple_gacha/temple/popups/AncientTemplePopups.h"
#include "events/temple_gacha/temple/popups/PopupAncientTemple.h"
#include "events/temple_gacha/temple/popups/PopupAncientTempleNotice.h"
#include "save/DataManager.h"
#include "save/features/MPAncientTempleData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The server's time for a staged temple: the device's inside a version's week (run with --now 2026-04-01T15:00:00Z
/// for the first version or 2026-06-10T15:00:00Z for the second), else the third day of the first version.
DateTime StagedServerTime() {
    const DateTime now = DateTime::UtcNow();
    for (const AncientTempleEventConfig* config :
         {&AncientTempleEventConfigs::V1(), &AncientTempleEventConfigs::V2()}) {
        if (config->UtcStartTime <= now && now < config->UtcEndTime) return now;
    }
    return AncientTempleEventConfigs::V1().UtcStartTime.AddDays(2).AddHours(3);
}

/// Binds the running version at once, with a few keys, two boxes opened and a final object found.
void StageTemple() {
    if (const auto user = Global::DataMgr().CurUserData()) user->SetMissionlevel(20);
    Gallery::StageBoard();
    Global::IAPMgr().Initialize({}, {}, {});
    // The temple's clock is the server's; a staged page has not logged in.
    Global::DataMgr().SetServerTime(StagedServerTime().ToUnixSeconds());
    ModuleAncientTemple& temple = CampEngine::Mod_AncientTemple();
    // A scheduler made at the device's time may have found every version over and ended itself: start it again at
    // the staged time.
    temple.Release();
    temple.Init();
    if (AncientTempleScheduler* scheduler = temple.Scheduler()) scheduler->RefreshActiveAncientTemple();
    const auto& record = temple.GetUserData();
    if (!temple.EventData || !record) throw Gallery::Unavailable("no temple version runs at this time");
    record->IsShowTutorial = true;
    if (record->Step == 1) {
        temple.AddCurrency(5, AncientTempleAcquisitionSource::cheat);
        temple.TryEarnReward(*temple.GetAncientRewardData(1), true);
        temple.TryEarnReward(*temple.GetAncientRewardData(2), true);
        record->EarnFinalObject(1);
        record->PurchaseList[0] = 1;
    }
}

GalleryPageMap TemplePages() {
    GalleryPageMap pages;
    pages["AncientTemple"] = Gallery::Staged([] {
        StageTemple();
        PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
    });
    pages["AncientTemple-Shop"] = Gallery::Staged([] {
        StageTemple();
        if (const auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple)) {
            popup->Object().FindDescendant("tabShop")->GetComponent<Toggle>()->SetOn(true);
        }
    });
    pages["AncientTemple-Reward"] = Gallery::Staged([] {
        StageTemple();
        ModuleAncientTemple& temple = CampEngine::Mod_AncientTemple();
        const auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
        if (const AncientRewardData* step = temple.GetAncientRewardData(3); popup && step) {
            popup->OnClickRewardButton(step->OptionRewardData ? *step->OptionRewardData : step->RewardData);
        }
    });
    pages["AncientTemple-Guaranteed"] = Gallery::Staged([] {
        StageTemple();
        ModuleAncientTemple& temple = CampEngine::Mod_AncientTemple();
        const auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
        if (const AncientRewardData* step = temple.GetAncientRewardData(4); popup && step) {
            popup->OnClickGuaranteedInfo(step->RewardData);
        }
    });
    pages["AncientTemple-FinalReward"] = Gallery::Staged([] {
        StageTemple();
        // The session's objects all found: the bar opens the page of the three creatures.
        const auto popup = PopupManager::Instance().Show<PopupAncientTemple>(E_Resource::PopupAncientTemple);
        if (!popup) return;
        if (const auto bar = popup->Object().FindDescendant("finalBar")) {
            if (const auto button = bar->FindDescendant("button")) button->GetComponent<Button>()->Click();
        }
    });
    pages["AncientTemple-Tutorial"] = Gallery::Staged([] {
        StageTemple();
        PopupManager::Instance().Show(E_Resource::PopupAncientTempleTutorial);
    });
    pages["AncientTemple-Notice"] = Gallery::Staged([] {
        StageTemple();
        const auto popup =
            PopupManager::Instance().Show<PopupAncientTempleNotice>(E_Resource::PopupAncientTempleNotice);
        if (popup) popup->SetStartTime(ModuleAncientTemple::GetCurrentNowUtc() + TimeSpan::FromHours(51));
    });
    pages["AncientTemple-EndWarning"] = Gallery::Staged([] {
        StageTemple();
        // As a player meets it: inside the last two days.
        if (const auto& data = CampEngine::Mod_AncientTemple().EventData) {
            Global::DataMgr().SetServerTime((data->UtcEndTime() - TimeSpan::FromHours(47)).ToUnixSeconds());
        }
        PopupManager::Instance().Show(E_Resource::PopupAncientTempleEndWarning);
    });
    pages["AncientTemple-Close"] = Gallery::Staged([] {
        Gallery::StageBoard();
        PopupManager::Instance().Show(E_Resource::PopupAncientTempleClose);
    });
    return pages;
}

const Register<GalleryPages> Pages("temple", {TemplePages});

}  // namespace
