/*
 * Gathers what the player has of one egg chain on the board, and tells whether three alike can be
 * merged and how many kinds were discovered. Of takes a snapshot, so it must be called again after
 * the board changes; discovery is read from the player's experience data instead.
 */
#include "ui/creatures/CreatureHoldings.h"

#include <map>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/utils/Ids.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"

CreatureHoldings CreatureHoldings::Of(int chainID) {
    CreatureHoldings holdings;
    for (int level = 1; level <= EggLevels; ++level) {
        // Levels start at 1 and slots at 0, so level 2 lands in eggs[1].
        holdings.eggs[level - 1] = CampEngine::GetCampObjects(chainID, level, true);
    }
    holdings.creatures = CampEngine::Mod_CreatureMgr().GetRoruzes(chainID);
    return holdings;
}

int CreatureHoldings::CountDiscovered(int chainID) {
    const MPUserExperienceData& experience = *Global::DataMgr().UserExperienceData();
    int discovered = 0;
    for (int level = 1; level <= EggLevels; ++level) {
        discovered += experience.IsAlreadyDiscoverd(Utils::MakeObjectID(chainID, level, true));
    }
    for (int level = 1; level <= CreatureLevels; ++level) {
        discovered += experience.IsAlreadyDiscoverd(Utils::MakeCreatureID(chainID, level));
    }
    return discovered;
}

bool CreatureHoldings::IsMergeable() const {
    for (const auto& level : eggs) {
        if (static_cast<int>(level.size()) >= SmallMerge) return true;
    }
    std::map<int, int> byKind;
    for (const Handle<RoruzeBase>& creature : creatures) {
        if (!creature || !creature->Spec() || creature->Level() >= CreatureLevels) continue;
        // Creatures of mixed levels share one list, so they are counted by ID: two of level 3 and
        // two of level 4 make no merge, but a third of level 3 does.
        if (++byKind[creature->Spec()->CreatureID] >= SmallMerge) return true;
    }
    return false;
}

int CreatureHoldings::Total() const {
    return static_cast<int>(eggs[0].size() + eggs[1].size() + creatures.size());
}
