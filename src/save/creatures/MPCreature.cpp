/*
 * Resets the creature list together with the relics, and sums the creatures' power from the design
 * tables.
 */
#include "save/creatures/MPCreature.h"

#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "save/containers/StorageKeys.h"

MPCreature::MPCreature() : ListContainer(StorageKeys::CREATURE_FILENAME) {}

void MPCreature::Clear() {
    ListContainer::Clear();
    // The list's own Clear empties only Datas.
    RelicData->Clear();
}

int MPCreature::CalcCreatureTotalPower() const {
    int power = 0;
    for (const auto& creature : Datas) {
        if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(creature->CreatureID)) {
            // Powers of 30 and 12 beside an unknown creature give 42; a sum too large for an int
            // stops at the limit.
            power = Maths::SaturatingAdd(power, spec->Power);
        } else {
            SRLog::LogErrorFormat("[CampCreatureDataContainer] 크리처 스펙을 찾을 수 없습니다. {}",
                                  creature->CreatureID);
        }
    }
    return power;
}
