/*
 * Plays the running game to check how cells look and behave over time, from clouds that lift to
 * gauges that fill and the words that explain them. A test puts a land record on a cell, acts on
 * it directly or through Drive commands, and reads back the cell, its record, the scene or the
 * State. The waits belong to the checks, because a cell changes its state at once while clouds and
 * gauges follow later. CellOnBoardTest keeps one cell at hand in `closed`; GaugesOnBoardTest
 * measures the gauges of several dead cells together.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/world/UILifeGauge.h"
#include "core/events/EventManager.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"
#include "save/camps/CampCellData.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"

namespace {

/// A cell of the main camp that a new player has not opened yet, opened here by hand.
class CellOnBoardTest : public PlayTest {
protected:
    // The lobby has to be up before there are cells to search. The first cell without a record
    // that still shows its grid is taken. If there is none, the fatal assertion also keeps the
    // test body from running, which matters because the helpers use `closed` without asking.
    void SetUp() override {
        Drive("lobby");
        for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (!cell->Celldata() && cell->IsActiveGrid()) {
                closed = cell;
                break;
            }
        }
        ASSERT_TRUE(closed);
        // Counts events and not points: three orbs of one point that heal one patch add 1 to
        // `heals`.
        EventManager::AddEventListener<QuestEvent>(listening, [this](const QuestEvent& event) {
            if (event.questType == QuestType::HEAL) ++heals;
        });
    }

    // The parameter is a plain function pointer, so the lambdas passed in cannot capture anything.
    // The position is set before `change` runs, and `change` adds what makes the land special.
    void OpenWith(void (*change)(CampCellData&)) {
        auto record = std::make_shared<CampCellData>();
        record->SetPosition(closed->PosX(), closed->PosY());
        change(*record);
        // The record goes in first, so that the unlock finds a cell that has land.
        ASSERT_TRUE(CampEngine::GetCamp()->SetUserCell(record));
        closed->SetUnlock(false);
    }

    // Clouds are looked up by a name made of the place and the kind, such as "[3, 4] MissionCloud"
    // for a cell at (3, 4). A cloud that is missing and one that is switched off both count as
    // gone.
    bool HasCloud(const std::string& name) const {
        const std::string full = fmt::format("[{}, {}] {}", closed->PosX(), closed->PosY(), name);
        const Handle<SceneObject> cloud = CampDisplayManager::Instance().CloudContainer().Find(full);
        return cloud && cloud->IsActive();
    }

    CampCell* closed = nullptr;
    Owner listening;
    int heals = 0;
};

}  // namespace

TEST_F(CellOnBoardTest, AnUnlockBlowsItsCloudAwayAndOpensTheLand) {
    const std::string cloud = closed->GetCloudSkinName();
    EXPECT_TRUE(HasCloud(cloud));
    OpenWith([](CampCellData&) {});
    EXPECT_TRUE(closed->IsEmptyAndActive());
    // The land was open at once; it is the cloud that needs this time to blow away.
    Drive("wait 0.7");
    EXPECT_FALSE(HasCloud(cloud));
    EXPECT_TRUE(closed->IsActiveGrid());
}

TEST_F(CellOnBoardTest, OrbsHealDeadLandOnceTheyReachItsNeed) {
    OpenWith([](CampCellData& record) {
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(3);
    });
    EXPECT_FALSE(closed->IsEmptyAndActive());
    // The need is 3 and each call gives 1. After two calls the record holds 2 and no event has
    // gone out; the third heals the land and sends one event.
    closed->ClarifyBySkill(1);
    closed->ClarifyBySkill(1);
    EXPECT_TRUE(closed->IsRequiredHeal());
    EXPECT_EQ(heals, 0);
    EXPECT_EQ(closed->Celldata()->CurrentHeal(), 2) << "the save keeps what the orbs gave";
    closed->ClarifyBySkill(1);
    EXPECT_FALSE(closed->IsRequiredHeal());
    EXPECT_FALSE(closed->Celldata()->IsRequiredHeal());
    EXPECT_TRUE(closed->IsEmptyAndActive());
    EXPECT_EQ(heals, 1);
    closed->ClarifyBySkill(1);
    EXPECT_EQ(heals, 1) << "healthy land takes no more";

    // The land counts as healed once its gauge has filled.
    int clarified = 0;
    // Added after the heal and still in time, because CLARIFIED waits for the gauge while the
    // state of the cell does not.
    closed->CLARIFIED.Add(&listening, [&](CampCell&) { ++clarified; });
    Drive("wait 0.3");
    EXPECT_EQ(clarified, 1);
}

// Most dead land heals at one touch. The first patch that a heal leaves short says how far its gauge has come of what
// it needs, or the gauge reads as a heal lost; an orb pours a point at a time, so only once the heal is over. A player
// told once is not told again, and a patch healed whole says nothing.
TEST_F(CellOnBoardTest, TheFirstPatchAHealLeavesShortSaysHowFarItsGaugeHasCome) {
    // Waits until no skill runs, and a little longer, so that the toast is judged after the orbs
    // have landed and the gauge has moved.
    const auto heal = [this](int power) {
        Drive(fmt::format("throw-orbs {} {} {} 1\nuntil skillsRunning == false within 20\nwait 0.3", closed->PosX(),
                          closed->PosY(), power));
    };
    // `need` cannot be captured, as OpenWith takes a function pointer, so each of the two needs
    // has its own lambda. Any value other than 5 gives a patch that needs 1.
    const auto deadPatch = [this](int need) {
        if (need == 5) {
            OpenWith([](CampCellData& record) {
                record.SetRequiredHeal(true);
                record.SetRequiredHealCount(5);
            });
        } else {
            OpenWith([](CampCellData& record) {
                record.SetRequiredHeal(true);
                record.SetRequiredHealCount(1);
            });
        }
        Drive("wait 0.5");
    };
    // Moves `closed` on to the next cell without land, so each round starts on a fresh patch.
    const auto nextClosed = [this] {
        for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (!cell->Celldata() && cell->IsActiveGrid() && cell != closed) {
                closed = cell;
                return;
            }
        }
        FAIL() << "no closed cell is left";
    };

    // Both patches get exactly what they need. No toast may come, so the one telling is still to
    // be had when the short heal follows.
    for (const int need : {1, 5}) {
        deadPatch(need);
        ASSERT_EQ(State("toast"), Json());
        heal(need);
        EXPECT_FALSE(closed->IsRequiredHeal()) << need;
        EXPECT_EQ(State("toast"), Json()) << "a patch of " << need << " healed whole by as much";
        nextClosed();
    }

    deadPatch(5);
    heal(2);
    ASSERT_TRUE(closed->IsRequiredHeal());
    Drive(
        "expect-text screenToastMessage This dead patch runs deep: its gauge shows 2 of the 5 healing it needs. More "
        "Life Sparks, or a merge on it, heal the rest.");
    // The words point at the gauge, which stays up while they are read and goes a while after them.
    const auto isGaugeShown = [this] {
        const auto gauges = World::Current().Scenes().FindAll<UILifeGauge>();
        // A gauge carries no cell of its own to ask for, so it is matched by place: its parent
        // stands where the cell is displayed. Just two coordinates are compared, which leaves
        // depth out.
        return std::ranges::any_of(gauges, [&](const Handle<UILifeGauge>& each) {
            return each->Object().IsActive() && each->Object().Parent() &&
                   Vec2(each->Object().Parent()->Position()) == Vec2(closed->DisplayPos());
        });
    };
    Drive("wait 4");
    ASSERT_NE(State("toast"), Json()) << "the words are still there to read";
    EXPECT_TRUE(isGaugeShown()) << "the gauge the words speak of has gone before them";
    // The order is part of the rule: first the words go, and the gauge follows within the next 3.5
    // seconds.
    Drive("until toast == null within 20\nwait 3.5");
    EXPECT_FALSE(isGaugeShown());
    // One more point makes 2 + 1 = 3 of 5. The patch is short again, but the player has been told.
    heal(1);
    EXPECT_EQ(closed->CurrentHealCnt(), 3);
    EXPECT_EQ(State("toast"), Json()) << "only the first patch left short tells";

    // After a restart another patch is left short at 1 of 5. Silence here shows that the telling
    // is remembered beyond the session.
    Drive("relaunch\nuntil scene == Lobby within 5\nwait 1");
    // The old pointer belongs to the board from before the relaunch, so it is dropped before
    // nextClosed compares cells with it.
    closed = nullptr;
    nextClosed();
    deadPatch(5);
    heal(1);
    Drive("expect toast == null");
}

TEST_F(CellOnBoardTest, AMissionCloudKeepsItsCellClosedUntilItLifts) {
    OpenWith([](CampCellData& record) {
        record.SetCloudUnlockSequence(2);
        record.SetCellID(7);
    });
    closed->InitGrid(false);
    EXPECT_TRUE(closed->Isclosed());
    EXPECT_TRUE(HasCloud("MissionCloud"));
    // Returns the cell ID from the record, here 7, and sets the sequence in the save to 0 straight
    // away. A second call finds no cloud to release and returns nothing, though the first one's
    // cloud is still lifting.
    EXPECT_EQ(closed->TryReleaseMissionCloud(), 7);
    EXPECT_EQ(closed->Celldata()->CloudUnlockSequence(), 0);
    EXPECT_EQ(closed->TryReleaseMissionCloud(), std::nullopt) << "once";
    Drive("wait 2.2");
    EXPECT_FALSE(HasCloud("MissionCloud"));
    EXPECT_FALSE(closed->Isclosed());
}

TEST_F(CellOnBoardTest, DeadLandHealedByAMergeUnderAMissionCloudTakesNothingUntilTheCloudLifts) {
    OpenWith([](CampCellData& record) {
        record.SetRequiredHeal(true);
        record.SetRequiredHealCount(3);
        record.SetCloudUnlockSequence(1);
    });
    closed->InitGrid(false);
    // Uses the attach that takes active cells only and not a forced one, so the result tells
    // whether the cell accepts objects.
    const auto putDown = [this] {
        const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(Twigs);
        return object && object->TryAttachToActiveCampCellOnly(closed, eAttachType::TEST);
    };

    // Two things keep this cell shut, its need to heal and its cloud. The merge removes the first
    // and must leave the second alone.
    closed->ClarifyByMerge();
    EXPECT_FALSE(closed->IsRequiredHeal());
    EXPECT_EQ(heals, 1);
    EXPECT_TRUE(closed->Isclosed()) << "healed, but still under its cloud";
    EXPECT_FALSE(closed->IsEmptyAndActive());
    EXPECT_FALSE(putDown()) << "no result lands under the cloud";
    // Takes the state from the record again. The cell stays healed and clouded, so both facts are
    // held in the save and not just in the cell.
    closed->ApplyData();
    EXPECT_TRUE(closed->Isclosed()) << "the same after a reload";

    closed->TryReleaseMissionCloud();
    Drive("wait 2.2");
    EXPECT_FALSE(closed->Isclosed());
    EXPECT_TRUE(closed->IsEmptyAndActive());
    EXPECT_TRUE(putDown());
    closed->ApplyData();
    EXPECT_FALSE(closed->Isclosed()) << "healed land after a reload";
}

namespace {

using GaugesOnBoardTest = PlayTest;

}  // namespace

// The gauges of dead cells side by side, all shown at once, each stand on the ground of their own cell and clear of
// each other, from the lessons' zoom to a view drawn well back: not heaped on one another, and not over the cell
// behind, where a gauge reads as that cell's.
TEST_F(GaugesOnBoardTest, TheGaugesOfNeighbouringDeadCellsEachStandOverTheirOwnCell) {
    Drive("lobby\nskip-lessons\nmission 6\nwait 5");
    // Each of these cells shares an edge with the next, in a stair, so a gauge that is too wide or
    // too high soon meets its neighbour.
    const std::vector<Vec2Int> dead{{19, 13}, {19, 14}, {20, 14}, {20, 15}};
    for (const Vec2Int at : dead) ASSERT_TRUE(CampEngine::GetCampCellOnCoordinate(at)->IsRequiredHeal());
    for (const int zoom : {500, 900}) {
        SCOPED_TRACE(zoom);
        // The long wait also lets the gauges of the zoom before go away. A tap on a cell whose
        // gauge is still up would close it and not show it.
        Drive(fmt::format("look-at-cell 19 15 {}\nwait 3.5", zoom));
        for (const Vec2Int at : dead) Drive(fmt::format("tap-cell {} {}\nwait 0.1", at.x, at.y));
        Drive("wait 0.5");
        std::vector<Rect> bars;
        for (const Vec2Int at : dead) {
            const CampCell& cell = *CampEngine::GetCampCellOnCoordinate(at);
            // A cell's gauge is put at the cell's place.
            const auto gauges = World::Current().Scenes().FindAll<UILifeGauge>();
            const auto gauge = std::ranges::find_if(gauges, [&](const Handle<UILifeGauge>& each) {
                return each->Object().IsActive() && each->Object().Parent() &&
                       Vec2(each->Object().Parent()->Position()) == Vec2(cell.DisplayPos());
            });
            ASSERT_NE(gauge, gauges.end()) << at.x << "," << at.y;
            const Rect bar = Widget::Of(*(*gauge)->Object().FindDescendant("back")).WorldRect();
            // Asks which cell lies under the middle of the bar. A bar drawn too high would name
            // the cell behind, and the player would read it as that cell's.
            const Vec2Int under = CampEngine::WorldPositionToCellPosition(Vec3(bar.Centre(), 0));
            EXPECT_EQ(under, at) << "the gauge of " << at.x << "," << at.y << " stands over " << under.x << ","
                                 << under.y;
            bars.push_back(bar);
        }
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Starting at i + 1 compares each pair once, which makes six checks for the four bars.
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                EXPECT_FALSE(bars[i].Overlaps(bars[j])) << "the gauges of cells " << i << " and " << j << " overlap";
            }
        }
    }
}
