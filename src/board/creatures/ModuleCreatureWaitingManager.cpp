/*
 * Runs an endless routine on the main camp that compares the number of active creatures with a
 * fixed limit at a set interval. Surplus creatures are picked at random and ordered to wait, and
 * when there is room the camp is asked to let one out. Init starts the routine and Release stops
 * it.
 */
#include "board/creatures/ModuleCreatureWaitingManager.h"

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camps/CampBase.h"
#include "core/config/GameConst.h"
#include "core/utils/RandomPicks.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ModuleCreatureWaitingManager);
REGISTER_CAMP_MODULE(ModuleCreatureWaitingManager, CreatureWaitingManager);

void ModuleCreatureWaitingManager::Init() {
    // Swapping the flag makes a repeated Init do nothing, so no second routine starts before
    // Release.
    if (std::exchange(_bInited, true)) return;
    if (CampEngine::CurrentCampType() == eCampType::MAIN) _waiting = StartRoutine(CheckWaiting());
}

void ModuleCreatureWaitingManager::Release() {
    if (!std::exchange(_bInited, false)) return;
    _waiting.Stop();
}

std::vector<int> ModuleCreatureWaitingManager::GetRandom(int length, int min, int max) {
    return Utils::GetDistinctRandom(length, min, max);
}

Routine ModuleCreatureWaitingManager::CheckWaiting() {
    constexpr int Most = GameConst::MAXIMUM_ACTIVATE_CREATURE_COUNT;
    while (true) {
        co_await Seconds(GameConst::WAITING_CHECK_INTERVAL);
        ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
        _creatureMaxCount = creatures.CountRoruze();
        const ModuleCreatureManager::Creatures active = creatures.TryGetActivateCreatureList();
        const int count = static_cast<int>(active.size());
        if (count == 0) continue;
        if (count > Most) {
            // With a limit of 7 and 9 active, this draws 2 different indexes from 0 to 8, so no
            // creature is ordered twice.
            for (const int index : GetRandom(count - Most, 0, count)) active[index]->OrderWaiting();
        } else if (count < Most && _creatureMaxCount > Most) {
            if (CampBase* camp = CampEngine::GetCamp()) camp->StopWaitingHighestLVCreature();
        }
    }
}
