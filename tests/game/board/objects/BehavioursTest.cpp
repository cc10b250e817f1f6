#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ChargeBehaviourNew.h"
#include "board/objects/behaviours/CreationPackBehaviour.h"
#include "board/objects/behaviours/GrowBehaviour.h"
#include "board/objects/behaviours/SpawnBehaviour.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserBehaviour.h"
#include "support/BoardTest.h"
#include "support/ShippedObjects.h"

namespace {

/// One cell, one item, in a life of one charge; the tests give it the numbers they need.
constexpr int OneByOneGenerator = 1110404;
/// Releases all five of its items at once.
constexpr int AtOnceGenerator = 1420201;
/// Snow, which melts into water.
constexpr int Snow = 1402401;
constexpr int Water = 1110501;

/// The main camp of a new player, on the shipped design data, with its open land.
class BehavioursTest : public BoardTest {
protected:
    BehavioursTest() {
        // A block of healthy land, saved before the camp is built.
        for (int x = 2; x < 8; ++x) {
            for (int y = 2; y < 5; ++y) {
                Data().CampData()->listCells.push_back(std::make_shared<CampCellData>(0, x, y, false, 0, false, false));
            }
        }
        SceneObject::Create("WorldCamera").AddComponent<Camera>();
        StartEngine();
        Step();
    }

    static CampBase& Camp() { return *CampEngine::GetCamp(); }

    /// A new object on the first open, empty cell.
    static Handle<CampObjectBase> Place(int objectID) {
        const auto cells = Camp().FindAllEmptyCells();
        if (cells.empty()) throw std::logic_error("the board is full");
        const auto object = CampEngine::Mod_ObjectFct().Make(objectID);
        if (!object || !object->TryAttachToActiveCampCellOnly(cells.front(), eAttachType::TEST)) {
            throw std::logic_error("the object could not be placed");
        }
        object->RefreshPosition();
        return object;
    }

    static void FillBoard() {
        while (!Camp().FindAllEmptyCells().empty()) Place(Twigs);
    }

    /// Loads the object's record again, as the next start of the game would.
    static Handle<CampObjectBase> Reload(Handle<CampObjectBase> object) {
        CampCell* cell = object->Campcell();
        auto record = object->Data()->Clone();
        object->Release();
        CampEngine::Mod_ObjectFct().Despawn(*object);
        const auto loaded = CampEngine::Mod_ObjectFct().Load(record);
        loaded->TryAttachToActiveCampCellOnly(cell, eAttachType::TEST);
        return loaded;
    }

    static ChargeBehaviourSpec& ChargeSpec(int objectID) {
        return *Global::SpecMgr().TryGetChargeBehaviourSpec(objectID);
    }

    static const ObjectChargeDataToSave& Charged(const Handle<CampObjectBase>& object) {
        return *object->Data()->ChargeData;
    }

    static size_t SavedObjects() { return Global::DataMgr().CampObjectData()->Datas.size(); }
};

TEST_F(BehavioursTest, ANewGeneratorStartsFullByItsKindOfRelease) {
    ChargeBehaviourSpec& oneByOne = ChargeSpec(OneByOneGenerator);
    oneByOne.MaxChargeCount = 3;
    oneByOne.Limit = 10;
    const auto limited = Place(OneByOneGenerator);
    EXPECT_EQ(Charged(limited).ChargedItems().size(), 3u);
    EXPECT_EQ(Charged(limited).RemainChargeableCount(), 7);

    const auto atOnce = Place(AtOnceGenerator);
    EXPECT_EQ(Charged(atOnce).ChargedItems().size(), 5u);
    EXPECT_EQ(Charged(atOnce).RemainChargeableCount(), 0);
}

TEST_F(BehavioursTest, ATapReleasesTheNewestItemOrEverythingAndAUsedUpGeneratorGoes) {
    ChargeBehaviourSpec& oneByOne = ChargeSpec(OneByOneGenerator);
    oneByOne.MaxChargeCount = 3;
    oneByOne.Limit = 10;
    const auto limited = Place(OneByOneGenerator);
    const size_t before = SavedObjects();
    limited->PlaySingleTabAction();
    EXPECT_EQ(Charged(limited).ChargedItems().size(), 2u);
    EXPECT_EQ(SavedObjects(), before + 1);
    // A third of its store left, and it never grows back while it lives.
    limited->PlaySingleTabAction();
    EXPECT_FLOAT_EQ(limited->ShrinkingScale(), 0.6f);

    const auto atOnce = Place(AtOnceGenerator);
    atOnce->PlaySingleTabAction();
    EXPECT_FALSE(atOnce) << "a limited generator that has given all goes";
}

TEST_F(BehavioursTest, AFullBoardReleasesNothing) {
    const auto atOnce = Place(AtOnceGenerator);
    FillBoard();
    const size_t before = SavedObjects();
    atOnce->PlaySingleTabAction();
    EXPECT_EQ(Charged(atOnce).ChargedItems().size(), 5u);
    EXPECT_EQ(SavedObjects(), before);
}

TEST_F(BehavioursTest, AGeneratorChargesOverPlayAndResumesItsChargeAfterALoad) {
    ChargeBehaviourSpec& spec = ChargeSpec(OneByOneGenerator);
    spec.MaxChargeCount = 2;
    spec.Limit = -1;
    spec.MinTime = 10;
    spec.MaxTime = 10;
    auto generator = Place(OneByOneGenerator);
    generator->PlaySingleTabAction();
    ASSERT_EQ(Charged(generator).ChargedItems().size(), 1u);
    Play(4);
    EXPECT_EQ(Charged(generator).NextChargeTime(), 5);

    // Outside the creature camp the time away counts for nothing: the charge goes on where it stood.
    services.clock.AdvanceSeconds(86400);
    generator = Reload(generator);
    Play(4);
    EXPECT_EQ(Charged(generator).ChargedItems().size(), 1u);
    Play(2);
    EXPECT_EQ(Charged(generator).ChargedItems().size(), 2u);

    // Each item waits in a slot of its own at the generator's foot.
    const Handle<SceneObject> slots = generator->NewSkin()->Object().FindDescendant("pivotCharge");
    ASSERT_TRUE(slots);
    ASSERT_EQ(slots->Children().size(), 3u);
    EXPECT_EQ(slots->Children()[0]->Children().size(), 1u);
    EXPECT_EQ(slots->Children()[1]->Children().size(), 1u);
    EXPECT_TRUE(slots->Children()[2]->Children().empty());
}

TEST_F(BehavioursTest, AnUnlimitedAtOnceGeneratorKeepsItsItemsOnALoad) {
    ChargeBehaviourSpec& spec = ChargeSpec(AtOnceGenerator);
    spec.Limit = -1;
    auto generator = Place(AtOnceGenerator);
    // It starts empty and charges over time; its count stays at -1.
    EXPECT_TRUE(Charged(generator).ChargedItems().empty());
    Play(3);
    ASSERT_FALSE(Charged(generator).ChargedItems().empty());
    const auto items = Charged(generator).ChargedItems();
    generator = Reload(generator);
    EXPECT_EQ(Charged(generator).ChargedItems(), items);
}

TEST_F(BehavioursTest, ABrokenLimitedRecordIsRefilledAsNew) {
    auto generator = Place(AtOnceGenerator);
    generator->Data()->ChargeData->SetRemainChargeableCount(3);
    generator = Reload(generator);
    EXPECT_EQ(Charged(generator).ChargedItems().size(), 5u);
    EXPECT_EQ(Charged(generator).RemainChargeableCount(), 0);
}

TEST_F(BehavioursTest, AGeneratorWhoseTableYieldsNothingChargesNothingAndHoldsNoFrame) {
    ChargeBehaviourSpec& spec = ChargeSpec(OneByOneGenerator);
    spec.DiceResult = Dice();
    spec.MaxChargeCount = 2;
    spec.Limit = -1;
    spec.MinTime = 0;
    spec.MaxTime = 0;
    const auto generator = Place(OneByOneGenerator);
    Play(1);
    EXPECT_TRUE(Charged(generator).ChargedItems().empty());
    EXPECT_FALSE(generator->PlaySingleTabAction()) << "nothing to release, so the tap is left over";
}

TEST_F(BehavioursTest, SnowMeltsAfterItsTimeOnHealthyLandAndResumesFromTheSavedSeconds) {
    const float growTime = Global::SpecMgr().TryGetGrowBehaviourSpec(Snow)->GrowTime;
    auto snow = Place(Snow);
    CampCell* cell = snow->Campcell();
    Play(growTime - 10);
    ASSERT_TRUE(snow);
    const std::int64_t left = snow->Data()->GrowData->SpawnTime();
    EXPECT_NEAR(static_cast<double>(left), 10, 1);
    snow = Reload(snow);
    Play(static_cast<double>(left) + 1);
    EXPECT_FALSE(snow);
    ASSERT_TRUE(cell->Campobject());
    EXPECT_EQ(cell->Campobject()->ObjectID(), Water);
}

// The time counts only on the board, and the record holds the whole seconds left at every moment, as a save then
// writes them: lifted off its cells, a thing keeps its seconds; put back, it counts on from them.
TEST_F(BehavioursTest, SnowCountsOnlyOnItsCellsAndItsRecordAlwaysHoldsTheWholeSecondsLeft) {
    const float growTime = Global::SpecMgr().TryGetGrowBehaviourSpec(Snow)->GrowTime;
    ASSERT_GT(growTime, 10);
    auto snow = Place(Snow);
    CampCell* cell = snow->Campcell();
    const Handle<GrowBehaviour> grow = snow->GetAutoConversionBehaviour();
    ASSERT_TRUE(grow);
    const auto expectLeft = [&](double left) {
        EXPECT_NEAR(grow->RemainSec(), left, 0.05);
        EXPECT_EQ(snow->Data()->GrowData->SpawnTime(), static_cast<std::int64_t>(left)) << left;
    };
    Play(3.5);
    expectLeft(growTime - 3.5);
    snow->DetachFromCampCells();
    Play(5.2);
    expectLeft(growTime - 3.5);
    ASSERT_TRUE(snow->TryAttachToActiveCampCellOnly(cell, eAttachType::TEST));
    snow->RefreshPosition();
    Play(2.25);
    expectLeft(growTime - 5.75);
    Play(growTime - 5.75 - 0.3);
    ASSERT_TRUE(snow) << "melted before its time";
    Play(0.6);
    EXPECT_FALSE(snow);
}

TEST_F(BehavioursTest, TheSpawnerChoosesAmongTheNearestFreeCellsOnly) {
    const auto spawner = Place(FruitingLifeTree);
    const Handle<SpawnBehaviour> spawn = spawner->GetSpawnBehaviour();
    ASSERT_TRUE(spawn);
    const CampCell* origin = spawner->Campcell();
    for (int i = 0; i < 20; ++i) {
        const CampCell* target = spawn->TryGetSpawnTargetCell();
        ASSERT_NE(target, nullptr);
        const int dx = target->PosX() - origin->PosX();
        const int dy = target->PosY() - origin->PosY();
        EXPECT_EQ(dx * dx + dy * dy, 1) << "a free neighbour is nearer than anything further out";
    }
}

// Where the nearest free cells around a spawner and around a thing that is put down lie across the edge of the part of
// the view that the HUD leaves open, what comes there lands on one that shows, so that the player sees it and can tap
// it: a spark under a bar or a button is hard to reach.
TEST_F(BehavioursTest, WhatLandsBesideAnObjectLandsWhereTheHudLeavesTheViewOpen) {
    const auto spawner = Place(FruitingLifeTree);
    const Handle<SpawnBehaviour> spawn = spawner->GetSpawnBehaviour();
    ASSERT_TRUE(spawn);
    const CampCell* origin = spawner->Campcell();
    std::vector<CampCell*> sides;
    for (const Vec2Int side : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
        if (CampCell* cell = Camp().GetEmptyCell(origin->PosX() + side.x, origin->PosY() + side.y))
            sides.push_back(cell);
    }
    ASSERT_GE(sides.size(), 2U);
    // The view's open part begins halfway between the two sides furthest apart across the screen.
    const auto middle = [](const CampCell* cell) { return Vec2(cell->DisplayPos()) + CampEngine::CellMiddle; };
    const auto [left, right] = std::ranges::minmax(sides, {}, [&](const CampCell* cell) { return middle(cell).x; });
    const Vec2 between = (middle(left) + middle(right)) / 2.0f;
    CampEngine::SetWorldCameraModuleProperty(between.x, between.y, 300);
    const float openWidth = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect()).Size().x;
    CampEngine::SetWorldCameraModuleProperty(between.x + openWidth / 2, between.y, 300);
    ASSERT_TRUE(CampEngine::ShowsInTheOpen(*right));
    ASSERT_FALSE(CampEngine::ShowsInTheOpen(*left));
    for (int i = 0; i < 20; ++i) {
        const CampCell* spawned = spawn->TryGetSpawnTargetCell();
        ASSERT_TRUE(spawned);
        EXPECT_TRUE(CampEngine::ShowsInTheOpen(*spawned))
            << "spawned on " << spawned->PosX() << ", " << spawned->PosY();
        const CampCell* put = Camp().FindSideEmptyCellWithSize(origin, {1, 1}, false);
        ASSERT_TRUE(put);
        EXPECT_TRUE(CampEngine::ShowsInTheOpen(*put)) << "put on " << put->PosX() << ", " << put->PosY();
    }
    // With no side in the open, the choice is among them all, as before.
    CampEngine::SetWorldCameraModuleProperty(between.x + 5000, between.y, 300);
    EXPECT_TRUE(spawn->TryGetSpawnTargetCell());
    EXPECT_TRUE(Camp().FindSideEmptyCellWithSize(origin, {1, 1}, false));
}

TEST_F(BehavioursTest, ASpawnerDropsObjectsAroundItself) {
    const auto spawner = Place(FruitingLifeTree);
    const auto& saved = spawner->Data()->SpawnData;
    ASSERT_TRUE(saved);
    const size_t before = SavedObjects();
    Play(430);
    EXPECT_GT(SavedObjects(), before);
}

TEST_F(BehavioursTest, ASpawnersWaitRunsFrameForFrameAndStopsWhileItIsOffItsCells) {
    const auto spawner = Place(FruitingLifeTree);
    const Handle<SpawnBehaviour> spawn = spawner->GetSpawnBehaviour();
    ASSERT_TRUE(spawn);
    const int wait = Global::SpecMgr().TryGetSpawnBehaviourSpec(FruitingLifeTree)->MaxTime;
    ASSERT_GT(wait, 12);
    const ObjectSpawnDataToSave& saved = *spawner->Data()->SpawnData;
    // The frames until the spawner tries to drop something, which starts a new wait.
    const auto framesUntilItTries = [&] {
        for (int frames = 1; frames <= 45 * (wait + 2); ++frames) {
            const float before = spawn->RandomWaitSec;
            Step();
            if (spawn->RandomWaitSec > before) return frames;
        }
        return -1;
    };

    // A full wait, from a frame's end: it ends in the frame in which the time counted reaches it.
    spawn->RestoreObject();
    Step(45 * 5 + 10);
    EXPECT_EQ(saved.NextSpawnTime(), wait - 6) << "the save holds the whole seconds left";
    EXPECT_EQ(framesUntilItTries(), 45 * wait - (45 * 5 + 10));

    // Off its cells for twenty seconds, at the end of a frame: the wait stands still, from the next frame on.
    CampCell* cell = spawner->Campcell();
    spawn->RestoreObject();
    Step(45 * 10);
    spawner->DetachFromCampCells();
    const std::int64_t left = saved.NextSpawnTime();
    Step(45 * 20);
    EXPECT_EQ(saved.NextSpawnTime(), left);
    ASSERT_TRUE(spawner->TryAttachToActiveCampCellOnly(cell, eAttachType::TEST));
    const int frames = framesUntilItTries();
    EXPECT_GE(frames, 45 * (wait - 10));
    EXPECT_LE(frames, 45 * (wait - 10) + 1);

    // One that goes while its wait runs on the clock leaves with it.
    Step(45);
    spawner->Despawn();
    Step(45 * 2);
    EXPECT_FALSE(spawner);
}

TEST_F(BehavioursTest, ThePlacementOfAnObjectThatEndsInABubbleCountsAsHandedOut) {
    FillBoard();
    ASSERT_TRUE(Camp().FindAllEmptyCells().empty());
    CampCell* origin = CampEngine::GetCampCell(18, 15);
    EXPECT_EQ(CampEngine::SpawnAndMoveObjectToNearCell(origin, Twigs, eAttachType::TEST), ePlacement::NOT_MADE);
    const size_t bubbles = CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size();
    EXPECT_EQ(CampEngine::SpawnAndMoveObjectToTargetCell(origin, origin, Twigs, eAttachType::TEST),
              ePlacement::BUBBLED);
    EXPECT_EQ(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size(), bubbles + 1);
}

TEST_F(BehavioursTest, TheQuestCycleMovesOnWithEveryAttempt) {
    MPUserBehaviour& saved = *Global::DataMgr().UserBehaviourData();
    const int cycles = Global::SpecMgr().GetQuestCycleCount();
    ASSERT_GT(cycles, 1);
    saved.questCycleIndex = cycles - 1;
    const auto quest = CampEngine::Mod_QuestMgr().TryGetNewQuest();
    ASSERT_TRUE(quest);
    EXPECT_EQ(saved.questCycleIndex, 0) << "the last cycle was asked, and the next request starts with the first";
}

TEST_F(BehavioursTest, QuestNewsReachItsListenersInOrderAndRemovingTakesTheNewest) {
    struct Listener : Owner {
        std::vector<int> heard;
        void Hear(QuestEvent::Info info) { heard.push_back(info.targetCount); }
    } listener;
    ModuleQuestManager& quests = CampEngine::Mod_QuestMgr();
    const int before = quests.GetQuestEventListenerCount(QuestType::TAP_BUBBLE);
    quests.AddQuestEventListener(QuestType::TAP_BUBBLE, &listener, &Listener::Hear);
    quests.AddQuestEventListener(QuestType::TAP_BUBBLE, &listener, &Listener::Hear);
    EventManager::TriggerEvent(QuestEvent(QuestType::TAP_BUBBLE, {.targetCount = 2}));
    EXPECT_EQ(listener.heard, (std::vector{2, 2}));
    quests.RemoveQuestEventListner(QuestType::TAP_BUBBLE, &listener, &Listener::Hear);
    EXPECT_EQ(quests.GetQuestEventListenerCount(QuestType::TAP_BUBBLE, listener), before + 1);
    quests.RemoveQuestEventListner(QuestType::TAP_BUBBLE, &listener, &Listener::Hear);
    EventManager::TriggerEvent(QuestEvent(QuestType::TAP_BUBBLE, {.targetCount = 5}));
    EXPECT_EQ(listener.heard.size(), 2u);
}

// The chest island.

TEST_F(BehavioursTest, TheNextChestAsksForMoreTheFasterTheLastFilled) {
    const struct {
        int step;
        double hours;
        int next;
    } cases[] = {
        {1, 500, 2}, {5, 0.4, 6}, {6, 0.4, 6}, {6, 10, 7}, {4, 30, 4}, {4, 100, 3}, {2, 200, 1}, {5, 200, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChestIslandManager::NextSequenceStep(c.step, c.hours, 6), c.next) << c.step << " " << c.hours;
    }
    EXPECT_EQ(ChestIslandManager::GetChestLevel(100, 300), 3);
    EXPECT_EQ(ChestIslandManager::GetChestLevel(200, 400), 4);
    EXPECT_EQ(ChestIslandManager::GetChestLevel(10, 400), 1);
    EXPECT_EQ(ChestIslandManager::GetChestLevel(200, 200), 2);
}

TEST_F(BehavioursTest, AFullChestOpensOnceAndCarriesTheRestOfTheManaOver) {
    ChestIslandManager& island = ChestIslandManager::Instance();
    const auto& saved = Global::DataMgr().UserBehaviourData()->chestIsland;
    EXPECT_EQ(island.State(), ChestIslandManager::CHEST_STATE::DEACTIVATED);
    island.ActivateChestIsland();
    ASSERT_EQ(island.State(), ChestIslandManager::CHEST_STATE::COLLECTING);
    EXPECT_EQ(saved->chestCycleIndex, 1);
    EXPECT_EQ(saved->currentManaReqSequence, 1);
    const int required = saved->reqMana;
    ASSERT_GT(required, 0);

    island.OnEarnMana(required + 3);
    EXPECT_EQ(island.State(), ChestIslandManager::CHEST_STATE::OPENING);
    Play(0.5);
    // Mana that arrives while it opens is kept, and starts no second opening.
    island.OnEarnMana(1);
    Play(0.6);
    ASSERT_TRUE(island.IsCompleted());

    const int chest = saved->currentChestID;
    const size_t before = SavedObjects();
    island.OnClick();
    EXPECT_EQ(SavedObjects(), before + 1);
    EXPECT_EQ(Global::DataMgr().CampObjectData()->Datas.back()->ObjectID, chest);
    EXPECT_EQ(saved->earnedMana, 4);
    EXPECT_EQ(saved->currentManaReqSequence, 2);
    island.OnClick();
    EXPECT_EQ(SavedObjects(), before + 1) << "a chest that is filling gives nothing";
}

TEST_F(BehavioursTest, AChestGivenOnAFullBoardBecomesOneBubble) {
    ChestIslandManager& island = ChestIslandManager::Instance();
    island.ActivateChestIsland();
    island.OnEarnMana(Global::DataMgr().UserBehaviourData()->chestIsland->reqMana);
    Play(1.1);
    ASSERT_TRUE(island.IsCompleted());
    FillBoard();
    const size_t bubbles = CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size();
    island.OnClick();
    EXPECT_EQ(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().size(), bubbles + 1);
}

TEST_F(BehavioursTest, AnObjectDestroyedInTheMiddleOfItsMotionLeavesNoMotionBehind) {
    // As when a restart takes the board down while a new object still grows into view.
    const Handle<CampObjectBase> object = Place(Twigs);
    object->PlayGenerate();
    Step();
    object->Object().DestroyImmediate();
    Step(20);
    EXPECT_EQ(CountedErrors::Take(), 0);
}

}  // namespace
