// The diamond pass's popups at the start of a session.
#include <string>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/passes/diamond/PopupDiamondPassPurchase.h"
#include "save/DataManager.h"
#include "ui/lobby/SessionStartPopups.h"
#include "ui/popups/PopupManager.h"

namespace {

namespace Prefs = PlayerPrefsManager;

constexpr int PassPriority = 1;
constexpr int DiamondPassNoticeLevel = 14;

PopupManager& Popups() {
    return PopupManager::Instance();
}

void OpenDiamondPassPopups(Callback<> /*then*/) {
    ModuleDiamondPassManager& pass = CampEngine::Mod_DiamondPassMgr();
    if (!pass.IsDiamondPassRunning()) return;
    // The pass's id is part of the key, so the offer comes once per season: id 15 gives
    // "dp_noti_15".
    const std::string key = fmt::format("dp_noti_{0}", pass.CurrentPassID());
    // Players below level 14, owners of the premium pass and those who have had the offer skip it;
    // for them the main popup opens only if a reward is waiting.
    if (Global::DataMgr().MissionLevel() < DiamondPassNoticeLevel || pass.HasPremiumPass() || Prefs::GetInt(key) == 1) {
        if (pass.GetRemainedRewardCount() > 0) Popups().Show(E_Resource::DiamondPass_Main, PassPriority);
        return;
    }
    if (const auto offer = Popups().Show<PopupDiamondPassPurchase>(E_Resource::DiamondPass_PopupNotice, PassPriority)) {
        // SetData works on the popup that Show returns, so the spec can only follow the showing.
        offer->SetData(pass.SpecData(), true);
    }
    Popups().Show(E_Resource::DiamondPass_Main, PassPriority);
    // Written once both popups have been asked for, so from the next session on this season takes
    // the shorter path above.
    Prefs::SetInt(key, 1);
}

}  // namespace

OFFER_SESSION_START_POPUP(OpenDiamondPassPopups, DiamondPass);
