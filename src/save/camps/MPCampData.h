#pragma once

#include <memory>
#include <string>

#include "save/camps/CampCellData.h"
#include "save/containers/ContainerBase.h"

struct CampUserDataContainer;

/// A mission island in progress.
struct CampMissionData {
    CampMissionData() = default;
    CampMissionData(int level, bool isBonusMission, bool isAuto)
        : uid(level), _isBonusMission(isBonusMission), _isAuto(isAuto) {}

    void TEMP_SET_ISBONUSLEVEL() { _isBonusMission = true; }
    std::string ToString() const;

    /// The mission level, or the bonus mission level.
    int uid = 0;
    bool _isBonusMission = false;
    /// Generated from a level template.
    bool _isAuto = false;
    int templateID = 0;
    int rotateAngel = 0;
    std::string flipType;
    int totalHealAmount = 0;

    CODEC_FIELDS(uid, _isBonusMission, _isAuto, templateID, rotateAngel, flipType, totalHealAmount)
};

/// The main camp's ground: its cells, mission islands and unlocked areas. Nothing is checked for repeats.
struct MPCampData : ContainerBase, Cloneable<MPCampData> {
    MPCampData();

    /// Leaves the fixed cells of a new player's camp.
    void Clear() override;
    void SetNewUserData();
    /// Appends the layout's cells that are never playable.
    void SetIteration8TesT();
    void CopyOldToNew(const CampUserDataContainer& old);

    std::shared_ptr<CampCellData> AllocCampCellData();
    void DeallocCell(const std::shared_ptr<CampCellData>& data);
    /// The healthy, playable cells off the mission island.
    int GetUnlockCellCount() const;

    std::shared_ptr<CampMissionData> AllocMissionData(int uid, bool isBonusMission, bool isAuto);
    void DeallocMissionData(const std::shared_ptr<CampMissionData>& data);
    /// A single record stays.
    void ClearAllMissionData();
    std::shared_ptr<CampMissionData> GetMissionData(int level) const;
    std::shared_ptr<CampMissionData> GetAutoMissionData(int level) const;

    int GetUnlockAreaCount() const { return static_cast<int>(_listUserUnlockAreas.size()); }
    /// The ordinary area that was unlocked last, or -1.
    int GetUnLockAreaId() const;
    bool IsAreaUnlocked(int areaid) const;
    void AddUnlockAreaData(int areaid);

    RecordList<CampCellData> listCells;
    RecordList<CampMissionData> _listMissionData;
    RecordList<CampUserUnlockAreaData> _listUserUnlockAreas;

    CODEC_FIELDS(listCells, _listMissionData, _listUserUnlockAreas)
};
