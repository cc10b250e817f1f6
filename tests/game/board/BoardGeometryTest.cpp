/*
 * Checks the board's coordinate helpers against the camp that is current once the lobby has been
 * driven up. Expected values are mostly built from the camp's own width and height, so the border
 * cases follow its size. Some cases use fixed cells such as (3, 3) and need a camp that holds
 * them.
 */
#include <gtest/gtest.h>

#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "data/specs/CampEngineConfig.h"
#include "support/PlayTest.h"

namespace {

/// The shared rules of rectangles, neighbours and positions, on the main camp of a new player.
class BoardGeometryTest : public PlayTest {
protected:
    void SetUp() override { Drive("lobby"); }

    // The looked-up pointer is dereferenced unchecked, so pass only coordinates inside the camp.
    static CampCell& Cell(int x, int y) { return *CampEngine::GetCampCell(x, y); }
};

}  // namespace

TEST_F(BoardGeometryTest, IndexesAndBoundsAreThoseOfTheCurrentCamp) {
    const int width = CampEngine::CampWidth();
    const int height = CampEngine::CampHeight();
    ASSERT_GT(width, 3);
    ASSERT_GT(height, 3);
    EXPECT_EQ(Utils::PositionToIndex(2, 1, width), 2 + width);
    // An x outside the row gives -1 instead of running into a neighbouring row: x = width on row 0
    // would otherwise share its index with (0, 1).
    EXPECT_EQ(Utils::PositionToIndex(-1, 0, width), -1);
    EXPECT_EQ(Utils::PositionToIndex(width, 0, width), -1);
    EXPECT_TRUE(Utils::IsInBoundary(width - 1, height - 1));
    EXPECT_FALSE(Utils::IsInBoundary(0, height));
}

TEST_F(BoardGeometryTest, NeighboursAndFootprintsStopAtTheBorders) {
    const int width = CampEngine::CampWidth();
    EXPECT_EQ(Utils::GetNearCells(Cell(0, 0)).size(), 2u);
    const std::vector<CampCell*> sides = Utils::GetNearCells(Cell(3, 3));
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_EQ(sides[0]->Pos(), Vec2Int(2, 3));
    EXPECT_EQ(sides[1]->Pos(), Vec2Int(4, 3));
    EXPECT_EQ(sides[2]->Pos(), Vec2Int(3, 4));
    EXPECT_EQ(sides[3]->Pos(), Vec2Int(3, 2));

    CampCell& edge = Cell(width - 1, 2);
    // From the last column a 2 by 1 footprint needs x = width, which is outside. The plain call
    // returns the one cell that exists, the Try call nothing unless the whole footprint fits.
    EXPECT_EQ(Utils::GetCellsWithSize(edge, {2, 1}).size(), 1u);
    EXPECT_TRUE(Utils::TryGetCellsWithSize(edge, {2, 1}).empty());
    const std::vector<CampCell*> square = Utils::TryGetCellsWithSize(Cell(1, 1), {2, 2});
    ASSERT_EQ(square.size(), 4u);
    EXPECT_EQ(square[1]->Pos(), Vec2Int(1, 2)) << "column by column";
}

TEST_F(BoardGeometryTest, APointIsOverLandOnlyWhereATileShows) {
    const Vec3 farLeft(-5000, 300, 0);
    // The nearest-cell lookup clamps to the camp, so it gives a cell even for a point far off it;
    // only the second call tells whether land is there.
    EXPECT_EQ(Utils::ConvertWorldPositionToNearlistCampCellCoordinate(farLeft).x, 0);
    EXPECT_FALSE(Utils::TryGetIsUnderCampCell(farLeft));

    const Vec2Int last(CampEngine::CampWidth() - 1, CampEngine::CampHeight() - 1);
    const Vec3 beyond = CampEngine::CellPositionToWorldPosition(last + Vec2Int(40, 40));
    EXPECT_EQ(Utils::ConvertWorldPositionToNearlistCampCellCoordinate(beyond), last);
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        // The middle of the cell keeps the round trip to a cell position away from the borders
        // between cells.
        const Vec3 middle = cell->DisplayPos() + Vec3(CampEngine::CellMiddle, 0);
        ASSERT_EQ(CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(middle)), cell);
        ASSERT_EQ(Utils::TryGetIsUnderCampCell(middle), cell->IsActiveGrid()) << cell->PosX() << "," << cell->PosY();
    }
}

TEST_F(BoardGeometryTest, RunningNumbersGoRoundGrowingSquares) {
    // Numbers start at 1, and the first n * n of them fill an n by n square: 1 to 4 cover 2 by 2,
    // then 5 to 9 add column x = 2 upwards and row y = 2 back to x = 0.
    const Vec2Int expected[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
    for (int number = 1; number <= 9; ++number) {
        const CampCell* cell = Utils::GetCampCellBySizeUID(number);
        ASSERT_TRUE(cell) << number;
        EXPECT_EQ(cell->Pos(), expected[number - 1]) << number;
    }
}

TEST_F(BoardGeometryTest, TheMissionIslandIsTheLayoutsBlock) {
    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    EXPECT_TRUE(Utils::IsOnMissionIsland(Cell(origin.x, origin.y)));
    // The block is 10 by 10 cells from its origin, so offset 9 is the last inside and 10 the first
    // outside.
    EXPECT_TRUE(Utils::IsOnMissionIsland(Cell(origin.x + 9, origin.y + 9)));
    EXPECT_FALSE(Utils::IsOnMissionIsland(Cell(origin.x + 10, origin.y)));
    EXPECT_FALSE(Utils::IsOnMissionIsland(Cell(origin.x, origin.y - 1)));
}
