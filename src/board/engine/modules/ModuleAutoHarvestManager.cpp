/*
 * Runs one endless routine that waits, then gives at most one idle creature and one visiting
 * creature an order to harvest. Init starts the routine and Release stops it, with the inited flag
 * keeping a second Init from starting another beside it.
 */
#include "board/engine/modules/ModuleAutoHarvestManager.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camps/CampBase.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

REGISTER_CAMP_MODULE(ModuleAutoHarvestManager, AutoHarvestManager);

void ModuleAutoHarvestManager::Init() {
    if (_bInited) return;
    _bInited = true;
    _coroutineAutoHarvest = StartRoutine(AutoHarvest());
}

void ModuleAutoHarvestManager::Release() {
    _bInited = false;
    _coroutineAutoHarvest.Stop();
}

float ModuleAutoHarvestManager::Interval() {
    // Under the event camp's fever the creatures hardly rest.
    constexpr float FeverInterval = 1;
    if (CampEngine::CurrentCampType() == eCampType::EVENT) {
        if (const auto event = Global::DataMgr().CurUserEventData(); event && event->IsFeverTime()) {
            return FeverInterval;
        }
    }
    return GameConst::AUTO_HARVEST_INTERVAL;
}

Routine ModuleAutoHarvestManager::AutoHarvest() {
    while (true) {
        // The interval is asked for anew on each round, so a fever that begins or ends takes
        // effect from the next wait; a wait under way keeps its length. Waiting first also means
        // that every continue below comes back to a pause and cannot spin.
        co_await Seconds(Interval());
        ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
        if (!creatures.IsHarvestable()) continue;

        // A harvest needs room for what it brings back; the visiting creature is sent whatever the room.
        const CampBase* camp = CampEngine::GetCamp();
        if (camp && camp->GetEmptyCellCount() >= GameConst::AUTO_HARVEST_MINIMUM_CELL) {
            if (const Handle<RoruzeBase> creature = creatures.TryGetIdleCreature(true)) creature->OrderAutoHarvest();
        }
        if (const Handle<RoruzeBase> friendCreature = creatures.TryGetIdleFriendCreature()) {
            friendCreature->OrderAutoHarvest();
        }
    }
}
