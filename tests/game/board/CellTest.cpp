#include <gtest/gtest.h>

#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/TileMono.h"
#include "core/events/EventManager.h"
#include "support/BoardTest.h"
#include "ui/world/UILifeGauge.h"

namespace {

class Cell : public BoardTest {
protected:
    Cell() { StartEngine(); }

    /// Counts the quest events of one kind.
    int Count(QuestType type) const { return static_cast<int>(std::ranges::count(_quests, type)); }

    void SetUp() override {
        EventManager::AddEventListener<QuestEvent>(
            _listening, [this](const QuestEvent& event) { _quests.push_back(event.questType); });
    }

private:
    Owner _listening;
    std::vector<QuestType> _quests;
};

}  // namespace

TEST_F(Cell, TakesItsStateFromTheRecord) {
    struct Case {
        const char* name;
        void (*change)(CampCellData&);
        bool isClosed;
        bool isLocked;
        bool isCompleteDead;
    };
    const Case cases[] = {
        {"healthy", [](CampCellData&) {}, false, false, false},
        {"dead", [](CampCellData& r) { r.isRequiredHeal = true, r.intRequiredHeal = 3; }, true, true, false},
        {"complete dead", [](CampCellData& r) { r.isRequiredHeal = true, r.intRequiredHeal = -1; }, true, true, true},
        {"clouded", [](CampCellData& r) { r.CloudUnlockSequence = 2; }, true, true, false},
        {"deactivated", [](CampCellData& r) { r.isDeactivated = true; }, true, true, false},
        {"dummy", [](CampCellData& r) { r.isdummy = true; }, true, true, false},
        {"disabled", [](CampCellData& r) { r.isdisabled = true; }, true, true, false},
    };
    int index = 0;
    for (const Case& test : cases) {
        const CampCell& cell = Open(index % camp.CampWidth(), index / camp.CampWidth(), test.change);
        ++index;
        EXPECT_EQ(cell.Isclosed(), test.isClosed) << test.name;
        EXPECT_EQ(cell.IsLocked(), test.isLocked) << test.name;
        EXPECT_EQ(cell.IsCompleteDead(), test.isCompleteDead) << test.name;
        EXPECT_EQ(cell.IsEmptyAndActive(), !test.isLocked) << test.name;
    }
    EXPECT_TRUE(camp.GetCell(5, 4)->Isdisabled()) << "a cell of an area that is not open";
}

TEST_F(Cell, NamesItsTileAndCloudAfterItsPlace) {
    Open(3, 4, [](CampCellData& r) { r.isMissionCell = true; });
    Open(2, 2);
    EXPECT_EQ(camp.GetCell(3, 4)->GetTileAssetName(), "MissionGrid1");
    EXPECT_EQ(camp.GetCell(2, 2)->GetTileAssetName(), "DefaultGrid0");
    EXPECT_EQ(camp.GetCell(1, 2)->GetTileAssetName(), "DefaultGrid1");
    // The same heap of puffs at every start: the hash of "[0, 0]" is -1688449686.
    EXPECT_EQ(camp.GetCell(0, 0)->GetCloudSkinName(), "Cloud_3");
}

TEST_F(Cell, AMergeHealsCompleteDeadLandThatOrbsCannot) {
    CampCell& cell = Open(1, 1, [](CampCellData& r) { r.isRequiredHeal = true, r.intRequiredHeal = -1; });
    cell.InitGrid(false);
    cell.ClarifyBySkill(100);
    EXPECT_TRUE(cell.IsRequiredHeal());
    EXPECT_EQ(Count(QuestType::HEAL), 0);

    int clarified = 0;
    cell.CLARIFIED.Add(&camp, [&](CampCell&) { ++clarified; });
    cell.ClarifyByMerge();
    EXPECT_FALSE(cell.IsRequiredHeal());
    EXPECT_FALSE(cell.IsCompleteDead());
    EXPECT_FALSE(cell.Isclosed());
    EXPECT_FALSE(cell.Celldata()->isRequiredHeal);
    EXPECT_EQ(cell.Celldata()->intRequiredHeal, 0);
    EXPECT_EQ(clarified, 1);
    EXPECT_EQ(Count(QuestType::HEAL), 1);
    EXPECT_EQ(Count(QuestType::HEAL_BY_MERGE), 1);

    // Healthy land is not healed twice.
    cell.ClarifyByMerge();
    EXPECT_EQ(Count(QuestType::HEAL), 1);
}

TEST_F(Cell, ShowsItsLandAsTilesGreyWhileDead) {
    CampCell& dead = Open(1, 1, [](CampCellData& r) { r.isRequiredHeal = true, r.intRequiredHeal = 4; });
    CampCell& healthy = Open(2, 1);
    CampCell& closed = Open(3, 1, [](CampCellData& r) { r.isdisabled = true; });
    camp.InitGrid();
    ASSERT_TRUE(dead.TryGetTile());
    EXPECT_TRUE(dead.IsActiveGrid());
    EXPECT_TRUE(healthy.IsActiveGrid());
    EXPECT_FALSE(closed.IsActiveGrid()) << "disabled land shows nothing";
    EXPECT_TRUE(camp.GetCell(0, 0)->IsActiveGrid()) << "land of an area not yet open shows under its cloud";
    EXPECT_EQ(dead.TryGetTile()->Object().Position(), dead.DisplayPos());

    dead.ClarifyByMerge();
    EXPECT_TRUE(dead.IsActiveGrid());
    camp.Release();
    EXPECT_FALSE(dead.TryGetTile());
}

TEST_F(Cell, ATapShowsTheGaugeOfDeadLandForAWhileAndASecondTapClosesIt) {
    CampCell& cell = Open(1, 1, [](CampCellData& r) { r.isRequiredHeal = true, r.intRequiredHeal = 4; });
    cell.InitGrid(false);
    const auto gaugeShown = [this] { return !world.Scenes().Active().FindAll<UILifeGauge>().empty(); };
    cell.SetTab();
    Play(1);
    EXPECT_TRUE(gaugeShown());
    cell.SetTab();
    EXPECT_FALSE(gaugeShown());
    cell.SetTab();
    Play(3.2);
    EXPECT_FALSE(gaugeShown());
}

TEST_F(BoardTest, TheCreatureCampNamesItsOwnTilesAndClouds) {
    StartEngine(eCampType::SUB_CREATURE);
    // Without the camp's layout a cell with a record falls back to the main camp's tiles.
    EXPECT_EQ(camp.GetCell(1, 0)->GetTileAssetName(), "CreatureGrid_2");
    EXPECT_EQ(Open(1, 0).GetTileAssetName(), "DefaultGrid1");
    EXPECT_EQ(camp.GetCell(0, 0)->GetCloudSkinName(), "CC_Cloud_2");
    EXPECT_TRUE(CampCell::IsEventCamp());
}
