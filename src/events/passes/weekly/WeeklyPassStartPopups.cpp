// The weekly pass's popups at the start of a session.
#include <string>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/PlayerPrefsManager.h"
#include "events/passes/weekly/ModuleWeeklyPassManager.h"
#include "events/passes/weekly/PopupWeeklyPassProgress.h"
#include "ui/lobby/SessionStartPopups.h"
#include "ui/popups/PopupManager.h"

namespace {

namespace Prefs = PlayerPrefsManager;

constexpr int PassPriority = 1;

PopupManager& Popups() {
    return PopupManager::Instance();
}

void OpenWeeklyPassPopups(Callback<> /*then*/) {
    ModuleWeeklyPassManager& pass = CampEngine::Mod_WeeklyPassMgr();
    if (!pass.IsUnlocked() || !pass.IsWeeklyPassRunning()) return;
    const std::string key = fmt::format("wp_noti_{0}", pass.CurrentPassID());
    if (Prefs::GetInt(key) != 1) {
        // Marked only once it really comes: the offer is shown once a pass.
        if (const auto offer =
                Popups().Show<PopupWeeklyPassPurchase>(E_Resource::WeeklyPass_PopupNotice, PassPriority)) {
            Prefs::SetInt(key, 1);
            offer->SetData(pass.SpecData(), true, PopupWeeklyPassPurchase::EntryForcedExposure);
        }
    } else if (pass.IsMainPopupShown()) {
        return;
    }
    pass.SetMainPopupShown();
    Popups().Show(E_Resource::WeeklyPass_Main, PassPriority);
}

}  // namespace

OFFER_SESSION_START_POPUP(OpenWeeklyPassPopups, WeeklyPass);
