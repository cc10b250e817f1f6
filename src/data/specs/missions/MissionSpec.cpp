/*
 * Converts raw mission rows into cells, moving their island coordinates onto the board.
 */
#include "data/specs/missions/MissionSpec.h"

#include "data/raw/LandRows.h"
#include "data/specs/CampEngineConfig.h"

namespace {

// A template because the two row types are separate but name these fields alike. CellID and
// UnlockSequence keep their default of 0 unless the caller sets them.
template <typename Row>
MissionCellSpec ParseCommonFields(const Row& raw) {
    return {.Coordinate = CampEngineConfig::MissionIslandOrigin() + Vec2Int(raw.x, raw.y),
            .Energy = raw.energy,
            .ObjectID = raw.objectID,
            .CoveredBy = raw.isCoveredBy,
            .FixedQuestID = raw.fixedQuestID,
            .FixedChestContentsID = raw.fixedChestContentsID};
}

}  // namespace

MissionCellSpec MissionCellSpec::Parse(const Raw_MissionData& raw) {
    return ParseCommonFields(raw);
}

MissionCellSpec MissionCellSpec::Parse(const Raw_BonusMissionData& raw) {
    MissionCellSpec cell = ParseCommonFields(raw);
    cell.CellID = raw.id;
    cell.UnlockSequence = raw.unlockSequence;
    return cell;
}
