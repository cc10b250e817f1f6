#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "data/specs/SpecTable.h"
#include "data/specs/camps/CampGridSize.h"
#include "data/specs/camps/LandData.h"
#include "data/specs/camps/PremiumAreaData.h"

struct RawMainCampDataContainer;

/// The layout of the main camp: its areas, and the cells and corners of its three small islands.
class CampSpec : public CampGridSize {
public:
    /// The corner of an island that the layout does not have.
    static constexpr Vec2Int NoIsland{std::numeric_limits<int>::max()};

    /// Also moves the board's mission-island origin to where the layout has that island.
    void ParseData(const RawMainCampDataContainer& table);

    /// Both add an empty area for an unknown id.
    std::shared_ptr<AreaData> GetAreaData(int areaid);
    std::shared_ptr<PremiumAreaData> GetPremiumAreaData(int areaid);
    bool IsPremiumArea(int posX, int posY) const;
    /// Gives back the widgets of every area.
    void ReleaseAreaData();

    Vec2Int GetTreasureIslandAreaCoord() const { return CoordTreasureIslandArea; }
    Vec2Int GetInventoryIslandAreaCoord() const { return CoordInventoryIslandArea; }

    SpecList<AreaData> Areas;
    SpecList<PremiumAreaData> PremiumAreas;
    std::vector<LandData> MissionAreaCells;
    std::vector<LandData> DisabledCells;
    /// The treasure island.
    std::vector<LandData> DummyCells;
    /// The inventory island, if the player had passed its introduction at the build; until then it is an area.
    std::vector<LandData> FetchCells;
    Vec2Int CoordMissionIslandArea = NoIsland;
    Vec2Int CoordTreasureIslandArea = NoIsland;
    Vec2Int CoordInventoryIslandArea = NoIsland;

private:
    void AddLand(const Raw_LandData& row);
    void AddMissionIslandCell(const LandData& land);
    void AddInventoryIslandCell(const Raw_LandData& row);
};
