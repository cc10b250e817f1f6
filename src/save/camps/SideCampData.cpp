/*
 * Edits the lists of a side camp's board through the RecordLists helpers, which hold the rules on
 * repeats and on removal by identity.
 */
#include "save/camps/SideCampData.h"

void SideCampData::Clear() {
    Cells.clear();
    UserUnlockAreas.clear();
    Objects.clear();
    UserGoalAreasActivated.clear();
}

std::shared_ptr<CampCellData> SideCampData::AllocCampCellData() {
    // The list and the caller share the new record, so whatever the caller fills in is saved with
    // the board.
    return RecordLists::AppendNew(Cells);
}

void SideCampData::DeallocCampCell(const std::shared_ptr<CampCellData>& data) {
    RecordLists::RemoveFirst(Cells, data);
}

void SideCampData::AddUnlockAreaData(int areaID) {
    RecordLists::AppendNew(UserUnlockAreas, areaID);
}

bool SideCampData::IsAreaUnlocked(int areaID) const {
    return RecordLists::Contains(UserUnlockAreas, areaID, &CampUserUnlockAreaData::areaid);
}

void SideCampData::AddGoalAreaActivated(int areaID) {
    // A repeated activation changes nothing, unlike a repeated unlock.
    RecordLists::AppendOnce(UserGoalAreasActivated, areaID);
}

bool SideCampData::IsGoalAreaActivated(int areaID) const {
    return RecordLists::Contains(UserGoalAreasActivated, areaID);
}

std::shared_ptr<SCampObjectData> SideCampData::AllocCampObjectData(ObjectSpec& spec) {
    return RecordLists::AppendNew(Objects, spec);
}

void SideCampData::AddCampObjectData(std::shared_ptr<SCampObjectData> data) {
    // Dropping null here keeps the list free of it, which the searches that dereference every
    // record depend on.
    if (data) Objects.push_back(std::move(data));
}

void SideCampData::RemoveCampObjectData(const std::shared_ptr<SCampObjectData>& data) {
    RecordLists::RemoveFirst(Objects, data);
}
