#pragma once

#include <string>

#include "base/codec/Fields.h"
#include "core/config/GameConst.h"

/// One cell of a camp's ground. The board's cell holds this record and writes straight into it.
struct CampCellData {
    CampCellData() = default;
    CampCellData(int areaSeq, int posX, int posY, bool needsHeal, int requiredHeal, bool disabled, bool dummy);

    bool IsCloudedCell() const { return CloudUnlockSequence > 0; }
    std::string ToString() const;

    /// On a mission island, the mission level or the level template's id.
    int areaid = 0;
    /// A mission cell's id within its mission.
    int CellID = 0;
    int x = 0;
    int y = 0;
    /// Not playable land.
    bool isdisabled = false;
    /// Under the cloud of a goal or premium area that is not activated yet.
    bool isDeactivated = false;
    bool isdummy = false;
    /// Dead land.
    bool isRequiredHeal = false;
    int intRequiredHeal = 0;
    int intCurrentHeal = 0;
    bool isMissionCell = false;
    /// Part of the mission island in progress, bonus mission or not.
    bool IsBonusMissionCell = false;
    /// The order in which the cloud over the cell lifts; 0 for no cloud.
    int CloudUnlockSequence = 0;
    std::string CellPaint = GameConst::CREATURE_GRID_DEFAULT_COLOR;
    int CellDecoLV = 0;
    bool IsDioramaClearCell = false;

    CODEC_FIELDS(areaid, CellID, x, y, isdisabled, isDeactivated, isdummy, isRequiredHeal, intRequiredHeal,
                 intCurrentHeal, isMissionCell, IsBonusMissionCell, CloudUnlockSequence, CellPaint, CellDecoLV,
                 IsDioramaClearCell)
};

/// An area that the player has unlocked.
struct CampUserUnlockAreaData {
    CampUserUnlockAreaData() = default;
    explicit CampUserUnlockAreaData(int id) : areaid(id) {}

    int areaid = 0;

    CODEC_FIELDS(areaid)
};
