// The ancient temple, as a script sees it.
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "driver/Arguments.h"
#include "driver/Driver.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "save/DataManager.h"
#include "save/features/MPAncientTempleData.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/popups/PopupManager.h"

namespace {

ModuleAncientTemple* Temple() {
    return Global::Registered() && CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

/// The running version with its keys, step and session, whether the player may take part, and which versions'
/// progress is closed; null before the game runs.
Json TempleState(Driver&) {
    const ModuleAncientTemple* temple = Temple();
    if (!temple) return nullptr;
    Json state;
    state["version"] = temple->EventData ? temple->EventData->Version() : 0;
    state["icon"] = temple->EventIconData ? temple->EventIconData->Version() : 0;
    state["active"] = temple->GetActiveState();
    state["keys"] = temple->Currency.Value();
    const auto& record = temple->GetUserData();
    state["step"] = record ? record->Step : 0;
    state["session"] = record ? record->Session : 0;
    state["openable"] = temple->GetOpenableBoxCount();
    Json::Array closed;
    if (const auto& contents = Global::DataMgr().SystemContentsUserData()) {
        for (const auto& [version, saved] : contents->ancientTempleEventData->EventUserData) {
            if (saved && saved->IsCloseEvent) closed.emplace_back(version);
        }
    }
    state["closed"] = Json(std::move(closed));
    return state;
}

void OpenTemple(Driver&, Arguments&) {
    PopupManager::Instance().Show(E_Resource::PopupAncientTemple);
}

const Register<Command> TempleCommand("temple", {"", "open the ancient temple's popup", OpenTemple});
const Register<StateKey> TempleKey("temple", {TempleState});

}  // namespace
