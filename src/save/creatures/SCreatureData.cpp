/*
 * Builds the saved state of a newly hatched creature from its spec, and changes stamina in one
 * place so that listeners hear of it.
 */
#include "save/creatures/SCreatureData.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"

namespace {

constexpr int SecondsAwakeAfterHatching = 180;

}  // namespace

// AwakeTimeInTicks and HouseUID keep their defaults, so the creature starts awake and outside any
// house. Hatched at 12:00:00, it needs sleep from 12:03:00.
SCreatureData::SCreatureData(const CreatureSpec& spec)
    : UID(Global::DataMgr().UserBehaviourData()->GetCreatureSeq()),
      CreatureID(spec.CreatureID),
      Stamina(spec.MaxStamina + spec.InitStamina),
      SleepDistrubed(NotDisturbed),
      SleepTimeInTicks(std::to_string(DateTime::Now().AddSeconds(SecondsAwakeAfterHatching).Ticks())),
      FocusPinTargetObjectID(NoFocusPin) {}

std::string SCreatureData::ToString() const {
    return fmt::format(
        "SCreatureData => UID : {}, CreatureID : {}, Stamina : {}, AwakeTimeInTicks : {}, HouseUID : {}, "
        "SleepDistrubed : {}",
        UID, CreatureID, Stamina, AwakeTimeInTicks.value_or(""), HouseUID, SleepDistrubed);
}

// Stores the value before notifying, so that a listener reading Stamina sees the new one.
void SCreatureData::SetStamina(int stamina) {
    Stamina = stamina;
    StaminaNotifier();
}
