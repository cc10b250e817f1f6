#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Gallery.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/gacha/GachaEventData.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "events/temple_gacha/gacha/popups/PopupGachaBaseNotice.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The server's time for a staged gacha: the device's inside an event's week (run with --now 2025-10-30T15:00:00Z for
/// Halloween or 2026-01-26T15:00:00Z for the New Year), else the third day of Halloween.
DateTime StagedServerTime() {
    const DateTime now = DateTime::UtcNow();
    for (const GachaEventData* event : GachaEventData::All()) {
        if (event->UtcStartTime() <= now && now < event->UtcEndTime()) return now;
    }
    const GachaEventData* halloween = GachaEventData::Find(GachaEventType::Halloween);
    return halloween->UtcStartTime().AddDays(2).AddHours(3);
}

/// Binds the running gacha at once, with currency, a few draws and a ready quest.
ModuleGacha& StageGacha() {
    if (const auto user = Global::DataMgr().CurUserData()) user->SetMissionlevel(20);
    Gallery::StageBoard();
    Global::IAPMgr().Initialize({}, {}, {});
    // The gacha's clock is the server's; a staged page has not logged in.
    Global::DataMgr().SetServerTime(StagedServerTime().ToUnixSeconds());
    ModuleGacha& gacha = CampEngine::Mod_Gacha();
    if (GachaScheduler* scheduler = gacha.Scheduler()) scheduler->RefreshActiveGacha();
    const auto user = gacha.GetUserData();
    if (!gacha.GetCurrentData() || !user) throw Gallery::Unavailable("no gacha event runs at this time");
    user->IsShownTutorial = true;
    if (user->GetGachaCount() == 0) {
        gacha.AddCurrency(45, "quest");
        for (int draw = 0; draw < 2; ++draw) {
            bool cleared = false;
            gacha.Draw(cleared, nullptr);
        }
    }
    return gacha;
}

/// Shows the staged event's popup on one of its tabs.
void ShowPopup(std::string_view tab) {
    const E_Resource id = CampEngine::Mod_Gacha().CurrentGachaType() == GachaEventType::NewYear
                              ? E_Resource::PopupGachaNewYear
                              : E_Resource::PopupHalloween;
    const auto popup = PopupManager::Instance().Show(id);
    if (popup && !tab.empty()) popup->Object().FindDescendant(tab)->GetComponent<Toggle>()->SetOn(true);
}

void ShowGachaTab(std::string_view tab) {
    StageGacha();
    ShowPopup(tab);
}

GalleryPageMap GachaPages() {
    GalleryPageMap pages;
    pages["PopupGachaNewYearNotice"] = Gallery::Staged([] {
        // The board gives the gacha's clock, which the countdown reads.
        Gallery::StageBoard();
        Global::DataMgr().SetServerTime(DateTime::UtcNow().ToUnixSeconds());
        const auto popup = PopupManager::Instance().Show<PopupGachaNewYearNotice>(E_Resource::PopupGachaNewYearNotice);
        popup->SetStartTime(DateTime::UtcNow().AddDays(2).AddHours(3));
    });
    // The running event's popup, Halloween's or the New Year's by the time given.
    pages["PopupGacha"] = Gallery::Staged([] { ShowGachaTab({}); });
    pages["PopupGacha-Draw"] = Gallery::Staged([] { ShowGachaTab("tabGacha"); });
    pages["PopupGacha-Shop"] = Gallery::Staged([] { ShowGachaTab("tabShop"); });
    pages["PopupGacha-Final"] = Gallery::Staged([] {
        ModuleGacha& gacha = StageGacha();
        gacha.GetUserData()->GachaCurrentStep = gacha.GetCurrentData()->MaxStep() + 1;
        gacha.CurrentStep.SetValue(gacha.GetUserData()->GachaCurrentStep);
        ShowPopup({});
    });
    pages["PopupGacha-Tutorial"] = Gallery::Staged([] {
        const E_Resource id = StageGacha().CurrentGachaType() == GachaEventType::NewYear
                                  ? E_Resource::PopupGachaNewYearTutorial
                                  : E_Resource::PopupHalloweenTutorial;
        PopupManager::Instance().Show(id);
    });
    return pages;
}

const Register<GalleryPages> Gacha("gacha", {GachaPages});

}  // namespace
