#include <span>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/LessonView.h"
#include "board/objects/CampObjectBase.h"
#include "engine/drawing/Camera.h"
#include "support/MainCampCells.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

using BoardNamesTest = PlayTest;

/// What the names keep off, found by a walk of every cell of the camp.
std::vector<BoardWidget> ObjectsOnEveryCellIn(const Rect& view) {
    std::vector<BoardWidget> objects;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (cell->Isclosed() || !object || object->Campcell() != cell) continue;
        const Vec2Int at = cell->Pos();
        const Rect area = AreaOfCells(std::span(&at, 1));
        if (area.Overlaps(view)) objects.push_back({area, area.Centre()});
    }
    return objects;
}

void ExpectSameObjects(const Rect& view) {
    const std::vector<BoardWidget> found = ObjectsOnOpenLand(view);
    const std::vector<BoardWidget> everyCell = ObjectsOnEveryCellIn(view);
    ASSERT_EQ(found.size(), everyCell.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].shown, everyCell[i].shown) << "object " << i;
        EXPECT_EQ(found[i].place, everyCell[i].place) << "object " << i;
    }
}

}  // namespace

// The names over the board keep off the objects that the view shows. Looking only at the cells that the view spans
// finds the same objects, in the same order, as a walk of every cell: near and far, over the middle of the island and
// over its edges, where the view reaches past the grid, so every name is placed as the walk would place it.
TEST_F(BoardNamesTest, TheObjectsTheNamesKeepOffAreThoseAWalkOfEveryCellFinds) {
    Drive("lobby\nskip-lessons\nwait 3");
    const CampBase& camp = *CampEngine::GetCamp();
    const int width = camp.CampWidth();
    const int height = camp.CampHeight();
    // Things on open land all over the grid, along its edges too, where the cells that a view spans are cut short.
    for (int y = 0; y < height; y += 3) {
        for (int x = y % 2; x < width; x += 4) {
            MainCampCells::Open(x, y);
            Drive(fmt::format("put {} {} {}", x, y, Twigs));
        }
        MainCampCells::Open(width - 1, y);
        Drive(fmt::format("put {} {} {}", width - 1, y, Twigs));
    }
    for (int x = 0; x < width; x += 5) {
        MainCampCells::Open(x, height - 1);
        Drive(fmt::format("put {} {} {}", x, height - 1, Twigs));
    }
    Rect island{Vec2(camp.Cells().front()->DisplayPos()), Vec2(camp.Cells().front()->DisplayPos())};
    for (const CampCell* cell : camp.Cells()) island = island.Including(Vec2(cell->DisplayPos()));
    ASSERT_GT(ObjectsOnEveryCellIn(island).size(), 200u);

    const std::vector<Vec2Int> cells{{width / 2, height / 2}, {0, 0},
                                     {width - 1, 0},          {0, height - 1},
                                     {width - 1, height - 1}, {width / 3, 2 * height / 3}};
    for (const Vec2Int at : cells) {
        for (const int zoom : {300, 700, 1400}) {
            SCOPED_TRACE(fmt::format("cell {},{} at zoom {}", at.x, at.y, zoom));
            Drive(fmt::format("look-at-cell {} {} {}\nwait 0.1", at.x, at.y, zoom));
            const Rect view = CampEngine::WorldCamera().ViewRect();
            ExpectSameObjects(view);
            // Where the camera may not go: a view whose edge lies on the cell, from each side.
            const Vec2 place(CampEngine::GetCampCell(at.x, at.y)->DisplayPos());
            for (const Vec2 corner :
                 {place, place - view.Size(), place - Vec2(view.Size().x, 0), place - Vec2(0, view.Size().y)}) {
                ExpectSameObjects(Rect::FromSize(corner, view.Size()));
            }
        }
    }
    // All of the island, with room about it, and a view beside it that shows none of it.
    ExpectSameObjects({island.min - island.Size(), island.max + island.Size()});
    ExpectSameObjects(Rect::FromSize(island.max + Vec2(500), Vec2(2000)));
}
