/*
 * Checks single cells on a test board: how a cell takes its state, its names and its look from its
 * record, and how healing, taps and activation change both. The base fixture gives the camp, the
 * world, Open to put a record on a cell, and Play to let time pass. Most tests open a cell, lay
 * the grid when a tile or gauge is needed, act, and play on until the effect is over. CellTest
 * starts the engine itself and collects quest events; BoardCellTest leaves the start to the test,
 * which can then choose another camp.
 */
#include <gtest/gtest.h>

#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/TileMono.h"
#include "board/world/UILifeGauge.h"
#include "core/events/EventManager.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "support/BoardTest.h"

namespace {

using BoardCellTest = BoardTest;

class CellTest : public BoardTest {
protected:
    // Runs ahead of SetUp and the test body, so each test finds a started engine. A test that
    // needs another kind of camp goes with BoardCellTest.
    CellTest() { StartEngine(); }

    /// Counts the quest events of one kind.
    int Count(QuestType type) const { return static_cast<int>(std::ranges::count(_quests, type)); }

    // Keeps the kind of each quest event from here on, repeats included, so Count can tell one
    // heal from two.
    void SetUp() override {
        EventManager::AddEventListener<QuestEvent>(
            _listening, [this](const QuestEvent& event) { _quests.push_back(event.questType); });
    }

private:
    Owner _listening;
    std::vector<QuestType> _quests;
};

}  // namespace

TEST_F(CellTest, TakesItsStateFromTheRecord) {
    struct Case {
        const char* name;
        void (*change)(CampCellData&);
        bool isClosed;
        bool isLocked;
        bool isCompleteDead;
    };
    // Each row after the first has a single reason to be shut. A heal count of 3 is dead land that
    // orbs can heal; -1 makes it complete dead, and no other row sets that.
    const Case cases[] = {
        {"healthy", [](CampCellData&) {}, false, false, false},
        {"dead",
         [](CampCellData& r) {
             r.SetRequiredHeal(true);
             r.SetRequiredHealCount(3);
         },
         true, true, false},
        {"complete dead",
         [](CampCellData& r) {
             r.SetRequiredHeal(true);
             r.SetRequiredHealCount(-1);
         },
         true, true, true},
        {"clouded", [](CampCellData& r) { r.SetCloudUnlockSequence(2); }, true, true, false},
        {"deactivated", [](CampCellData& r) { r.SetDeactivated(true); }, true, true, false},
        {"dummy", [](CampCellData& r) { r.SetDummy(true); }, true, true, false},
        {"disabled", [](CampCellData& r) { r.SetDisabled(true); }, true, true, false},
    };
    int index = 0;
    for (const Case& test : cases) {
        // Gives each case a cell of its own, along a row and then on to the next. On a camp 5
        // wide, for example, index 6 would be the cell (1, 1).
        const CampCell& cell = Open(index % camp.CampWidth(), index / camp.CampWidth(), test.change);
        ++index;
        EXPECT_EQ(cell.Isclosed(), test.isClosed) << test.name;
        EXPECT_EQ(cell.IsLocked(), test.isLocked) << test.name;
        EXPECT_EQ(cell.IsCompleteDead(), test.isCompleteDead) << test.name;
        // Follows from the lock alone because nothing stands on the opened cells.
        EXPECT_EQ(cell.IsEmptyAndActive(), !test.isLocked) << test.name;
    }
    EXPECT_TRUE(camp.GetCell(5, 4)->Isdisabled()) << "a cell of an area that is not open";
}

TEST_F(CellTest, NamesItsTileAndCloudAfterItsPlace) {
    Open(3, 4, [](CampCellData& r) { r.SetMissionCell(true); });
    Open(2, 2);
    // The mission flag changes the first part of the name, and the digit goes with the place. The
    // cell at (1, 2) was not opened and still has a tile name.
    EXPECT_EQ(camp.GetCell(3, 4)->GetTileAssetName(), "MissionGrid1");
    EXPECT_EQ(camp.GetCell(2, 2)->GetTileAssetName(), "DefaultGrid0");
    EXPECT_EQ(camp.GetCell(1, 2)->GetTileAssetName(), "DefaultGrid1");
    // The same heap of puffs at every start: the hash of "[0, 0]" is -1688449686.
    EXPECT_EQ(camp.GetCell(0, 0)->GetCloudSkinName(), "Cloud_3");
}

TEST_F(CellTest, AMergeHealsCompleteDeadLandThatOrbsCannot) {
    CampCell& cell = Open(1, 1, [](CampCellData& r) {
        r.SetRequiredHeal(true);
        r.SetRequiredHealCount(-1);
    });
    cell.InitGrid(false);
    // A need of -1 is a mark and not an amount, so even 100 points change nothing and send no
    // event.
    cell.ClarifyBySkill(100);
    EXPECT_TRUE(cell.IsRequiredHeal());
    EXPECT_EQ(Count(QuestType::HEAL), 0);

    int clarified = 0;
    cell.CLARIFIED.Add(&camp, [&](CampCell&) { ++clarified; });
    // The merge writes through to the record: the flag is cleared and the need goes from -1 to 0,
    // so a reload finds healthy land. With no gauge filling, CLARIFIED comes during the call. One
    // merge sends both HEAL and HEAL_BY_MERGE.
    cell.ClarifyByMerge();
    EXPECT_FALSE(cell.IsRequiredHeal());
    EXPECT_FALSE(cell.IsCompleteDead());
    EXPECT_FALSE(cell.Isclosed());
    EXPECT_FALSE(cell.Celldata()->IsRequiredHeal());
    EXPECT_EQ(cell.Celldata()->RequiredHeal(), 0);
    EXPECT_EQ(clarified, 1);
    EXPECT_EQ(Count(QuestType::HEAL), 1);
    EXPECT_EQ(Count(QuestType::HEAL_BY_MERGE), 1);

    // Healthy land is not healed twice.
    cell.ClarifyByMerge();
    EXPECT_EQ(Count(QuestType::HEAL), 1);
}

TEST_F(CellTest, ShowsItsLandAsTilesGreyWhileDead) {
    CampCell& dead = Open(1, 1, [](CampCellData& r) {
        r.SetRequiredHeal(true);
        r.SetRequiredHealCount(4);
    });
    CampCell& healthy = Open(2, 1);
    CampCell& closed = Open(3, 1, [](CampCellData& r) { r.SetDisabled(true); });
    // Lays the tiles for the whole camp, so the three records have to be in place by now.
    camp.InitGrid();
    ASSERT_TRUE(dead.TryGetTile());
    EXPECT_TRUE(dead.IsActiveGrid());
    EXPECT_TRUE(healthy.IsActiveGrid());
    EXPECT_FALSE(closed.IsActiveGrid()) << "disabled land shows nothing";
    EXPECT_TRUE(camp.GetCell(0, 0)->IsActiveGrid()) << "land of an area not yet open shows under its cloud";
    EXPECT_EQ(dead.TryGetTile()->Object().Position(), dead.DisplayPos());

    dead.ClarifyByMerge();
    EXPECT_TRUE(dead.IsActiveGrid());
    // After this the cell must not hold on to its tile.
    camp.Release();
    EXPECT_FALSE(dead.TryGetTile());
}

TEST_F(CellTest, ATapShowsTheGaugeOfDeadLandForAWhileAndASecondTapClosesIt) {
    CampCell& cell = Open(1, 1, [](CampCellData& r) {
        r.SetRequiredHeal(true);
        r.SetRequiredHealCount(4);
    });
    cell.InitGrid(false);
    const auto gaugeShown = [this] { return !world.Scenes().Active().FindAll<UILifeGauge>().empty(); };
    // The first tap shows the gauge and it is still up a second later. The second tap hides it
    // with no time played. The third shows it again, and it goes by itself within 3.2 seconds.
    cell.SetTab();
    Play(1);
    EXPECT_TRUE(gaugeShown());
    cell.SetTab();
    EXPECT_FALSE(gaugeShown());
    cell.SetTab();
    Play(3.2);
    EXPECT_FALSE(gaugeShown());
}

TEST_F(CellTest, HealedLandGivesItsGaugeBackAndLandThatDiesAgainTakesAnother) {
    const auto dead = [](CampCellData& r) {
        r.SetRequiredHeal(true);
        r.SetRequiredHealCount(4);
    };
    CampCell& merged = Open(1, 1, dead);
    CampCell& orbed = Open(2, 1, dead);
    merged.InitGrid(false);
    orbed.InitGrid(false);
    // Search::All also finds gauges that are not shown, and no cell has been tapped yet. The list
    // does not say which gauge is whose, so the checks below treat the two alike.
    const auto gauges = world.Scenes().Active().FindAll<UILifeGauge>(Search::All);
    ASSERT_EQ(gauges.size(), 2u);

    orbed.ClarifyBySkill(1);
    Play(0.5);
    EXPECT_TRUE(gauges[0] && gauges[1]) << "land still dead keeps its gauge";

    merged.ClarifyByMerge();
    // These 3 points join the 1 from before and meet the need of 4, so one cell is healed by orbs
    // and the other by a merge.
    orbed.ClarifyBySkill(3);
    Play(0.5);
    EXPECT_FALSE(orbed.IsRequiredHeal());
    EXPECT_FALSE(gauges[0] || gauges[1]) << "both gauges went back to their pool";

    // Merged while an orb's filling runs: the gauge goes once the filling is over.
    CampCell& both = Open(3, 1, dead);
    both.InitGrid(false);
    both.ClarifyBySkill(1);
    // This search leaves out hidden gauges. The two earlier ones are back in their pool, so the
    // one found is the gauge that is filling.
    const auto shown = world.Scenes().Active().FindAll<UILifeGauge>();
    ASSERT_EQ(shown.size(), 1u);
    const Handle<UILifeGauge>& fillingGauge = shown.front();
    both.ClarifyByMerge();
    EXPECT_TRUE(fillingGauge) << "still filling";
    Play(0.5);
    EXPECT_FALSE(both.IsRequiredHeal());
    EXPECT_FALSE(fillingGauge);

    merged.Celldata()->SetRequiredHeal(true);
    merged.Celldata()->SetRequiredHealCount(4);
    // Changing the record does not change the cell. ApplyData takes the new state over and
    // InitGrid lays the cell out again, and then a tap has a gauge to show.
    merged.ApplyData();
    merged.InitGrid(false);
    merged.SetTab();
    Play(1);
    EXPECT_EQ(world.Scenes().Active().FindAll<UILifeGauge>().size(), 1u) << "dead again, it shows a gauge of its own";
}

TEST_F(BoardCellTest, TheCreatureCampNamesItsOwnTilesAndClouds) {
    // The camp type has to be chosen at the start, which is why this test does not use CellTest
    // and its ready engine.
    StartEngine(eCampType::SUB_CREATURE);
    // Area 0 has no look of its own.
    EXPECT_EQ(camp.GetCell(1, 0)->GetTileAssetName(), "CreatureGrid_2");
    EXPECT_EQ(Open(2, 0).GetTileAssetName(), "CreatureGrid_1");
    EXPECT_EQ(camp.GetCell(0, 0)->GetCloudSkinName(), "CC_Cloud_2");
    EXPECT_TRUE(CampCell::IsEventCamp());
}

TEST_F(CellTest, DeactivatedLandWaitsUnderItsCloudUntilItsGoalAreaIsActivated) {
    CampCell& cell = Open(2, 2, [](CampCellData& r) { r.SetDeactivated(true); });
    cell.InitGrid(false);
    EXPECT_TRUE(cell.Isclosed());
    EXPECT_FALSE(cell.IsHarvestable());
    EXPECT_TRUE(cell.IsActiveGrid()) << "its land shows beneath the cloud";

    Owner listening;
    int changes = 0;
    // Listens from here on, after the grid is laid, so `changes` counts just what the activation
    // sends.
    EventManager::AddSimpleEventListner(SimpleEventType::OBJECT_ON_CAMP_CHANGED, &listening, [&] { ++changes; });
    // Clears the flag in the record and opens the cell at once, with one event. The second call
    // returns false and must stay silent, which the unchanged count shows.
    EXPECT_TRUE(cell.TryActivate());
    EXPECT_FALSE(cell.Celldata()->IsDeactivated());
    EXPECT_FALSE(cell.Isclosed());
    EXPECT_TRUE(cell.IsEmptyAndActive());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(cell.TryActivate()) << "an open cell is activated once";
    EXPECT_EQ(changes, 1);
}

TEST_F(CellTest, ATileShowsItsSideWhereNoTileLiesToTheLeftOrBelow) {
    OpenAll();
    // Disabled land shows no tile, but the dummy flag set next on (2, 0) brings that one back. Two
    // gaps remain in the bottom row.
    for (const int x : {0, 1, 2}) camp.GetCell(x, 0)->Celldata()->SetDisabled(true);
    camp.GetCell(2, 0)->Celldata()->SetDummy(true);
    // The records were changed after the cells had been opened, so each cell has to take its state
    // again before the grid is laid.
    for (CampCell* cell : camp.Cells()) cell->ApplyData();
    camp.InitGrid();
    // Row 0 has no tile at (0, 0) or (1, 0); the dummy at (2, 0) shows its tile.
    EXPECT_FALSE(camp.HasNoFrontCellI(*camp.GetCell(2, 2)));
    EXPECT_TRUE(camp.HasNoFrontCellI(*camp.GetCell(0, 2))) << "the left edge";
    EXPECT_TRUE(camp.HasNoFrontCellI(*camp.GetCell(1, 1))) << "nothing below";
    EXPECT_FALSE(camp.HasNoFrontCellI(*camp.GetCell(3, 1))) << "a dummy's tile counts";
    EXPECT_TRUE(camp.HasNoFrontCellI(*camp.GetCell(3, 0))) << "the bottom row";
}

TEST_F(CellTest, EveryItemThatShowsACellCanBeTakenFromThePools) {
    for (const char* name : {"PotionGauge", "CompleteDeadStatus2", "CloudedStatus", "MissionCloud", "DeactivatedCloud",
                             "DeactivatedCloud2", "Eff_Deadland_aura", "EffPurifyObject", "EffPurify_2",
                             "EffSnowUnlock", "EffPremiumUnlock", "EffEventUnlock", "EffCCUnlock",
                             "EffDeactivatedCloud", "EffDeactivatedCloud2", "EffGridColoring"}) {
        // A name that the factory cannot serve gives an empty handle. The check is not fatal, so
        // one run reports all such names.
        const Handle<CampPoolItemContainer> item = CampEngine::Mod_PrefabFct().GetItem(name);
        EXPECT_TRUE(item) << name;
        // Handed back at once, so the test leaves no item in use. The guard covers the names that
        // failed above.
        if (item) item->Release();
    }
}
