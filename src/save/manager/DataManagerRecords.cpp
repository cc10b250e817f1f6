/*
 * Sends each change of a record to the container that owns it, chosen by camp type and, for the
 * main camp, by the record's runtime type. Main camp calls use the manager's own containers, while
 * the event and sub creature camps are reached through SideCamp. AddObj and RemoveObj also keep
 * _specification in step with the ids of the main camp's objects and creatures, so changes that
 * bypass them leave it out of date. The short getters at the end read single values from the other
 * containers.
 */
#include <algorithm>

#include "core/SRLog.h"
#include "save/DataManager.h"
#include "save/containers/Containers.h"
#include "save/logs/MPSpecification.h"

namespace {

// The detail follows the camp type directly, so it brings its own separator: IsAreaUnlocked passes
// ", 12" for area 12.
void LogUnknownCamp(std::string_view operation, eCampType campType, std::string_view detail = {}) {
    SRLog::LogErrorFormat("[FAIL! - {} ] 선언 되지 않은 캠프 타입 입니다. {}{}", operation, campType, detail);
}

}  // namespace

// Null stands both for a type that is no side camp, MAIN included, and for an event camp without a
// record. Callers therefore handle MAIN first and log the rest as an unknown camp.
std::shared_ptr<SideCampData> DataManager::SideCamp(eCampType campType) const {
    if (campType == eCampType::EVENT) return CurUserEventData();
    if (campType == eCampType::SUB_CREATURE) return CurSubCreatureCampData();
    return nullptr;
}

// For the main camp the record is built here and registered through AddObj, which also enters its
// id in _specification. A side camp builds its own record, and _specification is not touched here.
// The result is null when no camp was found.
std::shared_ptr<SCampObjectData> DataManager::AllocCampObjectData(eCampType campType, ObjectSpec& spec) {
    if (campType == eCampType::MAIN) {
        auto data = std::make_shared<SCampObjectData>(spec);
        AddObj(data);
        return data;
    }
    if (const auto camp = SideCamp(campType)) return camp->AllocCampObjectData(spec);
    LogUnknownCamp("AllocCampObjectData", campType);
    return nullptr;
}

void DataManager::AddCampObjectData(eCampType campType, std::shared_ptr<SCampObjectData> data) {
    if (campType == eCampType::MAIN) return AddObj(std::move(data));
    if (const auto camp = SideCamp(campType)) return camp->AddCampObjectData(std::move(data));
    LogUnknownCamp("AddCampObjectData", campType);
}

// The main camp goes through RemoveObj so that the id leaves _specification together with the
// record.
void DataManager::RemoveCampObjectData(eCampType campType, std::shared_ptr<SCampObjectData> data) {
    if (campType == eCampType::MAIN) return RemoveObj(std::move(data));
    if (const auto camp = SideCamp(campType)) return camp->RemoveCampObjectData(data);
    LogUnknownCamp("RemoveCampObjectData", campType);
}

// Cells have no part in _specification, so the main camp's go straight to _campData and not
// through AddObj.
std::shared_ptr<CampCellData> DataManager::AllocCampCellData(eCampType campType) {
    if (campType == eCampType::MAIN) return _campData->AllocCampCellData();
    if (const auto camp = SideCamp(campType)) return camp->AllocCampCellData();
    LogUnknownCamp("AllocCampCellData", campType);
    return nullptr;
}

void DataManager::DeallocCampCellData(eCampType campType, std::shared_ptr<CampCellData> data) {
    if (campType == eCampType::MAIN) return _campData->DeallocCell(data);
    if (const auto camp = SideCamp(campType)) return camp->DeallocCampCell(data);
    LogUnknownCamp("DeallocCampCellData", campType);
}

void DataManager::AddUnlockAreaData(eCampType campType, int unlockAreaID) {
    if (campType == eCampType::MAIN) return _campData->AddUnlockAreaData(unlockAreaID);
    if (const auto camp = SideCamp(campType)) return camp->AddUnlockAreaData(unlockAreaID);
    LogUnknownCamp("AddUnlockAreaData", campType);
}

// False means locked, but also that no camp was found; just the log tells the two apart.
bool DataManager::IsAreaUnlocked(eCampType campType, int areaID) const {
    if (campType == eCampType::MAIN) return _campData->IsAreaUnlocked(areaID);
    if (const auto camp = SideCamp(campType)) return camp->IsAreaUnlocked(areaID);
    LogUnknownCamp("IsUnlockedArea", campType, fmt::format(", {}", areaID));
    return false;
}

// The event branch does not go through SideCamp and needs an event record to be loaded.
// SUB_CREATURE gets null without a log entry, so callers must be ready for null even when nothing
// was reported.
std::shared_ptr<SCreatureData> DataManager::AllocCampCreatureData(eCampType campType, const CreatureSpec& spec) {
    if (campType == eCampType::MAIN) {
        auto data = std::make_shared<SCreatureData>(spec);
        AddObj(data);
        return data;
    }
    if (campType == eCampType::EVENT) return CurUserEventData()->AllocCampCreatureData(spec);
    if (campType != eCampType::SUB_CREATURE) LogUnknownCamp("AllocCampCreatureData", campType);
    return nullptr;
}

// Follows AllocCampCreatureData: the event record must be loaded, and for SUB_CREATURE the call
// quietly does nothing.
void DataManager::RemoveCampCreatureData(eCampType campType, std::shared_ptr<SCreatureData> data) {
    if (campType == eCampType::MAIN) return RemoveObj(std::move(data));
    if (campType == eCampType::EVENT) return CurUserEventData()->RemoveCampCreatureData(data);
    if (campType != eCampType::SUB_CREATURE) LogUnknownCamp("RemoveCampCreatureData", campType);
}

// The casts are tried from top to bottom and the first match wins, so a type that derives from
// another must be tested before it. The id stays 0 for floating records and relics, which keeps
// them out of _specification.
void DataManager::AddObj(std::shared_ptr<SerializeDataBase> data) {
    int id = 0;
    if (const auto floating = std::dynamic_pointer_cast<SFloatingData>(data)) {
        _floatingData->Add(floating);
    } else if (const auto relic = std::dynamic_pointer_cast<SRelicData>(data)) {
        _creatureData->AddRelic(relic);
    } else if (const auto creature = std::dynamic_pointer_cast<SCreatureData>(data)) {
        id = creature->CreatureID;
        _creatureData->Add(creature);
    } else if (const auto object = std::dynamic_pointer_cast<SCampObjectData>(data)) {
        id = object->ObjectID;
        _campObjectData->Add(object);
    } else {
        SRLog::LogError("AddObj => not impl data");
    }
    // An id of zero or less marks a record that is not to be counted.
    if (id > 0) _specification->Add(id);
}

// Undoes AddObj: a creature with id 12 leaves _creatureData, and 12 is then taken out of
// _specification. A null pointer matches none of the casts, so it ends in the error log and
// changes nothing.
void DataManager::RemoveObj(std::shared_ptr<SerializeDataBase> data) {
    // The id is read first, because removing a record clears it.
    int id = 0;
    if (const auto floating = std::dynamic_pointer_cast<SFloatingData>(data)) {
        _floatingData->Remove(floating);
    } else if (const auto creature = std::dynamic_pointer_cast<SCreatureData>(data)) {
        id = creature->CreatureID;
        _creatureData->Remove(creature);
    } else if (const auto object = std::dynamic_pointer_cast<SCampObjectData>(data)) {
        id = object->ObjectID;
        _campObjectData->Remove(object);
    } else {
        SRLog::LogError("RemoveObj => not impl data");
    }
    // Uses the same limit as AddObj, so an id that was never counted is not taken out either.
    if (id > 0) _specification->Remove(id);
}

// Drops the event camp's floating records and, if there were some, moves the main camp's to the
// front. Both groups keep their inner order: event, sub creature, main A, event, main B becomes
// main A, main B, sub creature. A list without event records keeps its order.
void DataManager::ClearEventFloatingObjs() {
    RecordList<SFloatingData>& records = _floatingData->Datas;
    const auto isOver = [](eCampType camp) { return [camp](const auto& record) { return record->CampType == camp; }; };
    if (std::erase_if(records, isOver(eCampType::EVENT)) > 0) {
        std::ranges::stable_partition(records, isOver(eCampType::MAIN));
    }
}

// A missing behaviour container or island record counts as not passed.
bool DataManager::HasPassedInventoryIntroduction() const {
    const auto& behaviour = UserBehaviourData();
    return behaviour && behaviour->InventoryIsland && behaviour->InventoryIsland->CheckTutorial;
}

// The system container and its pass must be loaded, as neither is tested here; WeeklyPassUid has
// the same precondition.
int DataManager::DiamondPassUid() const {
    return SystemContentsUserData()->diamondPass->uid;
}

int DataManager::WeeklyPassUid() const {
    return SystemContentsUserData()->weeklyPass->uid;
}

bool DataManager::IsAlreadyDiscoverd(int objectID) const {
    return UserExperienceData()->IsAlreadyDiscoverd(objectID);
}

int DataManager::InAppPurchaseTier() const {
    return InappPurchaseData()->GetTier();
}

// An empty result means there is no event record, which differs from a record whose UID is 0.
std::optional<int> DataManager::SavedEventUID() const {
    const auto saved = CurUserEventData();
    return saved ? std::optional(saved->EventUID) : std::nullopt;
}

std::optional<int> DataManager::SavedEventSkinUID() const {
    const auto saved = CurUserEventData();
    return saved ? std::optional(saved->EventSkinUID) : std::nullopt;
}
