/*
 * Checks how the camp engine turns saved land and object records into a board, and what it writes
 * back to them. The fixtures share one engine singleton and the user save behind Data(): a test
 * puts its records there first, then calls Build, then reads cells, the floating object manager or
 * the records themselves. The order matters, because Init is where the board is made from the
 * save. Two derived fixtures place factory-made objects by hand on a finished board instead, one
 * to crowd the main camp and one to set up wrongly placed statues in the creature camp.
 */
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/CreatureCampRepair.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/objects/FloatingObjType.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"
#include "support/ShippedObjects.h"

namespace {

/// A new player's main camp, built by the engine from whatever the test saves first.
class CampManagerTest : public NewPlayerTest {
protected:
    // The engine component comes up here without a camp. Building waits for Build, which leaves
    // the test body time to write its records first.
    CampManagerTest() {
        SceneObject::Create("CampEngine").AddComponent<CampEngine>().Construct();
        Step();
    }

    // Releases whatever camp the test left behind, so a test body need not do so itself. The guard
    // keeps the call away from an engine that is not inited at this point.
    ~CampManagerTest() override {
        if (CampEngine::IsInited()) CampEngine::Instance().Release();
    }

    void Build() { CampEngine::Instance().Init(eCampType::MAIN); }
    // Goes through a camp change in one step. The save stays in place between the two calls, so
    // the new build reads whatever the release wrote back.
    void Rebuild() {
        CampEngine::Instance().Release();
        Build();
    }

    /// Healthy land saved for the camp at a few cells in a row, which the board must then show open.
    std::vector<Vec2Int> OpenCells(size_t count) {
        // The cells run along row 2 from x = 2, so a count of 3 gives (2, 2), (3, 2) and (4, 2),
        // and a count of 0 saves nothing. The helper throws where a test would assert, because the
        // fatal assertions of gtest can stand only in functions that return void.
        std::vector<Vec2Int> open;
        for (int x = 2; open.size() < count; ++x) {
            Data().CampData()->listCells.push_back(std::make_shared<CampCellData>(0, x, 2, false, 0, false, false));
            open.push_back({x, 2});
        }
        Build();
        for (const Vec2Int at : open) {
            const CampCell* cell = CampEngine::GetCampCell(at.x, at.y);
            if (!cell || !cell->IsEmptyAndActive()) throw std::logic_error("the saved land did not open");
        }
        // That build was just a trial to prove the land opens. The land records stay in the save,
        // and the caller gets no camp: it adds its objects and then calls Build itself.
        CampEngine::Instance().Release();
        return open;
    }

    // Takes the defaults from the design data and pushes the record without looking at the cell.
    // Two objects may therefore claim one cell, or a position may lie off the grid, and the tests
    // make use of both. The same pointer goes into the save and into _saved, which is how
    // ObjectsOnBoard knows the object again. Call it before Build.
    std::shared_ptr<SCampObjectData> Save(int objectID, Vec2Int at) {
        auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
        if (!spec) throw std::logic_error("no such object in the design data");
        auto record = std::make_shared<SCampObjectData>(*spec);
        record->SetPos(at.x, at.y);
        Data().CampObjectData()->Datas.push_back(record);
        _saved.push_back(record);
        return record;
    }

    // An empty handle comes back when there is no such cell, and otherwise whatever the cell
    // holds. A test that must tell a missing cell from a free one has to ask for the cell.
    static Handle<CampObjectBase> On(Vec2Int at) {
        const CampCell* cell = CampEngine::GetCampCell(at.x, at.y);
        return cell ? cell->Campobject() : nullptr;
    }

    /// Of those that the test saved; the mission island brings its own.
    int ObjectsOnBoard() const {
        // Compares record pointers and not object IDs, so a sprout that the mission brought is not
        // mistaken for a saved one. It works because an object on the board carries the very
        // record that was saved; a copy of it would count as zero.
        return static_cast<int>(std::ranges::count_if(
            CampEngine::GetCamp()->GetAllCampObjects(),
            [&](const auto& object) { return std::ranges::find(_saved, object->Data()) != _saved.end(); }));
    }

private:
    // Shared with the save data, so the pointers stay good for comparison across a release and a
    // new build.
    std::vector<std::shared_ptr<SCampObjectData>> _saved;
};

}  // namespace

TEST_F(CampManagerTest, ANewPlayerStartsTheFirstMissionOnAnEmptyCamp) {
    // Level 0 has to be in the save before the build, since it is the build that is expected to
    // raise it to 1.
    Data().CurUserData()->SetMissionlevel(0);
    Build();
    ASSERT_NE(CampEngine::Mod_CampMgr().GetMainCamp(), nullptr);
    EXPECT_EQ(CampEngine::GetCamp(), CampEngine::Mod_CampMgr().GetMainCamp());
    EXPECT_EQ(Data().CurUserData()->Missionlevel, 1);
    EXPECT_FALSE(CampEngine::GetCamp()->Cells().empty());

    // The manager can still be asked after a release; it just has no camp to give.
    CampEngine::Instance().Release();
    EXPECT_EQ(CampEngine::Mod_CampMgr().GetCamp(), nullptr);
}

TEST_F(CampManagerTest, EverySavedObjectFindsACellAndTheLaterOfTwoKeepsItsOwn) {
    const auto open = OpenCells(3);
    // Three records meet three open cells, but (3, 2) is claimed twice and (4, 2) by nobody.
    // `crowding` takes (3, 2), `second` lies one step from both neighbours and gets (2, 2), and
    // `first`, saved at (2, 2), is left with (4, 2).
    const auto first = Save(LifeSprout, open[0]);
    const auto second = Save(LifeSprout, open[1]);
    const auto crowding = Save(LifeSprout, open[1]);

    // The records are taken from the last: `crowding` keeps its cell, `second` goes to the nearest free cell (the
    // earlier of two at one step), and `first` finds its own cell taken by then.
    Build();
    EXPECT_EQ(ObjectsOnBoard(), 3);
    // Fatal on failure, because the lines below reach through these handles.
    ASSERT_TRUE(On(open[0]) && On(open[1]) && On(open[2]));
    EXPECT_EQ(On(open[1])->Data(), crowding);
    EXPECT_EQ(On(open[0])->Data(), second);
    EXPECT_EQ(On(open[2])->Data(), first);
    EXPECT_EQ(Vec2Int(first->PosX, first->PosY), open[2]) << "the record follows the object";
}

TEST_F(CampManagerTest, BrokenRecordsAreSkippedAndTheRestLoad) {
    const auto open = OpenCells(2);
    ASSERT_EQ(open.size(), 2u);
    Save(LifeSprout, open[0]);
    auto& records = Data().CampObjectData()->Datas;
    // The null entry and the unknown object go between two good records, so the loader has to get
    // past them from whichever end it starts. The unknown one also claims the same cell as the
    // good record saved after it, and that cell must still end up with an object.
    records.push_back(nullptr);
    auto unknown = std::make_shared<SCampObjectData>();
    unknown->ObjectID = 123;
    unknown->SetPos(open[1].x, open[1].y);
    records.push_back(unknown);
    Save(LifeSprout, open[1]);

    Build();
    EXPECT_EQ(ObjectsOnBoard(), 2);
    EXPECT_TRUE(On(open[0]));
    EXPECT_TRUE(On(open[1]));
}

TEST_F(CampManagerTest, AnObjectOutsideTheGridFloatsInABubbleAndASealInASealBubble) {
    const auto open = OpenCells(1);
    ASSERT_EQ(open.size(), 1u);
    // A negative x names no cell of the grid. Both records end up with the floating object
    // manager, and ObjectsOnBoard counts just the sprout on its open cell.
    Save(GrassBlades, {-5, 400});
    Save(MysteriousSeal, {-6, 400});
    Save(LifeSprout, open[0]);

    Build();
    EXPECT_EQ(ObjectsOnBoard(), 1);
    EXPECT_TRUE(On(open[0]));
    const auto& floating = CampEngine::Mod_FloatingObjectMgr();
    EXPECT_TRUE(floating.IsExistsObj(GrassBlades));
    EXPECT_TRUE(floating.IsExistsObj(MysteriousSeal));
    // Two objects float but the count for this type is 1: the seal gets this kind of bubble and
    // the grass does not.
    EXPECT_EQ(floating.CountFloatingObjectType(eFloatingObjType::BUBBLE_DIMENSIONCONSUME), 1);
}

TEST_F(CampManagerTest, CampChangesBuildTheCampAnewEachTime) {
    const auto open = OpenCells(1);
    Save(LifeSprout, open.at(0));
    Build();
    // Makes four builds in all. A release that dropped the record, or a load that added another,
    // would show as a count other than 1 on the board or in the save.
    for (int i = 0; i < 3; ++i) Rebuild();
    EXPECT_EQ(ObjectsOnBoard(), 1);
    const auto& records = Data().CampObjectData()->Datas;
    EXPECT_EQ(std::ranges::count(records, LifeSprout, [](const auto& record) { return record->ObjectID; }), 1);
}

TEST_F(CampManagerTest, AnObjectThatCanNeverHealItsCompleteDeadCellGivesWayToTheMissions) {
    const CampCell* none = nullptr;
    SCampObjectData saved;
    saved.ObjectID = LifeSprout;
    // A null answer means that the saved object stays; a record in the answer would take its
    // place. With neither a cell nor a mission there is nothing to replace it with.
    EXPECT_EQ(ModuleCampManager::CheckMissionCell(none, nullptr, false, saved), nullptr);

    // A cell of the island that only a merge heals, under a saved object that merges no further.
    Build();
    CampCell* cell = CampEngine::GetCamp()->Cells().front();
    auto ground = std::make_shared<CampCellData>();
    ground->SetMissionCell(true);
    ground->SetRequiredHeal(true);
    ground->SetRequiredHealCount(MissionEnergy::CompletelyDead);
    // The test keeps its own pointer to `ground` and changes the need through it before the last
    // check, which relies on the cell sharing this record.
    cell->SetData(ground);

    const int alive = LifeSprout;
    const int dead = 1401101;
    // The case rests on an object without a merge result, marked by -1. If the design data gave it
    // one, the checks below would prove nothing, so the test stops here.
    ASSERT_EQ(Global::SpecMgr().TryGetObjectSpec(dead)->MergeResultObjectID, -1);
    MissionSpec mission;
    mission.MissionID = 3;
    MissionCellSpec missionCell;
    missionCell.Coordinate = cell->Pos();
    missionCell.ObjectID = LifeSapling;
    mission.MissionCells.push_back(missionCell);

    // Three questions go to the same cell. A sprout can still merge and stays. The object without
    // a merge result can never heal ground that needs a merge, so the mission's sapling replaces
    // it at the cell's own position. Once the need is 3 points orbs can heal the ground, and the
    // same object stays after all.
    saved.SetPos(cell->PosX(), cell->PosY());
    saved.ObjectID = alive;
    EXPECT_EQ(ModuleCampManager::CheckMissionCell(cell, &mission, false, saved), nullptr) << "it can still merge";
    saved.ObjectID = dead;
    const auto replacement = ModuleCampManager::CheckMissionCell(cell, &mission, false, saved);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(replacement->ObjectID, LifeSapling);
    EXPECT_EQ(Vec2Int(replacement->PosX, replacement->PosY), cell->Pos());
    ground->SetRequiredHealCount(3);
    EXPECT_EQ(ModuleCampManager::CheckMissionCell(cell, &mission, false, saved), nullptr) << "orbs can heal it";
}

namespace {

/// The main camp with every free cell that has land taken, so that a bought house finds no room.
class FullCampManagerTest : public CampManagerTest {
protected:
    // Takes each cell that has land and holds nothing, whether or not it is active, hence the
    // forced attach. Objects that a test wants to watch must be put down before this call, because
    // afterwards there is no room left for them.
    void FillEveryFreeCell(int objectID) {
        for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (!cell || !cell->Celldata() || !cell->IsEmpty()) continue;
            const auto filler = CampEngine::Mod_ObjectFct().Make(objectID);
            if (!filler || !filler->TryForceAttachToCampCell(cell, eAttachType::TEST)) {
                throw std::logic_error("the filler could not be placed");
            }
        }
    }

    // Throws when the object cannot be made or attached, so the handle can be used at once. The
    // handle later turns empty if the object leaves the board, which is how the tests notice that
    // it was pushed out.
    static Handle<CampObjectBase> Put(Vec2Int at, int objectID) {
        const auto object = CampEngine::Mod_ObjectFct().Make(objectID);
        if (!object || !object->TryForceAttachToCampCell(CampEngine::GetCampCell(at.x, at.y), eAttachType::TEST)) {
            throw std::logic_error("the object could not be placed");
        }
        return object;
    }
};

}  // namespace

TEST_F(FullCampManagerTest, ABoughtHousePushesTheLowestObjectOfTheFirstListedChainIntoABubble) {
    const auto open = OpenCells(3);
    Build();
    // The three candidates go down first and the fill comes last, so that the new house has to
    // push something out. The tents of the fill are houses too and are not expected to give way.
    const auto higher = Put(open[0], GrassBlades + 1);
    const auto lowest = Put(open[1], GrassBlades);
    const auto tree = Put(open[2], LifeSprout);
    FillEveryFreeCell(LeafTent);

    const auto house = CampEngine::MakeAndDropHouseWithPriorityDisplacement(LeafTent, eAttachType::TEST).house;
    ASSERT_TRUE(house);
    EXPECT_FALSE(lowest) << "the lowest grass left the board, though the tree of life stands lower";
    EXPECT_TRUE(CampEngine::Mod_FloatingObjectMgr().IsExistsObj(GrassBlades));
    // The house stands on the very cell that the grass gave up, (3, 2), and the two other
    // candidates have not moved.
    EXPECT_EQ(house->Campcell(), CampEngine::GetCampCell(open[1].x, open[1].y));
    ASSERT_TRUE(higher && tree);
    EXPECT_EQ(higher->Campcell(), CampEngine::GetCampCell(open[0].x, open[0].y));
    EXPECT_EQ(tree->Campcell(), CampEngine::GetCampCell(open[2].x, open[2].y));
}

TEST_F(FullCampManagerTest, ABoughtHouseThatNothingCanMakeWayForFloatsAndLeavesTheOtherHousesBe) {
    Build();
    FillEveryFreeCell(LeafTent);
    // Taken before the drop, so the last check can follow each earlier object. One that was pushed
    // into a bubble would leave an empty handle or an object without a cell.
    const auto houses = CampEngine::GetCamp()->GetAllCampObjects();

    const auto dropped = CampEngine::MakeAndDropHouseWithPriorityDisplacement(LeafTent, eAttachType::TEST);
    EXPECT_FALSE(dropped.house) << "the new house went into a bubble";
    EXPECT_TRUE(dropped.floats);
    EXPECT_TRUE(CampEngine::Mod_FloatingObjectMgr().IsExistsObj(LeafTent));
    EXPECT_TRUE(std::ranges::all_of(houses, [](const auto& other) { return other && other->IsAssignedToCell(); }));
}

TEST_F(FullCampManagerTest, AShopItemIsNeverForcedOntoTheInventoryIslandAndFloatsWhenNoLandTakesIt) {
    OpenCells(3);
    Build();
    CampBase& camp = *CampEngine::GetCamp();
    // The free cell nearest (0, 0) becomes inventory island land; one cell far off is left open for the item.
    CampCell* island = camp.FindCenterEmptyCell();
    ASSERT_TRUE(island);
    island->Celldata()->SetAreaid(InventoryIslandArea);
    const CellList& cells = camp.Cells();
    // Searches from the back of the list, so the spare cell is the last free one in list order.
    const auto last = std::ranges::find_if(cells.rbegin(), cells.rend(),
                                           [](const CampCell* cell) { return cell && cell->IsEmptyAndActive(); });
    ASSERT_NE(last, cells.rend());
    CampCell* spare = *last;
    // The island is not named as an exception here, yet it must still be empty at the end. That
    // works because its new area ID alone takes it out of IsEmptyAndActive, so the loop passes it
    // by.
    for (CampCell* cell : cells) {
        if (cell && cell != spare && cell->IsEmptyAndActive()) Put(cell->Pos(), LeafTent);
    }

    // Two tents are asked for with one cell to spare. `objects` lists just the one that landed,
    // while the other turns up with the floating object manager.
    const CampEngine::DroppedItems dropped =
        CampEngine::MakeAndDropShopItemBubblingGuranteed(LeafTent, 2, eAttachType::TEST);
    ASSERT_EQ(dropped.objects.size(), 1u) << "the second one found no room";
    EXPECT_EQ(dropped.objects.front()->Campcell(), spare);
    EXPECT_TRUE(island->IsEmpty());
    EXPECT_TRUE(CampEngine::Mod_FloatingObjectMgr().IsExistsObj(LeafTent));
}

namespace {

/// The creature camp, with land at the diorama slots that a test names.
class RepairsCampManagerTest : public CampManagerTest {
protected:
    // Here the land comes after Init, set on the living camp, where the main camp tests save it
    // beforehand. Slots that are not named stay without land, and the repair tests depend on that.
    // The camp belongs to the manager, so the reference serves only while this build lasts.
    CreatureCamp& Camp(std::initializer_list<Vec2Int> land) {
        CampEngine::Instance().Init(eCampType::SUB_CREATURE);
        CreatureCamp* camp = CampEngine::Mod_CampMgr().GetCreatureCamp();
        if (!camp || camp->Cells().empty()) throw std::logic_error("no creature camp in the design data");
        for (const Vec2Int at : land) {
            camp->SetUserCell(std::make_shared<CampCellData>(3001, at.x, at.y, false, 0, false, false));
        }
        return *camp;
    }

    // Works like Put, but on the cells of the given camp and with quest values for the factory.
    // The forced attach accepts a statue on a slot that is not its own, which is the very state
    // the repairs start from.
    static Handle<CampObjectBase> Place(CreatureCamp& camp, int objectID, Vec2Int at, int questID = 0,
                                        int targetID = 0) {
        const auto object = CampEngine::Mod_ObjectFct().Make(objectID, 0, questID, targetID);
        if (!object || !object->TryForceAttachToCampCell(camp.GetCell(at), eAttachType::TEST)) {
            throw std::logic_error("the object could not be placed");
        }
        return object;
    }
};

}  // namespace

TEST_F(RepairsCampManagerTest, TwoStatuesOnEachOthersSlotsSwap) {
    CreatureCamp& camp = Camp({{28, 13}, {30, 13}});
    // Each statue stands where the other belongs: the lion's slot is (28, 13) and the owl's is
    // (30, 13). Whichever moves first finds its goal taken, so the repair has to treat the two as
    // a pair.
    const auto lion = Place(camp, 390100202, {30, 13});
    const auto owl = Place(camp, 390100102, {28, 13});
    lion->SetStatuObject();
    owl->SetStatuObject();

    CreatureCampRepair::CheckWrongPosCreatureStatue(camp);
    ASSERT_TRUE(lion && owl) << "neither became a bubble";
    EXPECT_EQ(lion->Campcell(), camp.GetCell(28, 13));
    EXPECT_EQ(owl->Campcell(), camp.GetCell(30, 13));
}

TEST_F(RepairsCampManagerTest, AStatueThatCannotReachItsSlotKeepsItsPlace) {
    // Its slot (28, 13) has no land yet: the statue must not be left on no cell at all.
    CreatureCamp& camp = Camp({{30, 13}, {29, 11}});
    const auto lion = Place(camp, 390100202, {29, 11});
    lion->SetStatuObject();

    CreatureCampRepair::CheckWrongPosCreatureStatue(camp);
    ASSERT_TRUE(lion);
    EXPECT_EQ(lion->Campcell(), camp.GetCell(29, 11));
}

TEST_F(RepairsCampManagerTest, TheQuestRepairMendsValuesAndSkipsSlotsWithoutLand) {
    CreatureCamp& camp = Camp({{29, 11}});
    // The quest ID is right from the start and the target is 0. The repair keeps 90100004 and
    // fills in 901010 on the record of the statue that already stands there.
    const auto statue = Place(camp, 390196001, {29, 11}, 90100004, 0);
    ASSERT_TRUE(statue->Data()->QuestData);
    const size_t before = camp.GetAllCampObjects().size();

    CreatureCampRepair::CheckWrongQuestForgottenStatue(camp);
    EXPECT_EQ(statue->Data()->QuestData->Qid(), 90100004);
    EXPECT_EQ(statue->Data()->QuestData->TargetID(), 901010);
    // The ten other slots lie on land that is not open: no statue is made for them.
    EXPECT_EQ(camp.GetAllCampObjects().size(), before);
}

TEST_F(CampManagerTest, AMergeStillInFlightLandsBeforeTheCampIsReleased) {
    const auto open = OpenCells(3);
    for (const Vec2Int at : open) Save(LifeSprout, at);
    Build();
    std::vector<Handle<CampObjectBase>> group;
    group.reserve(open.size());
    for (const Vec2Int at : open) group.push_back(On(at));
    // The middle sprout is merged on its own cell with all three in the group. True comes back at
    // once, while the result is still on its way, and no time passes between this and the release.
    ASSERT_TRUE(CampEngine::CheckAndMerge(group[1], CampEngine::GetCampCell(open[1].x, open[1].y), 0, group));

    // The result would come a moment later; the camp goes first.
    CampEngine::Instance().Release();
    // The board is gone by now, so the outcome is read from the save. No sprouts and a single
    // sapling mean that the release finished the merge, and did so once.
    const auto& records = Data().CampObjectData()->Datas;
    const auto count = [&](int id) {
        return std::ranges::count_if(records, [&](const auto& record) { return record && record->ObjectID == id; });
    };
    EXPECT_EQ(count(LifeSprout), 0);
    EXPECT_EQ(count(LifeSapling), 1) << "three trees make one of the next level, once";
}

TEST_F(CampManagerTest, TheNextMissionsOpeningTimeCountsDownAndSurvivesBadText) {
    CampUtility::SetNextMissionOpenTime(90);
    EXPECT_EQ(CampUtility::GetRemainedTimeForNextMissionOpen(), 90);
    // From 90 seconds ahead the clock moves 180, which leaves 90 - 180 = -90. In minutes that is
    // -1.5, and the expected -1 shows that the fraction is cut toward zero.
    services.clock.AdvanceSeconds(180);
    EXPECT_EQ(CampUtility::GetRemainedTimeForNextMissionOpen(), -90) << "a time that has passed is negative";
    EXPECT_EQ(CampUtility::GetRemainedTimeForNextMissionOpenMinutes(), -1);

    // Text that is not a whole number counts as no time left. "12x" in particular must give 0 and
    // not be read as its leading 12.
    const struct {
        const char* text;
        int seconds;
    } stored[] = {{"", 0}, {"0", 0}, {"abc", 0}, {"12x", 0}};
    for (const auto& [text, seconds] : stored) {
        EXPECT_EQ(CampUtility::GetRemainedSecondForProvidedTick(text), seconds) << text;
    }
    // A round trip: the text written for 30 seconds ahead reads back as 30, as the clock is not
    // moved in between.
    EXPECT_EQ(CampUtility::GetRemainedSecondForProvidedTick(CampUtility::GetTargetTickInStr(30)), 30);
}
