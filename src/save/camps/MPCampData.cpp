/*
 * Keeps the main camp's cells, mission records and unlocked areas in three lists, and sets up the
 * ground of a new player. Clear empties the lists and then runs the new-player steps, which append
 * the layout's fixed cells. Missions are looked up by level in list order, so with repeated levels
 * the earlier record wins.
 */
#include "save/camps/MPCampData.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Format.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/CampSpec.h"
#include "save/RecordAnalytics.h"
#include "save/containers/StorageKeys.h"

namespace {

constexpr int StartingIslandCells = 25;
constexpr int FirstSpecialAreaID = 9000;

}  // namespace

std::string CampMissionData::ToString() const {
    return fmt::format("UID : {}, isBonusMission : {}", uid, Text::ToString(_isBonusMission));
}

// The lists start empty; the fixed cells come with a later SetNewUserData or Clear.
MPCampData::MPCampData() : ContainerBase(StorageKeys::USER_CAMP_DATA_FILENAME) {}

void MPCampData::Clear() {
    listCells.clear();
    _listMissionData.clear();
    _listUserUnlockAreas.clear();
    // Has to follow the clearing, because it appends to listCells and would otherwise add a second
    // set of fixed cells.
    SetNewUserData();
}

void MPCampData::SetNewUserData() {
    if (RecordAnalytics* analytics = ServiceSlot<RecordAnalytics>::Get())
        analytics->StartingIsland(StartingIslandCells);
    SetIteration8TesT();
}

void MPCampData::SetIteration8TesT() {
    const SpecManager* specs = Global::Find<SpecManager>();
    const auto layout = specs ? specs->CampSpec() : nullptr;
    if (!layout) return SRLog::LogError("The main camp has no layout to take its fixed cells from");

    const auto addDisabled = [this](const std::vector<LandData>& lands, bool isDummy) {
        // Each fixed cell is disabled and needs no healing; only the dummy flag differs between
        // the lists.
        for (const LandData& land : lands) listCells.push_back(land.GetCampCellData(false, 0, true, isDummy));
    };
    addDisabled(layout->DisabledCells, false);
    addDisabled(layout->DummyCells, true);
    addDisabled(layout->MissionAreaCells, false);
}

std::shared_ptr<CampCellData> MPCampData::AllocCampCellData() {
    return RecordLists::AppendNew(listCells);
}

void MPCampData::DeallocCell(const std::shared_ptr<CampCellData>& data) {
    RecordLists::RemoveFirst(listCells, data);
}

int MPCampData::GetUnlockCellCount() const {
    // Clouds and deactivation are not tested, so cells under either still count.
    const auto isUnlocked = [](const auto& cell) {
        return !cell->IsMissionCell() && !cell->IsDisabled() && !cell->IsRequiredHeal();
    };
    return static_cast<int>(std::ranges::count_if(listCells, isUnlocked));
}

std::shared_ptr<CampMissionData> MPCampData::AllocMissionData(int uid, bool isBonusMission, bool isAuto) {
    return RecordLists::AppendNew(_listMissionData, uid, isBonusMission, isAuto);
}

void MPCampData::DeallocMissionData(const std::shared_ptr<CampMissionData>& data) {
    RecordLists::RemoveFirst(_listMissionData, data);
}

void MPCampData::ClearAllMissionData() {
    // Only the number of records decides: two are both dropped, while one stays whatever its
    // mission.
    if (_listMissionData.size() > 1) _listMissionData.clear();
}

std::shared_ptr<CampMissionData> MPCampData::GetMissionData(int level) const {
    return RecordLists::FindFirst(_listMissionData, [level](const auto& mission) { return mission.uid == level; });
}

std::shared_ptr<CampMissionData> MPCampData::GetAutoMissionData(int level) const {
    // Passes over a record of the same level that was not generated, which GetMissionData could
    // return.
    return RecordLists::FindFirst(_listMissionData,
                                  [level](const auto& mission) { return mission._isAuto && mission.uid == level; });
}

int MPCampData::GetUnLockAreaId() const {
    int last = -1;
    for (const auto& area : _listUserUnlockAreas) {
        // Takes the last in list order, not the highest: areas 5, 3, 9001 give 3.
        if (area->areaid < FirstSpecialAreaID) last = area->areaid;
    }
    return last;
}

bool MPCampData::IsAreaUnlocked(int areaid) const {
    return RecordLists::Contains(_listUserUnlockAreas, areaid, &CampUserUnlockAreaData::areaid);
}

void MPCampData::AddUnlockAreaData(int areaid) {
    // Added before the event, so that listeners already find the area unlocked.
    RecordLists::AppendNew(_listUserUnlockAreas, areaid);
    EventManager::TriggerSimpleEvent(SimpleEventType::AREA_UNLOCKED);
}
