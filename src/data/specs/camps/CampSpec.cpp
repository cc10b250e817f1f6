/*
 * Sorts the main camp's land rows by area number into ordinary areas, premium areas, islands and
 * disabled cells. The land rows come first and create the areas; the unlock rows then fill in what
 * each one costs. Areas are made on demand by the getters, so asking for an unknown id changes the
 * lists.
 */
#include "data/specs/camps/CampSpec.h"

#include "core/config/GameConst.h"
#include "data/raw/RawContainers.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/PlayerRecordFacts.h"
#include "data/specs/camps/AreaLists.h"

namespace {

constexpr int MissionIslandSeq = 9000;
constexpr int FirstPremiumSeq = 10001;
constexpr int LastPremiumSeq = 10003;
constexpr int TreasureIslandSeq = 11111;

/// A cell that is lower in either direction becomes the corner, so the corner is always a cell of the island.
void LowerCorner(Vec2Int& corner, Vec2Int cell) {
    // The first cell always replaces NoIsland, whose coordinates are the largest int. From the
    // corner (5, 2), the cell (3, 7) becomes the corner because its x is lower.
    if (cell.x < corner.x || cell.y < corner.y) corner = cell;
}

bool HasPassedInventoryIntroduction() {
    return ServiceSlot<PlayerRecordFacts>::Require().HasPassedInventoryIntroduction();
}

}  // namespace

void CampSpec::ParseData(const RawMainCampDataContainer& table) {
    for (const Raw_LandData& row : table.listLand) AddLand(row);

    for (const Raw_LandUnlockData& row : table.listLandUnlock) {
        // An unlock row whose number has no ordinary area yet adds one without cells, which shows
        // no widgets.
        const auto area = GetAreaData(row.areaSeq);
        area->Unlockrequirment = row.requiredPower;
        area->SnowflakeCount = row.countSnowflakes;
    }
}

void CampSpec::AddLand(const Raw_LandData& row) {
    // Comes before the sorting, so island and disabled cells count towards the grid size too.
    GrowToHold(row);
    const LandData land = LandData::From(row);
    if (row.areaSeq == MissionIslandSeq) {
        AddMissionIslandCell(land);
    } else if (row.areaSeq == DisabledAreaSeq) {
        DisabledCells.push_back(land);
    } else if (row.areaSeq >= FirstPremiumSeq && row.areaSeq <= LastPremiumSeq) {
        GetPremiumAreaData(row.areaSeq)->AddCell(row);
    } else if (row.areaSeq == TreasureIslandSeq) {
        DummyCells.push_back(land);
        LowerCorner(CoordTreasureIslandArea, land.Pos);
    } else if (row.areaSeq == GameConst::INVENTORY_ISLAND_AREA_ID) {
        AddInventoryIslandCell(row);
    } else {
        GetAreaData(row.areaSeq)->AddCell(row);
    }
}

void CampSpec::AddMissionIslandCell(const LandData& land) {
    MissionAreaCells.push_back(land);
    LowerCorner(CoordMissionIslandArea, land.Pos);
    // Written again for each cell, so the last write holds the final corner. A layout without
    // mission cells leaves the configured origin as it was.
    CampEngineConfig::MISSION_ISLAND_ORIGIN_X = CoordMissionIslandArea.x;
    CampEngineConfig::MISSION_ISLAND_ORIGIN_Y = CoordMissionIslandArea.y;
}

void CampSpec::AddInventoryIslandCell(const Raw_LandData& row) {
    const LandData land = LandData::From(row);
    // Takes the minimum of x and y separately, so the corner need not be a cell: (5, 2) and (3, 7)
    // give (3, 2). It is kept up to date whichever list the cell goes to.
    CoordInventoryIslandArea = glm::min(CoordInventoryIslandArea, land.Pos);
    // Asked while the table is parsed, so PlayerRecordFacts must be provided before ParseData, and
    // progress made afterwards does not move the cells.
    if (HasPassedInventoryIntroduction()) {
        FetchCells.push_back(land);
    } else {
        GetAreaData(row.areaSeq)->AddCell(row);
    }
}

std::shared_ptr<AreaData> CampSpec::GetAreaData(int areaid) {
    return AreaLists::FindOrAdd(Areas, areaid);
}

std::shared_ptr<PremiumAreaData> CampSpec::GetPremiumAreaData(int areaid) {
    return AreaLists::FindOrAdd(PremiumAreas, areaid);
}

bool CampSpec::IsPremiumArea(int posX, int posY) const {
    return AreaLists::HasCellAt(PremiumAreas, {posX, posY});
}

void CampSpec::ReleaseAreaData() {
    for (const auto& area : Areas) area->Release();
    for (const auto& area : PremiumAreas) area->Release();
}
