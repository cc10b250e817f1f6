/*
 * Records per object ID, as combined bits, whether the object was discovered and whether its chain
 * book entry was unlocked. Both writers set their bit first and then trigger a simple event, so
 * listeners already see the new state. The alert list is computed from the bits on each call
 * rather than stored.
 */
#include "save/player/MPUserExperienceData.h"

#include "core/Global.h"
#include "core/events/EventManager.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/player/SUserData.h"

namespace {

using enum EUserObjectExperience;

constexpr int LevelWithoutDiscoveries = 1;

bool Has(EUserObjectExperience bits, EUserObjectExperience bit) {
    return (static_cast<int>(bits) & static_cast<int>(bit)) != 0;
}

// Adds the bit and keeps those already set, so discovering and unlocking can happen in either
// order.
void Set(EUserObjectExperience& bits, EUserObjectExperience bit) {
    bits = static_cast<EUserObjectExperience>(static_cast<int>(bits) | static_cast<int>(bit));
}

}  // namespace

MPUserExperienceData::MPUserExperienceData() : ContainerBase(StorageKeys::USER_EXPERIENCE_DATA_FILENAME) {}

bool MPUserExperienceData::IsAlreadyDiscoverd(int objectID) const {
    return Has(ValueOr(dictListObjectExp, objectID), DISCOVERED);
}

bool MPUserExperienceData::IsChainInfoUnlocked(int objectID) const {
    return Has(ValueOr(dictListObjectExp, objectID), CHAINBOOK_UNLOCKED);
}

bool MPUserExperienceData::AddNewDiscovered(int objectID) {
    // Returns before anything is written, so the object still counts as new when it is met at a
    // later level.
    if (Global::DataMgr().MissionLevel() == LevelWithoutDiscoveries) return false;
    if (IsAlreadyDiscoverd(objectID)) return false;
    Set(dictListObjectExp[objectID], DISCOVERED);
    EventManager::TriggerSimpleEvent(SimpleEventType::OBJECT_DISCOVERED);
    return true;
}

void MPUserExperienceData::UnlockChainInfo(int objectID) {
    Set(dictListObjectExp[objectID], CHAINBOOK_UNLOCKED);
    // Triggered on each call, even when the bit was already set; AddNewDiscovered, by contrast,
    // stays silent on a repeat.
    EventManager::TriggerSimpleEvent(SimpleEventType::CHAINBOOK_UNLOCKED);
}

std::vector<int> MPUserExperienceData::GetDiscoveryAlertList() const {
    std::vector<int> ids;
    for (const auto& [id, bits] : dictListObjectExp) {
        // Equality, not a bit test: 1 is listed, while 3 (discovered and unlocked) and 2 (only
        // unlocked) are left out.
        if (bits == DISCOVERED) ids.push_back(id);
    }
    return ids;
}

void MPUserExperienceData::ResetEventDiscovers() {
    const eSheetType sheet = Global::SpecMgr().GetCurrentEventSheetType();
    for (const auto& row : RawDataManager::Instance().GetCurrentEventObjectRaws(sheet)) RemoveDiscovered(row.objID);
}
