/*
 * Checks how a camp's grid stores cells, takes records and answers searches for free land. Most
 * tests work on a small grid of 6 by 5 cells that starts without open land: a test opens the cells
 * it needs by giving them records, then asks the camp for a cell and compares positions. Searches
 * hand back a pointer that is null when nothing suits, and equal distances are settled by row
 * order, so the expected positions depend on both.
 */
#include <gtest/gtest.h>

#include "board/engine/BoardGeometry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "data/specs/objects/ObjectKinds.h"
#include "support/BoardTest.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"

namespace {

using GridTest = BoardTest;
/// The grid of its own beside a running main camp, whose factory makes objects from the shipped design data.
using BesideABoardGridTest = MainCampTest;

// Turns a null result into (-99, -99), a place outside the grid, so a search that finds nothing
// fails the comparison with a readable position rather than crashing the test.
Vec2Int At(const CampCell* cell) {
    return cell ? cell->Pos() : Vec2Int(-99);
}

}  // namespace

TEST_F(GridTest, IsBuiltRowByRowWithEachCellInItsPlace) {
    // Six columns by five rows. An assertion that ends the test here keeps the index below within
    // the list: cell 7 is 1 * 6 + 1, so column 1 of row 1.
    ASSERT_EQ(camp.Cells().size(), 30u);
    EXPECT_EQ(camp.Cells()[7]->Pos(), Vec2Int(1, 1));
    const CampCell& last = *camp.Cells().back();
    EXPECT_EQ(last.Pos(), Vec2Int(5, 4));
    EXPECT_EQ(last.DisplayPos(), CampEngine::CellPositionToWorldPosition(5, 4));
    EXPECT_EQ(camp.GetCell(6, 0), nullptr);
    EXPECT_EQ(camp.GetCell(0, -1), nullptr);
    // A place outside the grid counts as not empty, so a caller need not check the bounds before
    // it asks.
    EXPECT_FALSE(camp.IsCellEmpty(-1, 0));
}

TEST_F(GridTest, ARecordGoesToItsCellOnceAndOnlyInsideTheGrid) {
    auto outside = std::make_shared<CampCellData>();
    outside->SetPosition(9, 0);
    EXPECT_FALSE(camp.SetUserCell(outside));

    CampCell& cell = Open(2, 3);
    EXPECT_TRUE(cell.Celldata());
    EXPECT_TRUE(cell.IsEmptyAndActive());
    // A second record takes the place of the first.
    auto again = std::make_shared<CampCellData>();
    again->SetPosition(2, 3);
    again->SetRequiredHeal(true);
    // False here does not mean refused: the new record is in place, as the next two checks show.
    // The result alone can't tell a replaced record from one outside the grid.
    EXPECT_FALSE(camp.SetUserCell(again));
    EXPECT_EQ(cell.Celldata(), again);
    EXPECT_TRUE(cell.IsRequiredHeal());
}

TEST_F(GridTest, NearestSearchesPreferTheEarlierCellOnATie) {
    OpenAll();
    const CampCell& origin = *camp.GetCell(2, 2);
    // (2, 1), (1, 2), (3, 2) and (2, 3) are all one step away; (2, 1) comes first in the rows.
    EXPECT_EQ(At(camp.FindNearestEmptyCellFromOrigin(&origin)), Vec2Int(2, 1));
    // The searches by size count the origin itself, at distance 0, while the plain nearest search
    // above passes over it.
    EXPECT_EQ(At(camp.FindNearlistEmptyCellWithSize(&origin, {1, 1}, false)), Vec2Int(2, 2));
    EXPECT_EQ(At(camp.TryGetNearlistEmptyCellWithSize(&origin, {1, 1})), Vec2Int(2, 2));
    // Without the cells that the origin would hide behind, the nearest lies a row up.
    EXPECT_EQ(At(camp.TryGetNearlistEmptyCellWithSize(&origin, {1, 1}, false, true)), Vec2Int(2, 3));
}

TEST_F(GridTest, TheCentreSearchNeverGivesTheCornerItself) {
    OpenAll();
    EXPECT_EQ(At(camp.FindCenterEmptyCell()), Vec2Int(1, 0));
    EXPECT_EQ(At(camp.FindNearestEmptyCellFromOrigin(nullptr)), Vec2Int(1, 0));
}

TEST_F(GridTest, FreeAndEmptyAndActiveDifferOnTheInventoryIsland) {
    // The one open cell of the grid, so the count of 1 below can come from nowhere else.
    CampCell& inventory = Open(0, 0, [](CampCellData& record) { record.SetAreaid(InventoryIslandArea); });
    EXPECT_TRUE(CampBase::IsCellEmpty(inventory));
    EXPECT_FALSE(inventory.IsEmptyAndActive());
    EXPECT_EQ(camp.GetEmptyCell(0, 0), nullptr);
    EXPECT_EQ(camp.GetEmptyCellCount(), 1);
    EXPECT_TRUE(camp.FindAllEmptyCells().empty());
}

TEST_F(GridTest, AFootprintFitsOnlyOnOpenCellsInsideTheGrid) {
    OpenAll();
    CampCell& dead = *camp.GetCell(1, 1);
    dead.Celldata()->SetRequiredHeal(true);
    // The cell takes over the changed need for heal from its record here.
    dead.ApplyData();
    const CampCell& corner = *camp.GetCell(4, 3);
    // A footprint grows right and up from its cell: 2 by 2 from (4, 3) covers columns 4 and 5 and
    // rows 3 and 4, the last of each.
    EXPECT_TRUE(camp.CheckSizeFit(corner, {2, 2}, false));
    EXPECT_FALSE(camp.CheckSizeFit(corner, {3, 1}, false)) << "reaches past the right edge";
    EXPECT_FALSE(camp.CheckSizeFit(corner, {1, 3}, false)) << "reaches past the top";
    EXPECT_FALSE(camp.CheckSizeFit(*camp.GetCell(0, 0), {2, 2}, false)) << "covers dead land";
    EXPECT_TRUE(camp.CheckSizeFit(*camp.GetCell(3, 1), {0, 2}, false)) << "an empty footprint fits anywhere";

    // Starts at (0, 0) and (1, 0) would cover the dead cell (1, 1); from (2, 0) the footprint
    // takes columns 2 to 4 and is clear of it.
    const CellList fits = camp.TryGetAllEmptyCellListWithSize({3, 3}, false);
    ASSERT_FALSE(fits.empty());
    EXPECT_EQ(fits.front()->Pos(), Vec2Int(2, 0));
}

TEST_F(GridTest, ASideSearchLooksAtTheFourNeighboursOnly) {
    Open(1, 2);
    Open(4, 4);
    const CampCell& origin = Open(2, 2);
    EXPECT_EQ(At(camp.FindSideEmptyCellWithSize(&origin, {1, 1}, false)), Vec2Int(1, 2));
    EXPECT_EQ(camp.FindSideEmptyCellWithSize(&origin, {1, 2}, false), nullptr) << "(1, 3) is not open";
    // With no open neighbour, the nearest free cell; (2, 2) and (4, 4) are as near, and (2, 2) comes first.
    EXPECT_EQ(At(camp.FindPushableEmptyCell(camp.GetCell(4, 2), {1, 1}, false)), Vec2Int(2, 2));
}

TEST_F(GridTest, FarCellsAreBeyondTheNearestSearch) {
    TestCamp wide(102, 1);
    // Just the two ends are opened, so the sole candidate besides the origin lies 101 cells away,
    // a squared distance of 10201.
    for (const int x : {0, 101}) {
        auto record = std::make_shared<CampCellData>();
        record->SetPosition(x, 0);
        wide.SetUserCell(record);
    }
    // A squared distance of 10000 is past the search's bound, whatever the caller allows.
    EXPECT_EQ(wide.FindNearestEmptyCellFromOrigin(wide.GetCell(0, 0), 0, 99999), nullptr);
    EXPECT_EQ(At(wide.FindNearlistEmptyCellWithSize(wide.GetCell(0, 0), {1, 1}, false)), Vec2Int(0, 0));
}

TEST_F(BesideABoardGridTest, AHarvestIsDroppedOnlyWhereItCanBePutDown) {
    // Nearer to (0, 0) than (2, 1) and (1, 2) lies only land where nothing can be put down.
    Open(1, 0, [](CampCellData& record) { record.SetAreaid(InventoryIslandArea); });
    // Each of these cells is ruled out for a different reason. Their squared distances from (0, 0)
    // run from 1 to 4, against 5 for both (2, 1) and (1, 2).
    Open(0, 1, [](CampCellData& record) { record.SetCloudUnlockSequence(1); });
    Open(1, 1, [](CampCellData& record) { record.SetRequiredHeal(true); });
    Open(2, 0, [](CampCellData& record) { record.SetDeactivated(true); });
    Open(0, 2, [](CampCellData& record) { record.SetDummy(true); });
    Open(1, 2);
    Open(2, 1);
    const Handle<CampObjectBase> result = CampEngine::Mod_ObjectFct().Make(Twigs);
    ASSERT_TRUE(result);
    // The search starts from where the object stands, so it needs a position first.
    result->Object().SetPosition(camp.GetCell(0, 0)->DisplayPos());

    EXPECT_EQ(At(camp.FindHarvestObjectDropZone(*result)), Vec2Int(2, 1)) << "the earlier of the two nearest";
    // The plain nearest search still takes the inventory island for free land, as its other callers expect.
    EXPECT_EQ(At(camp.FindNearestEmptyCellFromOrigin(camp.GetCell(0, 0))), Vec2Int(1, 0));

    // Changing the record is enough here, without ApplyData: the search sees the new area at once.
    camp.GetCell(2, 1)->Celldata()->SetAreaid(InventoryIslandArea);
    camp.GetCell(1, 2)->Celldata()->SetAreaid(InventoryIslandArea);
    EXPECT_EQ(camp.FindHarvestObjectDropZone(*result), nullptr) << "no room at all";
}

TEST_F(GridTest, TheFrontOfACellIsTheBandBelowIt) {
    const CampCell& pivot = *camp.GetCell(3, 4);
    // Three rows down is still in the band, even three columns aside; the pivot's own row belongs
    // to it too.
    EXPECT_TRUE(CampBase::IsFront(pivot, *camp.GetCell(0, 1)));
    EXPECT_TRUE(CampBase::IsFront(pivot, pivot));
    EXPECT_FALSE(CampBase::IsFront(pivot, *camp.GetCell(0, 0))) << "four rows down";
    EXPECT_FALSE(CampBase::IsFront(*camp.GetCell(3, 3), pivot)) << "above";
}

TEST(SizeTypeGridTest, EachFootprintHasItsExtentAndAnyOtherValueIsOneCell) {
    EXPECT_EQ(Utils::SizeTypeToVector2(eSizeType::ONE_ONE), Vec2Int(1, 1));
    EXPECT_EQ(Utils::SizeTypeToVector2(eSizeType::TWO_ONE), Vec2Int(2, 1));
    EXPECT_EQ(Utils::SizeTypeToVector2(eSizeType::ONE_TWO), Vec2Int(1, 2));
    EXPECT_EQ(Utils::SizeTypeToVector2(eSizeType::TWO_TWO), Vec2Int(2, 2));
    EXPECT_EQ(Utils::SizeTypeToVector2(eSizeType::THREE_THREE), Vec2Int(3, 3));
    // Zero stands for a value outside the named footprints, which falls back to a single cell.
    EXPECT_EQ(Utils::SizeTypeToVector2(static_cast<eSizeType>(0)), Vec2Int(1, 1));
}
