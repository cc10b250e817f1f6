/*
 * Adds up the diamond price for waking the sleeping creatures at once, and picks how a wake is
 * paid. Result takes the sleepers from the creature manager and the houses from the main camp,
 * joins the two by creature uid, and sums one price per pair. Nothing is stored between calls, so
 * the price follows the sleep time left when it is asked.
 */
#include "board/creatures/CreatureWakeCostCalculator.h"

#include <cmath>
#include <map>

#include "base/Maths.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "core/SRLog.h"
#include "data/specs/objects/ObjectSpec.h"
#include "net/NetworkManager.h"

eCreatureWakeWay CreatureWakeWay(bool isActiveAd) {
    // Until the lesson is done a wake is free even with a video on offer; afterwards a video
    // without network falls back to diamonds.
    if (!BoardTutorial::Running().IsTutorialDone(eTutorialType::TUTO_19_FREE)) return eCreatureWakeWay::FREE;
    return isActiveAd && NetworkManager::Instance().IsNetworkOn() ? eCreatureWakeWay::AD : eCreatureWakeWay::DIAMOND;
}

int CreatureWakeCostCalculator::Result() const {
    const std::vector<Handle<RoruzeBase>> sleepers = CampEngine::Mod_CreatureMgr().TryGetSleepCreatureList();
    if (sleepers.empty()) {
        SRLog::LogError("[Creature Wake Cost Calculator] Can't get sleep creature list");
        return -1;
    }
    CampBase* camp = CampEngine::Mod_CampMgr().GetMainCamp();
    std::vector<Handle<CreatureHouse>> houses =
        camp ? camp->TryGetAllCreatureHouse() : std::vector<Handle<CreatureHouse>>{};
    // Night houses are left asleep by the wake-up that this price pays for, so they cost nothing.
    std::erase_if(houses, [](const Handle<CreatureHouse>& house) {
        return !house || house->ChainID() == ObjectSpec::ID_CHAIN_HOUSE_NIGHT;
    });
    if (houses.empty()) {
        SRLog::LogError("[Creature Wake Cost Calculator] Can't get creature houses");
        return -1;
    }
    int total = 0;
    for (const SleepCreature& sleeper : MatchSleepingCreatures(sleepers, houses)) total += GetWakeCost(sleeper);
    return total;
}

std::vector<CreatureWakeCostCalculator::SleepCreature> CreatureWakeCostCalculator::MatchSleepingCreatures(
    const std::vector<Handle<RoruzeBase>>& sleepers, const std::vector<Handle<CreatureHouse>>& houses) {
    // A house queue holds only uids. A sleeper in no listed house is never matched and adds
    // nothing to the price.
    std::map<int, Handle<RoruzeBase>> byUID;
    for (const Handle<RoruzeBase>& sleeper : sleepers) {
        if (sleeper) byUID.emplace(sleeper->UID(), sleeper);
    }
    std::vector<SleepCreature> matched;
    for (const Handle<CreatureHouse>& house : houses) {
        for (const SleepInfo& info : house->SleepingInfos()) {
            const auto found = byUID.find(info.creatureUID);
            if (found == byUID.end()) {
                SRLog::LogErrorFormat("[CreatureWakeCostCalculator] Can't find creature with UID: {}",
                                      info.creatureUID);
                continue;
            }
            // The pointer leads into the house's own queue, so a match is valid only until that
            // queue changes.
            matched.push_back({found->second, &info, house});
        }
    }
    return matched;
}

int CreatureWakeCostCalculator::GetWakeCost(const SleepCreature& sleeper) {
    const auto full = static_cast<float>(sleeper.House->GetSleepTime(*sleeper.Roruze));
    // A full sleep under one second counts as nothing left, which also avoids dividing by zero.
    const float left = full >= 1 ? Maths::Clamp01(sleeper.SleepInfo->remainSec / full) : 0.0f;
    const auto stamina = static_cast<float>(sleeper.Roruze->MaxStemina()) * STAMINA_PER_COST;
    // With 10 stamina and half the sleep left, 0.5 to the power 1.3 is about 0.41, so the price is
    // floor(4.06 + 1) = 5; a whole sleep left costs 11, none left 1.
    return static_cast<int>(std::floor(std::pow(left, POWER_OFFSET) * stamina + MIN_WAKE_COST));
}
