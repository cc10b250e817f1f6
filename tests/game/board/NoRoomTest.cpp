#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "support/PlayTest.h"

namespace {

constexpr int Filler = 1110401;

/// A new player's board past the lessons, every open cell taken.
class NoRoomTest : public PlayTest {
protected:
    NoRoomTest() { Drive(fmt::format("until scene == Lobby within 60\nskip-lessons\nwait 5\nfill {}", Filler)); }
};

// The warning sign alone does not say why a bubble stays shut when free cells show elsewhere: words beside it do.
TEST_F(NoRoomTest, ABubbleOverFullLandStaysAndTheBoardSaysWhy) {
    Drive(R"(bubble 1110401 1
move 640 360
wheel 12
wait 1
tap-floating
wait 0.5
expect bubbles == 1
expect-text screenToastMessage No free cell on this land: merge or sell something to make room.
expect errors == 0)");
}

// A thing pulled in by the magnet or pushed aside by a drop goes to the nearest free cell once those beside are
// taken, here the four beside a thing and two cells a diagonal step off it. Of the two, the one at the rim of the open
// land lies under the cloud of the locked cell beside it and comes first in the board's order: the one that no cloud
// hides is taken. A clear cell farther away is not.
TEST_F(NoRoomTest, OfTheNearestFreeCellsTheOneNoCloudHidesIsTaken) {
    const CampBase& camp = *CampEngine::GetCamp();
    const auto distance = [](const CampCell& a, const CampCell& b) {
        const Vec2Int step = a.Pos() - b.Pos();
        return step.x * step.x + step.y * step.y;
    };
    // What the fill put down stands on land that is free once it is taken away.
    const auto isTaken = [](const CampCell* cell) {
        return cell->Campobject() && cell->Campobject()->ObjectID() == Filler;
    };
    const auto isClouded = [&](const CampCell* cell) { return !camp.AreaCloudsOver(*cell).empty(); };
    struct Case {
        const CampCell* origin;
        const CampCell* clouded;
        const CampCell* clear;
        const CampCell* farther;
    };
    std::optional<Case> found;
    const CellList& cells = camp.Cells();
    for (size_t a = 0; a < cells.size() && !found; ++a) {
        if (!isTaken(cells[a]) || !isClouded(cells[a])) continue;
        for (const CampCell* origin : cells) {
            const int least = distance(*origin, *cells[a]);
            if (least != 2 || !isTaken(origin)) continue;
            const CampCell* clear = nullptr;
            const CampCell* farther = nullptr;
            for (size_t b = a + 1; b < cells.size(); ++b) {
                if (!isTaken(cells[b]) || isClouded(cells[b])) continue;
                if (distance(*origin, *cells[b]) == least && !clear) clear = cells[b];
                if (distance(*origin, *cells[b]) > least && !farther) farther = cells[b];
            }
            if (clear && farther) {
                found = Case{origin, cells[a], clear, farther};
                break;
            }
        }
    }
    ASSERT_TRUE(found) << "no free land under a cloud's edge with clear land as near";
    const auto clearCell = [this](const CampCell* cell) {
        Drive(fmt::format("clear-cell {} {}", cell->PosX(), cell->PosY()));
    };
    clearCell(found->clouded);
    clearCell(found->farther);
    EXPECT_EQ(camp.FindNearlistEmptyCellWithSize(found->origin, {1, 1}, false), found->clouded)
        << "a clear cell farther off does not win over the nearest";
    clearCell(found->clear);
    EXPECT_EQ(camp.FindNearlistEmptyCellWithSize(found->origin, {1, 1}, false), found->clear);
    EXPECT_EQ(camp.FindPushableEmptyCell(found->origin, {1, 1}, false), found->clear);
}

}  // namespace
