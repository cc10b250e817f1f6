#pragma once

#include <memory>
#include <vector>

#include "save/camps/CampCellData.h"
#include "save/containers/ContainerBase.h"
#include "save/objects/SCampObjectData.h"

/// The board of a camp other than the main one: what the event camp and the creature camp save alike.
struct SideCampData : SerializeDataBase {
    void Clear() override;

    std::shared_ptr<CampCellData> AllocCampCellData();
    void DeallocCampCell(const std::shared_ptr<CampCellData>& data);

    /// Does not check for a repeat.
    virtual void AddUnlockAreaData(int areaID);
    bool IsAreaUnlocked(int areaID) const;
    virtual void AddGoalAreaActivated(int areaID);
    bool IsGoalAreaActivated(int areaID) const;

    std::shared_ptr<SCampObjectData> AllocCampObjectData(ObjectSpec& spec);
    void AddCampObjectData(std::shared_ptr<SCampObjectData> data);
    /// Unlike the main camp, leaves the record as it is.
    void RemoveCampObjectData(const std::shared_ptr<SCampObjectData>& data);

    RecordList<CampCellData> Cells;
    RecordList<CampUserUnlockAreaData> UserUnlockAreas;
    RecordList<SCampObjectData> Objects;
    std::vector<int> UserGoalAreasActivated;
};
