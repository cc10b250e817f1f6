#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "support/PlayTest.h"

namespace {

class AreaSkillsTest : public PlayTest {
protected:
    AreaSkillsTest() {
        options.desktop.seed = 3;
        // The lessons that would hold the board are played elsewhere.
        Drive("until scene == Lobby within 60\nset-value TUTORIALMISSION1 99\nset-value TUTORIALAREA01_0 99");
    }

    static ModuleSkillManager& Skills() { return CampEngine::Mod_SkillMgr(); }

    /// The board's cells of a layout, with the layout's cell.
    static std::vector<std::pair<CellData, CampCell*>> CellsOf(int areaID) {
        std::vector<std::pair<CellData, CampCell*>> cells;
        for (const CellData& layout : Global::SpecMgr().GetAreaData(eCampType::MAIN, areaID)->Cells) {
            if (CampCell* cell = CampEngine::GetCampCellOnCoordinate(layout.Coodinate))
                cells.emplace_back(layout, cell);
        }
        return cells;
    }

    int HealNeeded() { return State("healNeeded").AsInt(); }
};

TEST_F(AreaSkillsTest, AnUnlockIsSavedAtOnceThenShowsOneCellEveryFifthOfASecond) {
    const auto cells = CellsOf(1);
    ASSERT_GT(cells.size(), 3u);

    Global::DataMgr().AddUnlockAreaData(eCampType::MAIN, 1);
    Skills().AddCampUnlockAreaSkill(1, 0, false);
    for (const auto& [layout, cell] : cells) {
        ASSERT_TRUE(cell->Celldata());
        EXPECT_EQ(cell->Celldata()->Areaid(), 1);
        EXPECT_EQ(cell->Celldata()->RequiredHeal(), layout.Energy);
        EXPECT_EQ(cell->Celldata()->IsRequiredHeal(), layout.Energy != 0);
        const Handle<CampObjectBase>& object = cell->Campobject();
        EXPECT_EQ(object ? object->ObjectID() : 0, layout.ObjectID) << layout.Coodinate.x << "," << layout.Coodinate.y;
    }

    // The last cell at n fifths of a second, and the closing save one step later.
    const double last = 0.2 * static_cast<double>(cells.size());
    Drive(fmt::format("wait {}", last + 0.1));
    EXPECT_FALSE(Skills().IsStable());
    Drive("wait 0.2");
    EXPECT_TRUE(Skills().IsStable());
}

// In the main camp the driver opens an area as a player does, by a tap on its padlock, even where the camera looks
// elsewhere: the area's gauge goes with it and the opening is reported. An area that is open, or that the camp lacks,
// is refused.
TEST_F(AreaSkillsTest, TheDriverOpensAnAreaByATapOnItsPadlock) {
    const std::shared_ptr<AreaData> area = Global::SpecMgr().GetAreaData(eCampType::MAIN, 2);
    Drive("look-at-cell 30 30 600\nwait 1");
    ASSERT_TRUE(area->IsShowStatus());
    Drive("open-area 2");
    EXPECT_TRUE(Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, 2));
    EXPECT_FALSE(area->IsShowStatus());
    EXPECT_FALSE(area->IsShowReady());
    std::size_t reported = 0;
    for (const Json& event : Game().App().Services().Local().analytics.Events()) {
        if (event["name"].AsString() == "CAMP_AREA_UNLOCKED_10") ++reported;
    }
    EXPECT_EQ(reported, 1u);
    for (const char* refused : {"open-area 2", "open-area 8999"}) EXPECT_THROW(Drive(refused), DriveError) << refused;
}

// The area's dead cells each need five.
TEST_F(AreaSkillsTest, OrbsShareThePowerAndDropTheRemainder) {
    Drive("open-area 1\nuntil skillsRunning == false within 20");
    const int dead = HealNeeded();
    Drive("throw-orbs 12 17 5 2\nuntil skillsRunning == false within 30");
    EXPECT_EQ(HealNeeded(), dead - 4);
}

TEST_F(AreaSkillsTest, ThePowerLeftOverTravelsOnInTwoHalves) {
    Drive("open-area 1\nuntil skillsRunning == false within 20");
    const int dead = HealNeeded();
    // Five of six heal the first cell; the one left over goes on as two orbs of one.
    Drive("throw-orbs 12 17 6 1\nuntil skillsRunning == false within 30");
    EXPECT_EQ(HealNeeded(), dead - 7);
}

TEST_F(AreaSkillsTest, AReleaseEndsEveryOrbAndTheNextCampStartsClean) {
    Drive("open-area 1\nuntil skillsRunning == false within 20");
    Drive("throw-orbs 12 17 20 4\nwait 0.5");
    ASSERT_FALSE(Skills().IsStable());
    CampEngine::Instance().Release();
    EXPECT_TRUE(Skills().IsStable());
    CampEngine::Instance().Init(eCampType::MAIN);
    Drive("wait 5\nexpect errors == 0");
}

}  // namespace
