/*
 * Checks the inventory from its stored records up to its popup: what is saved, what comes back to
 * the board, and what an upgrade costs. A retrieval puts its first object down within the call and
 * the others over later steps, and a record leaves the store as its object is put down. Tests
 * therefore compare the twigs on the board with those still stored, and neither lose nor double
 * one when a retrieval is cut short. The fixture counts both sides in the save data.
 */
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "engine/widgets/Widget.h"
#include "rewards/inventory/ModuleInventory.h"
#include "rewards/inventory/popups/PopupInventory.h"
#include "rewards/inventory/popups/PopupInventoryPanels.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/MPCampObject.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace {

// Up to 0.29 looks Empty, 0.3 to 0.7 Collectable, and 0.71 upward Full, so both edges belong to
// the middle. Mixed precision would move them: 0.7 in double is greater than 0.7f, about
// 0.69999999, and 7 of 10 would turn Full; 0.3 in double is less than 0.3f, and 3 of 10 would turn
// Empty. With no capacity, nothing stored is Empty and one record is Full.
TEST(InventoryIslandDataTest, TheLookFollowsTheFillInSinglePrecision) {
    struct Case {
        int capacity;
        int stored;
        InventoryState look;
    };
    const Case cases[] = {{10, 0, InventoryState::Empty},
                          {10, 2, InventoryState::Empty},
                          {10, 3, InventoryState::Collectable},
                          {10, 7, InventoryState::Collectable},
                          {10, 8, InventoryState::Full},
                          {100, 29, InventoryState::Empty},
                          {100, 30, InventoryState::Collectable},
                          {100, 70, InventoryState::Collectable},
                          {100, 71, InventoryState::Full},
                          {0, 0, InventoryState::Empty},
                          {0, 1, InventoryState::Full}};
    for (const Case& test : cases) {
        InventoryIslandData data;
        SCampObjectData record;
        record.ObjectID = Twigs;
        for (int i = 0; i < test.stored; ++i) data.SaveInventory(record);
        EXPECT_EQ(data.GetInventoryState(test.capacity), test.look) << test.stored << " of " << test.capacity;
    }
}

// Asking for records only hands them out, and gives nothing at all when fewer are stored than
// asked for: 3 of 2 fails, 2 of 2 succeeds. Removal goes by the record, not by its kind, so
// removing the first twice fails although another twig is left. Capacity here is the number of
// records stored, not the limit.
TEST(InventoryIslandDataTest, RecordsStayStoredUntilEachIsRemovedAndAKeyGoesWithItsLast) {
    InventoryIslandData data;
    SCampObjectData record;
    record.ObjectID = Twigs;
    data.SaveInventory(record);
    data.SaveInventory(record);
    EXPECT_FALSE(data.RetrieveInventory(Twigs, 3));
    EXPECT_FALSE(data.RetrieveInventory(LifeSprout, 1));
    const auto taken = data.RetrieveInventory(Twigs, 2);
    ASSERT_TRUE(taken);
    EXPECT_EQ(data.Capacity(), 2);
    EXPECT_TRUE(data.RemoveInventory(taken->front()));
    EXPECT_FALSE(data.RemoveInventory(taken->front()));
    EXPECT_EQ(data.Capacity(), 1);
    EXPECT_TRUE(data.RemoveInventory(taken->back()));
    EXPECT_EQ(data.ObjectCount(), 0);
    EXPECT_EQ(data.Capacity(), 0);
}

class InventoryTest : public MainCampTest {
protected:
    InventoryTest() {
        Data().Level = 1;
        MainCampCells::OpenDeadLand(12);
    }

    static ModuleInventory& Inventory() { return CampEngine::Mod_Inventory(); }
    static InventoryIslandData& Data() { return *Global::DataMgr().UserBehaviourData()->InventoryIsland; }
    // Counts saved camp records rather than scene objects; empty entries in the list are skipped.
    static int OnBoard(int objectID) {
        int count = 0;
        for (const auto& record : Global::DataMgr().CampObjectData()->Datas) {
            if (record && record->ObjectID == objectID) ++count;
        }
        return count;
    }

    /// Stores `count` new twigs, as the selection bar does.
    void StoreTwigs(int count) {
        for (int i = 0; i < count; ++i) {
            const auto record = std::make_shared<SCampObjectData>();
            record->ObjectID = Twigs;
            ASSERT_TRUE(Inventory().SaveObject(record, false));
        }
    }

    /// Fills every free cell but `leave`.
    void FillBoard(int leave) {
        // Each pass has to use up one free cell, or the loop would not end. The filler is a
        // sprout, so that counts of twigs taken before filling stay valid.
        CampBase& board = *CampEngine::GetCamp();
        while (board.GetEmptyCellCount() > leave) {
            CampCell* cell = board.FindRandomEmptyCellFromOrigin();
            ASSERT_TRUE(cell);
            MainCampCells::Put(cell->PosX(), cell->PosY(), LifeSprout);
        }
    }
};

// A picture smaller than its slot is not blown up past it: each shows within its slot, whatever its own size.
TEST_F(InventoryTest, EveryStoredKindsPictureStaysWithinItsSlot) {
    for (const int id : {GrassBlades, Twigs, LifeSprout}) {
        SCampObjectData record;
        record.ObjectID = id;
        Data().SaveInventory(record);
    }
    const auto popup = PopupManager::Instance().Show<PopupInventory>(E_Resource::Popup_Inventory);
    ASSERT_TRUE(popup);
    Step(3);
    int shown = 0;
    for (const Handle<InventoryObject>& slot : popup->Object().GetComponentsInChildren<InventoryObject>()) {
        const Rect frame = Widget::Of(slot->Object()).WorldRect();
        const Rect picture = Widget::Of(*slot->Object().FindDescendant("icon")).WorldRect();
        // The overlap equals the picture just when the whole picture lies inside the slot.
        EXPECT_EQ(frame.Intersection(picture), picture) << "slot " << shown;
        ++shown;
    }
    // Without this count the loop would pass on a popup that shows no slots.
    EXPECT_EQ(shown, 3);
}

TEST_F(InventoryTest, AStoredObjectComesBackOntoACellAndLeavesTheInventory) {
    const CampCell* free = CampEngine::GetCamp()->FindRandomEmptyCellFromOrigin();
    ASSERT_TRUE(free);
    const Handle<CampObjectBase> object = MainCampCells::Put(free->PosX(), free->PosY(), Twigs);
    ASSERT_TRUE(object && object->Campcell());
    const int before = OnBoard(Twigs);
    ASSERT_TRUE(Inventory().SaveObject(object->Data(), true));
    // Saving leaves the object itself to the caller, who ends it once its record is stored.
    object->Terminate();
    Step();
    EXPECT_EQ(OnBoard(Twigs), before - 1);
    EXPECT_EQ(Inventory().CurrentCount(), 1);

    Inventory().RetrieveObject(Twigs, 1);
    Step(3);
    EXPECT_EQ(Inventory().CurrentCount(), 0);
    EXPECT_EQ(OnBoard(Twigs), before);
    EXPECT_EQ(Inventory().RetrievePositionList().size(), 1u);
}

TEST_F(InventoryTest, WhatFindsNoCellStaysStored) {
    StoreTwigs(5);
    const int before = OnBoard(Twigs);
    // Three cells for five twigs: three are put down, two stay stored, and the retrieval ends
    // instead of waiting for room.
    FillBoard(3);
    Inventory().RetrieveObject(Twigs, 5);
    Step(10);
    EXPECT_EQ(OnBoard(Twigs), before + 3);
    EXPECT_EQ(Inventory().CurrentCount(), 2);
    EXPECT_FALSE(Inventory().IsRetrieving());
}

// No step runs between the request and Release, so one twig is down and three are still waiting.
// One on the board plus three stored makes the four that were there.
TEST_F(InventoryTest, AStoppedRetrievalKeepsWhatItHadNotPutDown) {
    StoreTwigs(4);
    const int before = OnBoard(Twigs);
    Inventory().RetrieveObject(Twigs, 4);
    // The first object stands on its cell; the camp's end stops the rest.
    Inventory().Release();
    Step(5);
    EXPECT_EQ(OnBoard(Twigs) - before + Inventory().CurrentCount(), 4);
    EXPECT_EQ(Inventory().CurrentCount(), 3);
}

// The record that fails is asked for first, so its failure must neither drop it from the store nor
// block the retrieval that follows.
TEST_F(InventoryTest, ARecordThatCannotBeRebuiltStaysStoredAndTheRestComeBack) {
    StoreTwigs(2);
    SCampObjectData broken;
    broken.ObjectID = Unknown;
    Data().SaveInventory(broken);
    const int before = OnBoard(Twigs);
    Inventory().RetrieveObject(Unknown, 1);
    Inventory().RetrieveObject(Twigs, 2);
    Step(10);
    EXPECT_EQ(OnBoard(Twigs), before + 2);
    EXPECT_EQ(OnBoard(Unknown), 0);
    EXPECT_EQ(Inventory().CurrentCount(), 1);
    EXPECT_TRUE(Data().InventoryDictionary.contains(Unknown));
}

// The requests add up to five twigs while three are stored. A record already promised to an
// earlier retrieval must not be handed out again, or more than three would reach the board.
TEST_F(InventoryTest, ASecondRetrievalLeavesTheRecordsOfTheFirstAlone) {
    StoreTwigs(3);
    const int before = OnBoard(Twigs);
    Inventory().RetrieveObject(Twigs, 2);
    Inventory().RetrieveObject(Twigs, 2);  // only one is left for it
    Inventory().RetrieveObject(Twigs, 1);
    Step(10);
    EXPECT_EQ(OnBoard(Twigs), before + 3);
    EXPECT_EQ(Inventory().CurrentCount(), 0);
}

// The price falls from 500 at level 5 to 30 at level 6 because the currency changes there from
// coins to jewels. The capacity table is indexed by level, so the offer at level 14 reads entry
// 15, the last level.
TEST_F(InventoryTest, TheLevelsCostWhatTheTableSaysAndTheLastHasNoPrice) {
    const std::pair<int, int> prices[] = {{1, 0}, {2, 100}, {5, 500}, {6, 30}, {14, 900}};
    for (const auto& [level, price] : prices) {
        Data().Level = level;
        const auto offer = Inventory().GetUpgradeData();
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->UpgradePrice, price);
        EXPECT_EQ(offer->IsJewel, level >= 6);
        EXPECT_EQ(offer->NextCapacity, ModuleInventory::InventoryCapacity[level + 1]);
    }
    Data().Level = 15;
    EXPECT_TRUE(Inventory().IsMaxLevel());
    EXPECT_EQ(Inventory().GetUpgradeData()->UpgradePrice, -1);
    // The offer at the last level still exists, with -1 for its price; passing it on must leave
    // the level as it is.
    Inventory().LevelUp(Inventory().GetUpgradeData());
    EXPECT_EQ(Data().Level, 15);
}

TEST_F(InventoryTest, ABalanceOfExactlyThePriceIsEnough) {
    const auto popup = PopupManager::Instance().Show<PopupInventory>(E_Resource::Popup_Inventory);
    ASSERT_TRUE(popup);
    Step();
    const struct {
        int level;
        int coins;
        bool enough;
    } cases[] = {{1, 0, true}, {2, 100, true}, {2, 99, false}, {6, 30, true}};
    for (const auto& test : cases) {
        // Level and balance are set before the panel is shown, since showing it is what reads
        // them. At level 2 the price is 100: 100 coins are enough, 99 are not.
        Data().Level = test.level;
        SUserData& user = *Global::DataMgr().CurUserData();
        (test.level >= ModuleInventory::UseJewelLevel ? user.Diamond : user.Coin) = test.coins;
        popup->Expend().Show(false);
        EXPECT_EQ(popup->Expend().IsPurchasable(), test.enough) << test.level << " " << test.coins;
    }
}

TEST_F(InventoryTest, AMergeInAnotherCampLeavesTheLessonForTheMainCamp) {
    // Replaces the level 1 set by the fixture.
    Data().Level = 0;
    ASSERT_TRUE(CampEngine::Mod_CreatureMgr().MakeCreatureByID(2530708));
    Step();
    // As a player who had the power before the island came: the lesson has not run.
    Global::DataMgr().KeyValuePair()->RemoveKey(EnumName(eTutorialType::TutorialInventory));
    Data().CheckTutorial = false;
    CampEngine::Instance().Release();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step();
    // The power is there, and the lesson waits for a merge. Elsewhere, a merge is not one.
    CampEngine::Instance().Release();
    // Two merges must both go unnoticed: this one between camps, after the main camp was released,
    // and the one below inside another camp.
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE));
    CampEngine::Instance().Init(eCampType::SUB_CREATURE);
    Step();
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE));
    Step(3);
    EXPECT_FALSE(CampEngine::Mod_TutorialMgr().IsTutorialDone(eTutorialType::TutorialInventory));
    EXPECT_FALSE(Data().CheckTutorial);
}

// The camp's end stops every retrieval under way, not only the latest: none goes on into the next camp.
TEST_F(InventoryTest, TheCampsEndStopsEveryRetrievalUnderWay) {
    StoreTwigs(4);
    const int before = OnBoard(Twigs);
    Inventory().RetrieveObject(Twigs, 2);
    Inventory().RetrieveObject(Twigs, 2);
    // Each retrieval has put down its first twig by now, so two are on the board and one of each
    // pair waits. Stopping just the latest would let the other go on and leave one stored instead
    // of two.
    Inventory().Release();
    Step(5);
    EXPECT_EQ(OnBoard(Twigs) - before + Inventory().CurrentCount(), 4);
    EXPECT_EQ(Inventory().CurrentCount(), 2);
    EXPECT_EQ(services.log.Count("Cannot find empty cell"), 0);
}

// A record that leaves the inventory while its retrieval waits, as at a live event's end that converts what is stored,
// is not put down as well: the object would stand on the board beside its converted copy.
TEST_F(InventoryTest, ARecordThatLeftTheInventoryDuringARetrievalIsNotPutDown) {
    StoreTwigs(2);
    const int before = OnBoard(Twigs);
    Inventory().RetrieveObject(Twigs, 2);
    // The first stands on its cell; the second is replaced in the inventory by a copy.
    auto& stored = Data().InventoryDictionary.at(Twigs);
    // The twig already put down has left the store, so the one record here is the one still
    // waiting.
    ASSERT_EQ(stored.size(), 1u);
    // The copy has the same kind and contents but is another record, so the waiting retrieval has
    // to look for its own record and not for any twig. One twig lands and the copy stays stored.
    stored.front() = stored.front()->Clone();
    Step(5);
    EXPECT_EQ(OnBoard(Twigs), before + 1);
    EXPECT_EQ(Inventory().CurrentCount(), 1);
}

}  // namespace
