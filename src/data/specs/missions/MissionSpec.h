#pragma once

#include <vector>

#include "base/Geometry.h"

struct Raw_BonusMissionData;
struct Raw_MissionData;

/// The values of a mission cell's energy that are no amount of healing.
namespace MissionEnergy {

inline constexpr int NoCell = -999;
inline constexpr int CompletelyDead = -1;

}  // namespace MissionEnergy

/// A cell of a designed mission, and what lies on it at the start.
struct MissionCellSpec {
    static MissionCellSpec Parse(const Raw_MissionData& raw);
    static MissionCellSpec Parse(const Raw_BonusMissionData& raw);

    /// Only the cells of bonus missions have one.
    int CellID = 0;
    /// On the board: the island's origin is included.
    Vec2Int Coordinate{0};
    /// The healing needed, or a `MissionEnergy`.
    int Energy = 0;
    int ObjectID = 0;
    int CoveredBy = 0;
    /// The step at which its cloud lifts; 0 for no cloud.
    int UnlockSequence = 0;
    int FixedQuestID = 0;
    int FixedChestContentsID = 0;
};

/// A designed layout of the mission island.
struct MissionSpec {
    int MissionID = 0;
    std::vector<MissionCellSpec> MissionCells;
    bool IsBonusMission = false;
};

/// A mission whose cells come out from under clouds, step by step.
struct BonusMissionSpec : MissionSpec {
    BonusMissionSpec() { IsBonusMission = true; }
};
