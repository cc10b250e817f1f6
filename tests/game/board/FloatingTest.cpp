#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "base/Random.h"
#include "base/time/Clock.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/BubbleSpawnInfo.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/ChestContents.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/LocalizationText.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Widget.h"
#include "rewards/RewardedManager.h"
#include "rewards/inventory/ModuleInventory.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/objects/BehaviourRecords.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/MPRewardData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "support/MainCampCells.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"
#include "ui/popups/PopupManager.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

constexpr int LittleEmberkit = 2500202;
constexpr int LifeSpark = 1200101;

/// The main camp of a new player, on the shipped design data. Its land is dead until a test opens some.
class FloatingTest : public MainCampTest {
protected:
    FloatingTest() {
        FillEmptyCells();
        _objectsBefore = SavedObjects().size();
    }

    /// Whatever land a new player has open gets an object, so that the tests start from a full board.
    static void FillEmptyCells() {
        for (CampCell* cell : Camp().FindAllEmptyCells()) {
            const auto filler = CampEngine::Mod_ObjectFct().Make(Twigs);
            filler->TryAttachToActiveCampCellOnly(cell, eAttachType::RELEASE_FLOATING_OBJECT);
            filler->RefreshPosition();
        }
        ASSERT_EQ(Camp().GetEmptyCellCount(), 0);
    }

    /// The camp's saved objects beyond those it started with.
    size_t Added() const { return SavedObjects().size() - _objectsBefore; }
    static const std::shared_ptr<SCampObjectData>& LatestSaved(size_t back = 0) {
        return SavedObjects()[SavedObjects().size() - 1 - back];
    }

    static ModuleFloatingObjectManager& Floating() { return CampEngine::Mod_FloatingObjectMgr(); }
    static CampBase& Camp() { return *CampEngine::GetCamp(); }
    static const RecordList<SFloatingData>& SavedFloating() { return Global::DataMgr().FloatingData()->Datas; }
    static const RecordList<SCampObjectData>& SavedObjects() { return Global::DataMgr().CampObjectData()->Datas; }
    static size_t Spawned() { return CampEngine::Mod_ObjectFct().SpawnedObjects().size(); }

    /// Heals `count` more cells, the first ones of the grid that are dead land.
    static void OpenCells(int count) {
        const int open = Camp().GetEmptyCellCount() + count;
        MainCampCells::OpenDeadLand(open);
        ASSERT_EQ(Camp().GetEmptyCellCount(), open);
    }

    static std::shared_ptr<SCampObjectData> NewRecord(int objectID = Twigs) {
        return std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(objectID));
    }

    static Vec3 Somewhere() { return Camp().Cells().front()->DisplayPos(); }

    /// A Life Seed of the lesson, held still where it came, once its arrow and words stand; none where none came.
    Handle<FloatingObj> StillSeedWithArrow(Vec3 where) {
        auto seed = Floating().AddObject(eFloatingObjType::FLOWER_SEED, where, std::nullopt, true);
        if (!seed) return nullptr;
        seed->StopDrifting();
        Play(0.3f);
        return seed;
    }

    static Handle<FloatingObj> Only(eFloatingObjType type) {
        const auto list = Floating().FloatingObjs();
        Handle<FloatingObj> found;
        for (const auto& obj : list) {
            if (obj && obj->Data() && obj->Type() == type) {
                EXPECT_FALSE(found) << "more than one";
                found = obj;
            }
        }
        return found;
    }

private:
    size_t _objectsBefore = 0;
};

TEST_F(FloatingTest, ABubbleOnAFullBoardHoldsItsObjectsAndGivesThemBackOnATap) {
    OpenCells(1);
    const CampEngine::Objects made{CampEngine::Mod_ObjectFct().Make(Twigs), CampEngine::Mod_ObjectFct().Make(Twigs)};
    ASSERT_EQ(Added(), 2u);
    const size_t spawnedBefore = Spawned() - 2;

    Floating().SpawnExceptionMakeBubbles(made, Somewhere(), 0);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble);
    ASSERT_EQ(SavedFloating().size(), 1u);
    const auto held = SavedFloating().front()->ObjectDatas;
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(Added(), 0u);
    EXPECT_EQ(Spawned(), spawnedBefore);

    // Two objects, one free cell: nothing moves, and nothing loaded for the try is left behind.
    Floating().OnClickFloatingObject(bubble);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(SavedFloating().front()->ObjectDatas, held);
    EXPECT_EQ(Added(), 0u);
    EXPECT_EQ(Spawned(), spawnedBefore);
    EXPECT_EQ(Camp().GetEmptyCellCount(), 1);

    OpenCells(1);
    Floating().OnClickFloatingObject(bubble);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(SavedFloating().empty());
    EXPECT_EQ(Added(), 2u);
    EXPECT_EQ(LatestSaved(1), held.front());
    EXPECT_EQ(Camp().GetEmptyCellCount(), 0);
    EXPECT_EQ(Spawned(), spawnedBefore + 2);
}

// A bubble's words say what a tap on it does now, for the tap's own search finds the cells: a creature house keeps
// off the islands, so free land there leaves it no room, and it comes out once land opens at home.
TEST_F(FloatingTest, ABubblesWordsSayWhetherItsTapLetsItOut) {
    constexpr int House = 1110101;
    constexpr int LetsItOut = 512081;
    constexpr int WaitsForRoom = 512082;
    const Vec2Int island = CampEngineConfig::MissionIslandOrigin();
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) MainCampCells::Open(island.x + x, island.y + y);
    }
    const auto house = CampEngine::Mod_ObjectFct().Make(House);
    ASSERT_TRUE(house);
    // The premise: the island has room enough for the house, but for its keeping off it.
    const Vec2Int size = house->ObjSize();
    const auto roomFor = [&](bool keepsOffTheIslands) {
        return Camp().FindNearestSeenEmptyCellWithSize(Camp().Cells().front(), size, keepsOffTheIslands);
    };
    ASSERT_TRUE(roomFor(false));
    ASSERT_FALSE(roomFor(true));

    Floating().SpawnExceptionMakeBubbles({house}, Somewhere(), 0);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->DescriptionString(), WaitsForRoom);
    Floating().OnClickFloatingObject(bubble);
    ASSERT_TRUE(bubble);

    // Land beside the island, off it.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) MainCampCells::Open(island.x + x, island.y - 4 + y);
    }
    ASSERT_TRUE(roomFor(true));
    EXPECT_EQ(bubble->DescriptionString(), LetsItOut);
    Floating().OnClickFloatingObject(bubble);
    EXPECT_FALSE(bubble);
}

// A reward bubble's bow and a premium pass bubble's crown stand over the glass and are tapped as the bubble; the sky
// above and beside them, at rest and at the top of the bob, is the land's.
TEST_F(FloatingTest, TheBowAndTheCrownTakeTheBubblesTouchAndTheSkyAboutThemDoesNot) {
    struct Case {
        eFloatingObjType type;
        std::vector<Vec2> taken;
        std::vector<Vec2> passed;
    };
    const Vec2 besideGlass{60, 100};
    const std::vector<Case> cases{
        {eFloatingObjType::BUBBLE_REWARD, {{0, 90}, {-30, 95}, {30, 80}, {0, 105}}, {besideGlass, {0, 115}, {30, 116}}},
        {eFloatingObjType::BUBBLE_DIAPASS_PREMIUM,
         {{0, 90}, {-30, 100}, {30, 100}, {0, 110}, {0, 118}},
         {besideGlass, {0, 126}, {-45, 95}}},
    };
    for (const Case& test : cases) {
        const auto bubbles = Floating().SpawnExceptionMakeBubblesReward(
            test.type, {CampEngine::Mod_ObjectFct().Make(Twigs)}, Somewhere(), 0);
        ASSERT_EQ(bubbles.size(), 1u);
        const Vec2 middle(bubbles.front()->Object().Position());
        for (const Vec2 up : test.taken) {
            EXPECT_TRUE(bubbles.front()->TakesTouchAt(middle + up))
                << static_cast<int>(test.type) << " at " << up.x << " " << up.y;
        }
        for (const Vec2 up : test.passed) {
            EXPECT_FALSE(bubbles.front()->TakesTouchAt(middle + up))
                << static_cast<int>(test.type) << " at " << up.x << " " << up.y;
        }
    }
}

// With no free land in view, the object lands on the nearest empty cell out of it; the view stays where the player has
// it, so that the next tap of their rhythm lands where they aimed.
TEST_F(FloatingTest, ATappedBubbleWhoseObjectLandsOutOfViewLeavesTheViewWhereThePlayerHasIt) {
    Play(4);  // the first lesson's camera move
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    FillEmptyCells();
    OpenCells(1);
    CampCell* const free = Camp().FindAllEmptyCells().front();
    const Vec2 landing(free->DisplayPos());
    auto& cameras = CampEngine::Mod_CameraMgr();
    for (const float away : {0.0f, 2500.0f}) {
        SCOPED_TRACE(away);
        cameras.SetMainCameraProperty(landing.x + away, landing.y, 500);
        const Vec2 view(CampEngine::WorldCamera().Object().Position());
        ASSERT_EQ(CampEngine::ShowsInTheOpen(*free), away == 0);
        const auto bubble =
            Floating().AddObject(eFloatingObjType::BUBBLE_REWARD, Vec3(view, -5), SFloatingData::Objects{NewRecord()});
        Floating().OnClickFloatingObject(bubble);
        ASSERT_FALSE(bubble);
        ASSERT_TRUE(free->Campobject());
        Play(1.5f);
        EXPECT_EQ(Vec2(CampEngine::WorldCamera().Object().Position()), view) << "the view moved";
        free->Campobject()->DetachFromCampCells();
        ASSERT_EQ(Camp().GetEmptyCellCount(), 1);
    }
}

// Free land just past the view's edge lies nearer the burst than the free land in the view: what the bubble held comes
// down in the view, where the player sees it land, and the view stays where the player has it.
TEST_F(FloatingTest, ATappedBubbleNearerFreeLandOutOfViewThanInItPutsItsObjectInView) {
    Play(4);  // the first lesson's camera move
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    const Vec2Int seen(12, 16);
    const Vec2Int unseen(16, 16);
    for (int x = seen.x; x <= unseen.x; ++x) MainCampCells::Open(x, seen.y);
    FillEmptyCells();
    for (const Vec2Int cell : {seen, unseen}) MainCampCells::Open(cell.x, cell.y);
    CampCell* const inView = CampEngine::GetCampCell(seen.x, seen.y);
    CampCell* const outOfView = CampEngine::GetCampCell(unseen.x, unseen.y);
    const Vec2 near(inView->DisplayPos() + Vec3(CampEngine::CellMiddle, 0));
    const Vec2 far(outOfView->DisplayPos() + Vec3(CampEngine::CellMiddle, 0));
    // The view's middle a quarter of the way from the free cell in view to the other, zoomed in until the other is
    // out of the open part; the bubble bursts in the open part as near the other as it may.
    auto& cameras = CampEngine::Mod_CameraMgr();
    const Vec2 middle = glm::mix(near, far, 0.25f);
    for (float size = 600; size > 100 && CampEngine::ShowsInTheOpen(*outOfView); size -= 10) {
        cameras.SetMainCameraProperty(middle.x, middle.y, size);
    }
    ASSERT_TRUE(CampEngine::ShowsInTheOpen(*inView));
    ASSERT_FALSE(CampEngine::ShowsInTheOpen(*outOfView));
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const Vec2 burst = glm::clamp(far, open.min + Vec2(30), open.max - Vec2(30));
    ASSERT_LT(glm::distance(burst, far), glm::distance(burst, near));
    const Vec2 view(CampEngine::WorldCamera().Object().Position());

    const auto bubble =
        Floating().AddObject(eFloatingObjType::BUBBLE_REWARD, Vec3(burst, -5), SFloatingData::Objects{NewRecord()});
    Floating().OnClickFloatingObject(bubble);
    ASSERT_FALSE(bubble);
    EXPECT_TRUE(inView->Campobject()) << "not on the free land in view";
    EXPECT_FALSE(outOfView->Campobject()) << "on the free land out of view";
    Play(1.5f);
    EXPECT_EQ(Vec2(CampEngine::WorldCamera().Object().Position()), view) << "the view moved";
}

// Two islands with the sky between: a bubble bursts over the dead end of one whose free cell lies four steps off,
// while the other's free cell lies two steps off across the sky. What it held comes down on the island it burst over.
TEST_F(FloatingTest, ATappedBubbleOverAnIslandWithRoomPutsItsObjectOnThatIsland) {
    constexpr int Row = 20;
    const Vec2Int ownFree(5, Row);
    const Vec2Int dead(9, Row);
    const Vec2Int acrossTheSky(11, Row);
    ASSERT_FALSE(CampEngine::GetCampCell(dead.x + 1, Row)->Celldata()) << "no sky between the islands";
    for (int x = ownFree.x; x <= dead.x; ++x) {
        MainCampCells::Open(x, Row);
        if (x == ownFree.x) continue;
        CampCell& cell = *CampEngine::GetCampCell(x, Row);
        cell.Celldata()->SetRequiredHeal(true);
        cell.Celldata()->SetRequiredHealCount(1);
        cell.ApplyData();
    }
    MainCampCells::Open(acrossTheSky.x, acrossTheSky.y);
    ASSERT_EQ(Camp().GetEmptyCellCount(), 2);
    CampCell* const burst = CampEngine::GetCampCell(dead.x, dead.y);
    const Vec2 middle(burst->DisplayPos() + Vec3(CampEngine::CellMiddle, 0));
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(middle.x, middle.y, 700);
    for (const Vec2Int cell : {ownFree, acrossTheSky}) {
        ASSERT_TRUE(CampEngine::ShowsInTheOpen(*CampEngine::GetCampCell(cell.x, cell.y)));
    }

    const auto bubble =
        Floating().AddObject(eFloatingObjType::BUBBLE_REWARD, Vec3(middle, -5), SFloatingData::Objects{NewRecord()});
    Floating().OnClickFloatingObject(bubble);
    ASSERT_FALSE(bubble);
    EXPECT_TRUE(CampEngine::GetCampCell(ownFree.x, ownFree.y)->Campobject()) << "not on the island it burst over";
    EXPECT_FALSE(CampEngine::GetCampCell(acrossTheSky.x, acrossTheSky.y)->Campobject()) << "across the sky";
}

TEST_F(FloatingTest, TheMagnetStacksAtOnceAndEachTapLetsOneOut) {
    OpenCells(3);
    std::vector<Handle<FloatingObj>> bubbles;
    bubbles.reserve(3);
    for (int i = 0; i < 3; ++i) {
        bubbles.push_back(Floating().AddObject(eFloatingObjType::BUBBLE, Somewhere() + Vec3(100.0f * i, 0, 0),
                                               SFloatingData::Objects{NewRecord()}));
    }
    Floating().GatherFloatingObjects(bubbles[0]);

    // Saved at this very moment, the stack holds all three, and the others nothing.
    ASSERT_EQ(SavedFloating().size(), 1u);
    const auto& stack = *SavedFloating().front();
    EXPECT_EQ(stack.Overlapping, 3);
    EXPECT_EQ(stack.OverlappingData.size(), 2u);
    Play(1.5f);
    EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::BUBBLE), 1);

    for (int left = 3; left >= 1; --left) {
        ASSERT_TRUE(bubbles[0]);
        EXPECT_EQ(bubbles[0]->Data()->Overlapping, left);
        Floating().OnClickFloatingObject(bubbles[0]);
        EXPECT_EQ(Added(), static_cast<size_t>(4 - left));
    }
    EXPECT_FALSE(bubbles[0]);
    EXPECT_TRUE(SavedFloating().empty());
    // Each came out as an object of its own.
    EXPECT_NE(LatestSaved(0), LatestSaved(1));
    EXPECT_NE(LatestSaved(1), LatestSaved(2));
}

TEST_F(FloatingTest, ACampChangeInMidFlightNeitherLosesNorDoublesAnObject) {
    std::vector<Handle<FloatingObj>> bubbles;
    bubbles.reserve(3);
    for (int i = 0; i < 3; ++i) {
        bubbles.push_back(Floating().AddObject(eFloatingObjType::BUBBLE, Somewhere() + Vec3(100.0f * i, 0, 0),
                                               SFloatingData::Objects{NewRecord()}));
    }
    Floating().GatherFloatingObjects(bubbles[0]);
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), Somewhere() + Vec3(300, 0, 0), 0);
    Play(0.1f);

    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step();
    Play(3);

    ASSERT_EQ(SavedFloating().size(), 2u);
    EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::BUBBLE), 2);
    int carried = 0;
    for (const auto& record : SavedFloating()) carried += record->Overlapping;
    EXPECT_EQ(carried, 4);

    OpenCells(4);
    for (const auto& bubble : ModuleFloatingObjectManager::FloatingList(Floating().FloatingObjs())) {
        for (int tap = 0; tap < 3 && bubble; ++tap) Floating().OnClickFloatingObject(bubble);
    }
    EXPECT_TRUE(SavedFloating().empty());
    EXPECT_EQ(Added(), 4u);
}

TEST_F(FloatingTest, ASealLeavesItsBubbleWithAtLeastAMinuteToGo) {
    struct Case {
        double secondsLeft;
        double secondsLeftAfter;
    };
    for (const Case c : {Case{20, 60}, Case{600, 600}}) {
        OpenCells(1);
        const DateTime now = Ambient<Clock>::Get().LocalNow();
        auto record = NewRecord(MysteriousSeal);
        record->DimensionData = std::make_shared<DimesionDataToSave>();
        record->DimensionData->SetContainedID(Twigs);
        record->DimensionData->SetSpawnTime(now.AddSeconds(c.secondsLeft - 3600).Ticks());
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE_DIMENSIONCONSUME, Somewhere(),
                                                 SFloatingData::Objects{record});
        Floating().OnClickFloatingObject(bubble);
        ASSERT_FALSE(bubble);
        const DateTime opens = DateTime(LatestSaved()->DimensionData->SpawnTime()).AddSeconds(3600);
        EXPECT_NEAR((opens - now).TotalSeconds(), c.secondsLeftAfter, 0.001) << c.secondsLeft;
    }
}

TEST_F(FloatingTest, WrappingPacksFourABubbleAndGivesEachSealItsOwn) {
    CampEngine::Objects objects;
    for (int i = 0; i < 9; ++i) objects.push_back(CampEngine::Mod_ObjectFct().Make(Twigs));
    const auto seal = CampEngine::Mod_ObjectFct().Make(MysteriousSeal);
    ASSERT_TRUE(seal);
    objects.insert(objects.begin() + 2, seal);

    const auto made = Floating().SpawnExceptionMakeBubbles(objects, Somewhere(), 50);
    std::vector<std::pair<eFloatingObjType, size_t>> shapes;
    for (const auto& bubble : made) shapes.emplace_back(bubble->Type(), bubble->Data()->ObjectDatas.size());
    const std::vector<std::pair<eFloatingObjType, size_t>> expected{{eFloatingObjType::BUBBLE, 4},
                                                                    {eFloatingObjType::BUBBLE, 4},
                                                                    {eFloatingObjType::BUBBLE, 1},
                                                                    {eFloatingObjType::BUBBLE_DIMENSIONCONSUME, 1}};
    EXPECT_EQ(shapes, expected);
    EXPECT_EQ(SavedFloating().size(), 4u);
    EXPECT_EQ(Added(), 0u);
}

// Where a bubble comes about: a reward at the view's middle or at the first creature house; an object that found no
// cell around the house with the fewest sleepers, else around the mission island's corner; an island's leftovers
// thrown to their fixed landing place. Each within its scatter, at a depth before the board.
TEST_F(FloatingTest, EveryBubbleComesAboutWithinItsScatterOfItsPlace) {
    const auto latest = [] { return Floating().FloatingObjs().back(); };
    const auto within = [](const Handle<FloatingObj>& bubble, Vec3 place, float radius) {
        const Vec3 at = bubble->Object().Position();
        EXPECT_LE(glm::distance(Vec2(at), Vec2(place)), radius + 0.01f) << at.x << ", " << at.y;
        EXPECT_GE(at.z, -100);
        EXPECT_LE(at.z, -1);
    };
    const Vec3 camera = CampEngine::WorldCamera().Object().Position();
    const Vec3 islandCorner = CampEngine::CellPositionToWorldPosition(CampEngineConfig::MissionIslandOrigin());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(CampEngine::TryMakeBubbledObjectReward(Twigs, eRewardPostion::CAMERA_CENTER));
        within(latest(), camera, 10);
        ASSERT_TRUE(CampEngine::TryMakeBubbledObjectReward(Twigs, eRewardPostion::CREATURE_HOUSE));
        within(latest(), camera, 10);
        within(Floating().SpawnExceptionMakeBubble(CampEngine::Mod_ObjectFct().Make(Twigs), 100, std::nullopt),
               islandCorner, 100);
    }

    OpenCells(1);
    CampCell& cell = *Camp().FindAllEmptyCells().front();
    const auto house = CampEngine::Mod_ObjectFct().Make(LeafTent);
    ASSERT_TRUE(house->TryAttachToActiveCampCellOnly(&cell, eAttachType::RELEASE_FLOATING_OBJECT));
    house->RefreshPosition();
    ASSERT_TRUE(Camp().TryGetMostLessSleepHouse());
    const Vec3 home = house->Object().Position();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(CampEngine::TryMakeBubbledObjectReward(Twigs, eRewardPostion::CREATURE_HOUSE));
        within(latest(), home, 10);
        within(Floating().SpawnExceptionMakeBubble(CampEngine::Mod_ObjectFct().Make(Twigs), 100, std::nullopt), home,
               100);
        const Vec3 landing{1100, 2250, 0};
        const auto path = ModuleFloatingObjectManager::MakeBubbleThrowPath(home, landing, 200);
        ASSERT_EQ(path.size(), 3u);
        EXPECT_LE(glm::distance(Vec2(path.back()), Vec2(landing)), 200.01f);
    }
}

// A thing wrapped where the bars stand, as one that finds no cell beside a merge at the top of the view is, comes to
// rest whole in the open: the HUD stays whole over a bubble and would hide it.
TEST_F(FloatingTest, ABubbleMadeUnderTheBarsComesToRestInTheOpen) {
    Play(4);  // the first lesson's camera move
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(1500, 2000, 500);
    Play(0.5f);
    const Rect view = CampEngine::WorldCamera().ViewRect();
    const Rect open = HudBands::OpenPartOf(view);
    const Vec3 underBars{view.Centre().x, (open.max.y + view.max.y) / 2, 0};
    ASSERT_GT(underBars.y, open.max.y) << "the view has no bars at its top";
    const auto bubble = Floating().SpawnExceptionMakeBubble(CampEngine::Mod_ObjectFct().Make(Twigs), 0, underBars);
    ASSERT_TRUE(bubble);
    Play(2);
    ASSERT_FALSE(bubble->IsFlying());
    const Vec2 at(bubble->Position());
    const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
    EXPECT_EQ(whole.Intersection(open), whole) << "left under the bars at " << at.x << ", " << at.y;
}

// Things that find no cell are wrapped one after another at one place, as those of a full board are round the house:
// each bubble comes about there, and one made over another's glass moves on until the two show whole, in the view.
TEST_F(FloatingTest, BubblesWrappedOneAfterAnotherAtOnePlaceComeToRestWithTheirGlassesApart) {
    Play(4);  // the first lesson's camera move
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    const Vec3 place{1500, 2000, 0};
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(place.x, place.y, 500);
    for (int i = 0; i < 4; ++i) Floating().SpawnExceptionMakeBubble(CampEngine::Mod_ObjectFct().Make(Twigs), 0, place);
    Play(2);

    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    std::vector<Vec2> rested;
    float glass = 0;
    for (const auto& bubble : Floating().FloatingObjs()) {
        ASSERT_FALSE(bubble->IsFlying());
        const Vec2 at(bubble->Position());
        EXPECT_EQ(Rect(at + bubble->Extent().min, at + bubble->Extent().max).Intersection(open),
                  Rect(at + bubble->Extent().min, at + bubble->Extent().max))
            << "out of the open view at " << at.x << ", " << at.y;
        for (const auto& picture : bubble->Object().GetComponentsInChildren<SpriteRenderer>(Search::All)) {
            if (picture->Object().Name() == "glass") glass = std::max(glass, picture->Size().x * 168 / 220);
        }
        rested.push_back(at);
    }
    ASSERT_EQ(rested.size(), 4u);
    ASSERT_GT(glass, 0);
    for (size_t i = 0; i < rested.size(); ++i) {
        for (size_t j = i + 1; j < rested.size(); ++j) {
            EXPECT_GE(glm::distance(rested[i], rested[j]), glass - 1) << "glasses " << i << " and " << j << " overlap";
        }
    }
}

TEST_F(FloatingTest, AClearedIslandsBubblesComeDownApartWithinTheirPlace) {
    // Four thrown at once, as a cleared island throws what stood on it, and two more later onto those at rest.
    // The view shows the whole place, clear of the HUD; the part of it over the next island's land is left to the
    // island, and a bubble that finds no room on the rest comes down just beside it.
    const Vec3 place{1100, 2250, 0};
    Play(4);  // the first lesson's camera move
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(place.x, place.y, 500);
    ASSERT_EQ(Vec2(CampEngine::WorldCamera().Object().Position()), Vec2(place));
    const auto throwOne = [&] { Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 200); };
    for (int i = 0; i < 4; ++i) throwOne();
    Play(4);
    for (int i = 0; i < 2; ++i) throwOne();
    Play(4);

    std::vector<Vec2> landed;
    for (const auto& bubble : Floating().FloatingObjs()) {
        ASSERT_FALSE(bubble->IsFlying());
        landed.emplace_back(bubble->Position());
        EXPECT_LE(glm::distance(landed.back(), Vec2(place)), 200 + bubble->Extent().Size().x);
    }
    ASSERT_EQ(landed.size(), 6u);
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < landed.size(); ++i) {
        for (size_t j = i + 1; j < landed.size(); ++j) nearest = std::min(nearest, glm::distance(landed[i], landed[j]));
    }
    // A bubble is drawn about 140 across: none hides another.
    EXPECT_GT(nearest, 100);
}

// A cleared island's bubbles come home where Life Sparks lie among the player's things, in a view the player moved by
// hand, where a bubble at rest keeps its place: none comes down over a spark, which would show through its glass but
// which a tap there would not take.
TEST_F(FloatingTest, AClearedIslandsBubblesComeDownOffTheLifeSparks) {
    const Vec3 place{1100, 2250, 0};
    Play(4);  // the first lesson's camera move
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(place.x, place.y, 500);
    CampEngine::Mod_CameraMgr().OnViewUsedByHand();
    // The land about the place is healed, as it is by then, and every third thing on it is a spark, so that no bubble
    // there finds the land free. The islands' land is left to them.
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    std::vector<Vec2> sparks;
    int other = 0;
    for (CampCell* cell : Camp().Cells()) {
        if (!cell->IsActiveGrid() || island.contains({cell->PosX(), cell->PosY()}) ||
            glm::distance(Vec2(cell->DisplayPos()), Vec2(place)) > 400) {
            continue;
        }
        MainCampCells::Open(cell->PosX(), cell->PosY());
        const bool isSpark = other++ % 3 == 0;
        const auto thing = CampEngine::Mod_ObjectFct().Make(isSpark ? LifeSpark : Twigs);
        ASSERT_TRUE(thing->TryAttachToActiveCampCellOnly(cell, eAttachType::RELEASE_FLOATING_OBJECT));
        thing->RefreshPosition();
        if (!isSpark) continue;
        // Where the spark shows, above its cell.
        const Handle<ObjectSkin> skin = thing->NewSkin();
        const std::optional<Rect> drawn =
            skin && skin->GetSpriteRenderer() ? skin->GetSpriteRenderer()->Bounds() : std::nullopt;
        ASSERT_TRUE(drawn);
        sparks.push_back(drawn->Centre());
    }
    ASSERT_GE(sparks.size(), 8u);
    for (int i = 0; i < 6; ++i) Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 200);
    Play(4);

    ASSERT_EQ(Floating().FloatingObjs().size(), 6u);
    for (const auto& bubble : Floating().FloatingObjs()) {
        ASSERT_FALSE(bubble->IsFlying());
        const Vec2 at(bubble->Position());
        const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
        EXPECT_TRUE(std::ranges::none_of(sparks, [&](Vec2 spark) { return whole.Contains(spark); }))
            << "a bubble at " << at.x << ", " << at.y << " lies over a Life Spark";
    }
}

// Sixteen, as missions 4 and 5 throw them, in the view that the player has when they land: there the place lies at
// the screen's top left, its top under the HUD's bars, part of it off the screen, and in a window taller than wide
// under the left column too; or the view rests on the island itself, which sinks and leaves open sky. The camera may
// stand there at the throw, or be on its way. Whole bubbles are measured, as they are touched. Each comes down over
// the land that stays or at its edge, never out in the sky; whole in the open part of the view or wholly off the
// screen, never under the HUD; off the gauges and names shown on the board; off the land where the islands stand and
// rise; a whole bubble's width from every other. As many as the view's land has room for beside its gauges come down
// in sight, their shells apart.
TEST_F(FloatingTest, SixteenBubblesOfClearedIslandsLandApartByTheLandAndClearOfTheHud) {
    const Vec3 place{1100, 2250, 0};
    const struct {
        Vec2Int screen;
        Vec2 view;
        bool isComing;
        int inSight;
    } windows[] = {
        {{1280, 800}, {1900, 1850}, false, 2},
        {{1280, 800}, {1500, 2000}, true, 3},
        {{720, 1280}, {1250, 2000}, true, 3},
    };
    // The land of this mission's island and of the next.
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    OpenCells(6);
    const auto overIsland = [&](const Rect& whole) {
        for (const Vec2 corner :
             {whole.min, whole.max, Vec2(whole.min.x, whole.max.y), Vec2(whole.max.x, whole.min.y)}) {
            const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(corner, 0));
            if (island.contains({cell.x, cell.y})) return true;
        }
        return false;
    };
    const auto isLand = [&](Vec2Int cell) {
        const CampCell* campCell = CampEngine::GetCampCellOnCoordinate(cell);
        return campCell && campCell->IsActiveGrid() && !island.contains({cell.x, cell.y});
    };
    Play(4);  // the first lesson's camera move
    for (const auto& window : windows) {
        SCOPED_TRACE(window.screen.x);
        world.SetScreenSize(window.screen);
        auto& cameras = CampEngine::Mod_CameraMgr();
        if (window.isComing) {
            cameras.SetMainCameraProperty(3000, 1000, 750);
            cameras.SetTweenMoveMainCamera(0.3f, window.view.x, window.view.y);
            cameras.SetTweenZoomMainCamera(0.3f, 500);
        } else {
            cameras.SetMainCameraProperty(window.view.x, window.view.y, 500);
        }
        Play(0.5f);
        const std::vector<Rect> shown = ShownBoardWidgets::Current().Areas();
        // The counts in sight are what the land has room for beside the locked areas' gauges at the height they have
        // here: in the 1280-wide view on its way the upper one lies along the foot of the open view, and from this
        // height on it leaves no room for a fourth bubble above it.
        for (const Rect& area : shown) ASSERT_LE(area.Size().y, 108.5f) << "a gauge taller than the counts allow for";
        for (const int count : {10, 6}) {
            for (int i = 0; i < count; ++i) {
                Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 200);
            }
            Play(4);
        }

        const Camera& camera = CampEngine::WorldCamera();
        ASSERT_EQ(Vec2(camera.Object().Position()), window.view);
        const Rect open = HudBands::OpenPartOf(camera.ViewRect());
        std::vector<Vec2> landed;
        int inSight = 0;
        for (const auto& bubble : Floating().FloatingObjs()) {
            ASSERT_FALSE(bubble->IsFlying());
            const Vec2 at(bubble->Position());
            const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
            const float width = bubble->Extent().Size().x;
            EXPECT_TRUE(ModuleFloatingObjectManager::LiesByLand(at, width / 2, isLand)) << "out in the sky";
            EXPECT_FALSE(overIsland(whole)) << "over the islands";
            EXPECT_TRUE(std::ranges::none_of(shown, [&](const Rect& area) { return whole.Overlaps(area); }))
                << "over a gauge or name";
            const bool isWholeInSight = whole.Intersection(open) == whole;
            EXPECT_TRUE(isWholeInSight || whole.Intersection(camera.ViewRect()).IsEmpty()) << "under the HUD";
            inSight += isWholeInSight;
            landed.push_back(at);
        }
        EXPECT_GE(inSight, window.inSight) << "whole in the open part of the view";
        ASSERT_EQ(landed.size(), 16u);
        // Apart by the shell as it is drawn at the widest of its sway: no rim comes over another's glass. The rim
        // reaches 87.5 from its middle in a picture 220 across, and the sway widens it by a twenty-fifth.
        float width = 0;
        for (const auto& picture :
             Floating().FloatingObjs().front()->Object().GetComponentsInChildren<SpriteRenderer>(Search::All)) {
            if (picture->Object().Name() == "glass") width = std::max(width, picture->Size().x * 175 / 220 * 1.04f);
        }
        ASSERT_GT(width, Floating().FloatingObjs().front()->Extent().Size().x);
        float nearest = std::numeric_limits<float>::max();
        for (size_t i = 0; i < landed.size(); ++i) {
            for (size_t j = i + 1; j < landed.size(); ++j) {
                nearest = std::min(nearest, glm::distance(landed[i], landed[j]));
            }
        }
        EXPECT_GE(nearest, width);
        for (const auto& bubble : ModuleFloatingObjectManager::FloatingList(Floating().FloatingObjs())) {
            Floating().RemoveFloatingObject(*bubble);
        }
    }
}

// A cleared island's bubbles thrown onto land already full of them come down, one after another, on the places they
// always have: how the landing is searched for may change, where a bubble lands may not, as players and the scripts
// of the game's play have seen them land there. The third, which would have come down over the cloud bank off the
// screen, comes down in the open view where there is room for it, its shell apart; the rest, for which the view then
// has none, lie by the land beyond the screen's edge where the third would have, but off the locked land's gauge that
// stands there.
TEST_F(FloatingTest, BubblesThrownOntoFullLandComeDownWhereTheyAlwaysHave) {
    SeededRandom draws(11);
    const Ambient<RandomSource>::Scope seeded{draws};
    OpenCells(6);
    Play(4);  // the first lesson's camera move
    world.SetScreenSize({1280, 800});
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(1900, 1850, 500);
    Play(0.5f);
    const std::vector<Rect> gauges = ShownBoardWidgets::Current().RestingAreas();
    ASSERT_TRUE(std::ranges::any_of(gauges, [](const Rect& gauge) { return gauge.Contains(Vec2(900, 2150)); }));
    for (int i = 0; i < 16; ++i) {
        Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), Vec3(1100, 2250, 0), 200);
    }
    Play(4);
    const Vec2 places[] = {
        {1356.843, 1707.753}, {1547.719, 1686.131}, {1694.500, 1576.250}, {1012.376, 2289.443},
        {1154.786, 2427.859}, {966.119, 2495.918},  {823.786, 2295.890},  {984.221, 1995.058},
        {1364.027, 2430.803}, {1288.265, 2602.926}, {1087.517, 2649.805}, {775.560, 2483.964},
        {781.506, 1946.419},  {920.799, 1804.706},  {902.748, 2687.598},  {633.787, 2364.216},
    };
    const auto bubbles = Floating().FloatingObjs();
    ASSERT_EQ(bubbles.size(), std::size(places));
    for (size_t i = 0; i < bubbles.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(bubbles[i]->IsFlying());
        EXPECT_NEAR(bubbles[i]->Position().x, places[i].x, 0.01f);
        EXPECT_NEAR(bubbles[i]->Position().y, places[i].y, 0.01f);
        // Nor over the gauge of the locked land beside the throw, beyond the view, where the player finds it on
        // looking there.
        const Vec2 at(bubbles[i]->Position());
        const Rect whole{at + bubbles[i]->Extent().min, at + bubbles[i]->Extent().max};
        EXPECT_FALSE(std::ranges::any_of(gauges, [&](const Rect& gauge) { return whole.Overlaps(gauge); }));
    }
    const Vec2 third(bubbles[2]->Position());
    const Rect whole{third + bubbles[2]->Extent().min, third + bubbles[2]->Extent().max};
    EXPECT_EQ(whole.Intersection(HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect())), whole);
}

// Where the place lies over the cloud bank beside the land, a lone bubble comes down over the land in sight near it,
// rather than over the cloud: there it would float over nothing the player can reach.
TEST_F(FloatingTest, ABubbleThrownOverTheCloudBankComesDownOverTheLandInSightBesideIt) {
    Play(4);  // the first lesson's camera move
    const auto isUnderCloud = [](const CampCell& cell) {
        return cell.IsActiveGrid() && (cell.IsClouded() || cell.IsDeactivated() || cell.Isdisabled());
    };
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    // The place over the cloud, and a patch of open land opened some way off, away from the islands.
    const Vec3 place{1100, 2250, 0};
    const CampCell* under = CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(place));
    ASSERT_TRUE(under && isUnderCloud(*under));
    const CampCell* anchor = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        const float apart = glm::distance(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle, Vec2(place));
        if (!anchor && apart > 380 && apart < 480 && isUnderCloud(*cell) &&
            !island.contains({cell->PosX(), cell->PosY()})) {
            anchor = cell;
        }
    }
    ASSERT_TRUE(anchor);
    const Vec2Int patch = anchor->Pos();
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (!island.contains({patch.x + dx, patch.y + dy})) MainCampCells::Open(patch.x + dx, patch.y + dy);
        }
    }
    const Vec2 middle = (Vec2(place) + Vec2(anchor->DisplayPos())) * 0.5f;
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(middle.x, middle.y, 900);
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 100);
    Play(4);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble && !bubble->IsFlying());
    const CampCell* landed =
        CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(bubble->Position()));
    ASSERT_TRUE(landed);
    EXPECT_FALSE(isUnderCloud(*landed)) << "over the cloud bank at " << landed->PosX() << ", " << landed->PosY();
}

// Several bubbles thrown at once over the cloud bank, with a patch of land in sight some way off that has room for them
// with their glasses apart, all come down over that land or at its edge, if closer than a whole width: a bubble over
// the cloud bank floats over nothing the player can reach, and the player takes it for lost in the sky.
TEST_F(FloatingTest, BubblesThrownTogetherOverTheCloudBankRestByTheLandInSightRatherThanOnTheClouds) {
    Play(4);  // the first lesson's camera move
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    const auto isLandInSight = [&](Vec2Int cell) {
        const CampCell* campCell = CampEngine::GetCampCellOnCoordinate(cell);
        return campCell && campCell->IsActiveGrid() && !campCell->IsClouded() && !campCell->IsDeactivated() &&
               !campCell->Isdisabled() && !island.contains({cell.x, cell.y});
    };
    const Vec3 place{1100, 2250, 0};
    ASSERT_FALSE(isLandInSight(CampEngine::WorldPositionToCellPosition(place)));
    const CampCell* anchor = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        const float apart = glm::distance(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle, Vec2(place));
        if (!anchor && apart > 380 && apart < 480 && cell->IsActiveGrid() && !isLandInSight(cell->Pos()) &&
            !island.contains({cell->PosX(), cell->PosY()})) {
            anchor = cell;
        }
    }
    ASSERT_TRUE(anchor);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Vec2Int cell = anchor->Pos() + Vec2Int(dx, dy);
            if (!island.contains({cell.x, cell.y})) MainCampCells::Open(cell.x, cell.y);
        }
    }
    const Vec2 middle = (Vec2(place) + Vec2(anchor->DisplayPos())) * 0.5f;
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(middle.x, middle.y, 900);
    for (int i = 0; i < 5; ++i) Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 100);
    Play(4);
    ASSERT_EQ(Floating().FloatingObjs().size(), 5u);
    for (const auto& bubble : Floating().FloatingObjs()) {
        ASSERT_FALSE(bubble->IsFlying());
        const Vec2 at(bubble->Position());
        const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(at, 0));
        EXPECT_TRUE(ModuleFloatingObjectManager::LiesByLand(at, bubble->Extent().Size().x / 2, isLandInSight))
            << "over the cloud bank at " << cell.x << ", " << cell.y;
    }
}

// A bubble moved aside from a patch of land in sight amid the cloud bank, as from a lesson's mark over it, stays by
// that land, even where all of it but its place is dead: it lay where the player could reach it, and over the clouds
// it would look lost in the sky.
TEST_F(FloatingTest, ABubbleMovedAsideFromTheLandInSightStaysByItRatherThanOverTheCloudBank) {
    Play(4);  // the first lesson's camera move
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    const auto isCloudBank = [&](Vec2Int cell) {
        const CampCell* campCell = CampEngine::GetCampCellOnCoordinate(cell);
        return campCell && campCell->IsActiveGrid() && !island.contains({cell.x, cell.y}) &&
               (campCell->IsClouded() || campCell->IsDeactivated() || campCell->Isdisabled());
    };
    // A patch of dead land in sight opened in the cloud bank, well clear of the islands and of the bank's edge, and
    // healed only in its middle.
    constexpr int Reach = 2;
    const CampCell* anchor = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        bool isAmidClouds = true;
        for (int dx = -2 * Reach; dx <= 2 * Reach; ++dx) {
            for (int dy = -2 * Reach; dy <= 2 * Reach; ++dy) isAmidClouds &= isCloudBank(cell->Pos() + Vec2Int(dx, dy));
        }
        if (!anchor && isAmidClouds) anchor = cell;
    }
    ASSERT_TRUE(anchor);
    for (int dx = -Reach; dx <= Reach; ++dx) {
        for (int dy = -Reach; dy <= Reach; ++dy) {
            MainCampCells::Open(anchor->PosX() + dx, anchor->PosY() + dy);
            if (dx == 0 && dy == 0) continue;
            CampCell& dead = *CampEngine::GetCampCell(anchor->PosX() + dx, anchor->PosY() + dy);
            dead.Celldata()->SetRequiredHeal(true);
            dead.Celldata()->SetRequiredHealCount(1);
            dead.ApplyData();
        }
    }
    const Vec2 at = Vec2(anchor->DisplayPos()) + CampEngine::CellMiddle;
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(at.x, at.y, 900);
    Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(at, -5), SFloatingData::Objects{NewRecord()});
    Play(1);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble);
    ASSERT_EQ(Vec2(bubble->Position()), at);
    Floating().MoveBubblesAsideFrom(Rect::Around(at, Vec2(20)));
    Play(1);
    const Vec2 aside(bubble->Position());
    ASSERT_NE(aside, at) << "it did not move";
    const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(aside, 0));
    EXPECT_FALSE(isCloudBank(cell)) << "its middle over the cloud bank at " << cell.x << ", " << cell.y;
}

// Where the place lies over dead land, a bubble comes down off it: there it would hide the land the player must reach
// to heal, and the player would take it for something to heal around.
TEST_F(FloatingTest, ABubbleThrownOverDeadLandComesDownOffIt) {
    Play(4);  // the first lesson's camera move
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    const auto isDead = [](const CampCell* cell) { return cell && cell->IsActiveGrid() && cell->IsRequiredHeal(); };
    // A patch of open land away from the islands, dead in its middle.
    const CampCell* anchor = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        const Vec2Int at = cell->Pos();
        bool isClearOfIslands = true;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) isClearOfIslands &= !island.contains({at.x + dx, at.y + dy});
        }
        if (!anchor && isClearOfIslands && cell->IsActiveGrid() && at.x > 12 && at.y > 12) anchor = cell;
    }
    ASSERT_TRUE(anchor);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) MainCampCells::Open(anchor->PosX() + dx, anchor->PosY() + dy);
    }
    CampCell& dead = *CampEngine::GetCampCell(anchor->PosX(), anchor->PosY());
    dead.Celldata()->SetRequiredHeal(true);
    dead.Celldata()->SetRequiredHealCount(1);
    dead.ApplyData();
    ASSERT_TRUE(isDead(&dead));
    const Vec3 place = dead.DisplayPos() + Vec3(CampEngine::CellMiddle, 0);
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(place.x, place.y, 900);
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 50);
    Play(4);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble && !bubble->IsFlying());
    const CampCell* under =
        CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(bubble->Position()));
    EXPECT_FALSE(isDead(under)) << "over dead land at " << under->PosX() << ", " << under->PosY();
}

// Where the place lies over the player's land and every cell about it holds a thing, a lone bubble comes down over
// the free land in view some way off rather than over the things: there it hides nothing and its contents have room.
TEST_F(FloatingTest, ABubbleThrownOverThingsComesDownOverTheFreeLandInViewBesideThem) {
    Play(4);  // the first lesson's camera move
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    const auto isAwayFromTheIslands = [&](Vec2Int at) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at + Vec2Int(dx, dy));
                if (!cell || !cell->IsActiveGrid() || island.contains({at.x + dx, at.y + dy})) return false;
            }
        }
        return true;
    };
    const auto openAround = [](Vec2Int at) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) MainCampCells::Open(at.x + dx, at.y + dy);
        }
    };
    // Two patches of open land some way apart: the one under the place full of things, the other free.
    const CampCell* held = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        if (!held && isAwayFromTheIslands(cell->Pos())) held = cell;
    }
    ASSERT_TRUE(held);
    const Vec2 place = Vec2(held->DisplayPos()) + CampEngine::CellMiddle;
    const CampCell* anchor = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        const float apart = glm::distance(Vec2(cell->DisplayPos()) + CampEngine::CellMiddle, place);
        if (!anchor && apart > 380 && apart < 480 && isAwayFromTheIslands(cell->Pos())) anchor = cell;
    }
    ASSERT_TRUE(anchor);
    const Vec2Int patch = anchor->Pos();
    openAround(held->Pos());
    FillEmptyCells();
    openAround(patch);
    const Vec2 middle = (place + Vec2(anchor->DisplayPos())) * 0.5f;
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(middle.x, middle.y, 900);
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), Vec3(place, 0), 100);
    Play(4);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble && !bubble->IsFlying());
    const Vec2 at(bubble->Position());
    const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
    EXPECT_EQ(whole.Intersection(HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect())), whole) << "out of view";
    const CampCell* landed = CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(at, 0)));
    ASSERT_TRUE(landed);
    EXPECT_TRUE(landed->IsEmptyAndActive()) << "over a thing at " << landed->PosX() << ", " << landed->PosY();
}

// A chest at the edge of the view throws its contents about it: each bubble comes down within the throw's reach of
// the chest, whole in the open part of the view and over the land in sight, never past the edge or over the clouds.
TEST_F(FloatingTest, AChestAtTheViewsEdgeThrowsItsBubblesIntoViewAndOverTheLandAboutIt) {
    Play(4);  // the first lesson's camera move
    std::set<std::pair<int, int>> island;
    for (const int mission : {1, 2}) {
        for (const MissionCellSpec& cell : Global::SpecMgr().TryGetMissionSpec(false, mission)->MissionCells) {
            if (cell.Energy != MissionEnergy::NoCell) island.emplace(cell.Coordinate.x, cell.Coordinate.y);
        }
    }
    constexpr int Reach = 3;
    const auto isAwayFromTheIslands = [&](Vec2Int at) {
        for (int dx = -Reach; dx <= Reach; ++dx) {
            for (int dy = -Reach; dy <= Reach; ++dy) {
                const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at + Vec2Int(dx, dy));
                if (!cell || !cell->IsActiveGrid() || island.contains({at.x + dx, at.y + dy})) return false;
            }
        }
        return true;
    };
    const CampCell* chestCell = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        if (!chestCell && isAwayFromTheIslands(cell->Pos())) chestCell = cell;
    }
    ASSERT_TRUE(chestCell);
    for (int dx = -Reach; dx <= Reach; ++dx) {
        for (int dy = -Reach; dy <= Reach; ++dy) MainCampCells::Open(chestCell->PosX() + dx, chestCell->PosY() + dy);
    }
    FillEmptyCells();
    // The view's open part begins just left of the chest, so that half the throw's reach lies off it.
    const Vec3 origin = chestCell->DisplayPos() + Vec3(0, 50, 0);
    auto& cameras = CampEngine::Mod_CameraMgr();
    cameras.SetMainCameraProperty(origin.x, origin.y, 500);
    const Camera& camera = CampEngine::WorldCamera();
    const Rect open = HudBands::OpenPartOf(camera.ViewRect());
    cameras.SetMainCameraProperty(origin.x + (open.max.x - open.min.x) / 2 - 40, origin.y, 500);
    const Rect shown = HudBands::OpenPartOf(camera.ViewRect());
    ASSERT_LT(shown.min.x, origin.x);
    ASSERT_GT(shown.min.x, origin.x - 100);

    std::vector<Handle<CampObjectBase>> contents(16);
    for (Handle<CampObjectBase>& thing : contents) thing = CampEngine::Mod_ObjectFct().Make(Twigs);
    ChestContents::ThrowOut(contents, origin, 200, 0, false, Rect{});
    Play(2);
    const auto bubbles = Floating().GetRestingBubbles();
    ASSERT_EQ(bubbles.size(), 4u);
    for (const auto& bubble : bubbles) {
        const Vec2 at(bubble->Position());
        const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
        EXPECT_EQ(whole.Intersection(shown), whole) << "not whole in view at " << at.x << ", " << at.y;
        EXPECT_LE(glm::distance(at, Vec2(origin)), 200 + bubble->Extent().Size().x) << "thrown far from the chest";
        const CampCell* under =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(at, 0)));
        EXPECT_TRUE(under && under->IsActiveGrid() && !under->IsClouded() && !under->IsDeactivated() &&
                    !under->Isdisabled())
            << "over the clouds at " << at.x << ", " << at.y;
    }
}

// With no other bubble about, the landing nearest the middle that keeps the rules is taken, whatever the bubble's own
// starting point, even on the place itself: it is no other bubble to keep clear of. In the first view a locked area's
// gauge stands over the place's lower half and the top bars over its upper part: the bubble comes down just below the
// gauge, never over it, as it hides the words that tell what the gauge is for.
TEST_F(FloatingTest, ALoneThrownBubbleComesDownNearItsPlacesMiddleAndOffTheGaugeWhereverItIsThrownFrom) {
    const Vec3 place{1100, 2250, 0};
    Play(4);  // the first lesson's camera move
    const std::vector<Rect> gauges = ShownBoardWidgets::Current().Areas();
    ASSERT_TRUE(std::ranges::any_of(gauges, [&](const Rect& gauge) {
        return gauge.Overlaps(Rect::Around(Vec2(place), Vec2(200)));
    })) << "no gauge by the place";
    for (const Vec3 from : {Somewhere(), place, place + Vec3(60, 0, 0)}) {
        for (int i = 0; i < 6; ++i) {
            Floating().AddBubbleAndThrow(BubbleSpawnInfo(from, NewRecord()), place, 200);
            Play(4);
            ASSERT_EQ(Floating().FloatingObjs().size(), 1u);
            FloatingObj& bubble = *Floating().FloatingObjs().front();
            const Vec2 at(bubble.Position());
            const Rect whole{at + bubble.Extent().min, at + bubble.Extent().max};
            EXPECT_TRUE(std::ranges::none_of(gauges, [&](const Rect& gauge) { return whole.Overlaps(gauge); }))
                << "over a gauge";
            EXPECT_LE(glm::distance(at, Vec2(place)), 200 + bubble.Extent().Size().y);
            Floating().RemoveFloatingObject(bubble);
            Play(0.5f);  // the gauge, which gave way to the bubble, comes back to its place
        }
    }
}

// A lesson's arrow on a thing under a bubble: the tap there would pop the bubble, so the bubble moves aside, off the
// thing and the player's land, and is kept where it comes to rest. A bubble elsewhere stays.
TEST_F(FloatingTest, AnArrowOnAThingUnderABubbleMovesTheBubbleAside) {
    OpenCells(1);
    FillEmptyCells();
    Handle<CampObjectBase> pointed;
    for (CampCell* cell : Camp().Cells()) {
        if (cell->Campobject() && !cell->IsLocked()) pointed = cell->Campobject();
    }
    ASSERT_TRUE(pointed);
    const Vec2 middle(pointed->GetCenterPosition());
    const auto over = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(middle + Vec2(20, -10), -5),
                                           SFloatingData::Objects{NewRecord()});
    const Vec3 farAway = Somewhere() + Vec3(-900, 0, -5);
    const auto other = Floating().AddObject(eFloatingObjType::BUBBLE, farAway, SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(over && other);
    const auto covers = [&](const FloatingObj& bubble) {
        const Vec2 at(bubble.Position());
        return Rect{at + bubble.Extent().min, at + bubble.Extent().max}.Contains(middle);
    };
    ASSERT_TRUE(covers(*over));

    pointed->ShowArrowGuid();
    Play(1);
    EXPECT_FALSE(covers(*over));
    EXPECT_FALSE(over->IsFlying());
    const Vec2Int under = CampEngine::WorldPositionToCellPosition(over->Position());
    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(under);
    EXPECT_TRUE(!cell || cell->IsLocked()) << "moved onto the player's land";
    EXPECT_EQ(Vec2(other->Position()), Vec2(farAway));
    ASSERT_EQ(SavedFloating().size(), 2u);
    EXPECT_LE(glm::distance(Vec2(Vec3(SavedFloating().front()->Pos)), Vec2(over->Position())), 0.01f);
}

// A Life Spark shows through a bubble's glass as if it lay in front, but a tap there pops the bubble: a bubble at rest
// over one makes room for it, whichever came first, and one over any other thing keeps its place.
TEST_F(FloatingTest, ABubbleOverALifeSparkMovesAsideAndOneOverAnotherThingStays) {
    Play(4);  // the first lesson's camera move
    OpenCells(6);
    FillEmptyCells();
    std::vector<CampCell*> open;
    for (CampCell* cell : Camp().Cells()) {
        if (cell->Campobject() && !cell->IsLocked()) open.push_back(cell);
    }
    ASSERT_GE(open.size(), 2u);
    CampCell& sparkCell = *open.back();
    sparkCell.Campobject()->Despawn();
    ASSERT_FALSE(sparkCell.Campobject());
    const auto spark = CampEngine::Mod_ObjectFct().Make(LifeSpark);
    ASSERT_TRUE(spark->TryAttachToActiveCampCellOnly(&sparkCell, eAttachType::RELEASE_FLOATING_OBJECT));
    spark->RefreshPosition();
    const Vec2 sparkAt(spark->GetCenterPosition());
    const CampCell* farthest = *std::ranges::max_element(
        open, {}, [&](const CampCell* cell) { return glm::distance(Vec2(cell->DisplayPos()), sparkAt); });
    const Handle<CampObjectBase> twigs = farthest->Campobject();
    // Free land beside the spark, where its bubble can go the least way.
    for (CampCell* cell : open) {
        if (cell != &sparkCell && cell != farthest) cell->Campobject()->Despawn();
    }
    const Vec2 twigsAt(twigs->GetCenterPosition());
    const auto covers = [](const FloatingObj& bubble, Vec2 point) {
        const Vec2 at(bubble.Position());
        return Rect{at + bubble.Extent().min, at + bubble.Extent().max}.Contains(point);
    };
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(sparkAt.x, sparkAt.y, 700);
    const auto overSpark = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(sparkAt + Vec2(15, -10), -5),
                                                SFloatingData::Objects{NewRecord()});
    const auto overTwigs = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(twigsAt + Vec2(15, -10), -5),
                                                SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(overSpark && overTwigs);
    ASSERT_TRUE(covers(*overSpark, sparkAt));
    ASSERT_FALSE(covers(*overTwigs, sparkAt));
    const Vec2 twigsBubbleAt(overTwigs->Position());

    Play(1);
    EXPECT_FALSE(covers(*overSpark, sparkAt));
    EXPECT_FALSE(overSpark->IsFlying());
    const Vec2 at(overSpark->Position());
    const Rect whole{at + overSpark->Extent().min, at + overSpark->Extent().max};
    const Rect inTheOpen = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    EXPECT_EQ(whole.Intersection(inTheOpen), whole) << "out of the open part of the view";
    EXPECT_LE(glm::distance(at, sparkAt), 3 * overSpark->Extent().Size().x) << "went across the view";
    EXPECT_EQ(Vec2(overTwigs->Position()), twigsBubbleAt);

    // Seen so close that no place beside the spark shows it whole in the open, a bubble stays where the player sees
    // it rather than leave the view.
    const float bubbleHeight = overSpark->Extent().Size().y;
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(sparkAt.x, sparkAt.y, bubbleHeight);
    Step();
    const Rect closeView = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const auto close = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(sparkAt + Vec2(0, -10), -5),
                                            SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(close && covers(*close, sparkAt));
    const Vec2 closeAt(close->Position());
    ASSERT_TRUE(closeView.Contains(closeAt)) << "the bubble shows";
    Play(1);
    EXPECT_EQ(Vec2(close->Position()), closeAt) << "left the open part of the view";
}

// A thing bought in the shop, made in the creatures' panel, taken back from the store or caught from a Life Seed comes
// down on the one free cell, under a bubble at rest there: the bubble makes room for it as for a Life Spark, so the
// player sees what they got.
TEST_F(FloatingTest, AThingThatComesDownUnderABubbleAtRestIsLeftInSight) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"bought", [] { CampEngine::MakeAndDropFromShopBubblingGuranteed(Twigs, eAttachType::UNKNOWN); }},
        {"made in the creatures' panel",
         [] { CampEngine::MakeAndDropShopItemBubblingGuranteed(Twigs, 1, eAttachType::UNKNOWN); }},
        {"taken back from the store",
         [this] {
             Global::DataMgr().UserBehaviourData()->InventoryIsland->Level = 1;
             const auto record = std::make_shared<SCampObjectData>();
             record->ObjectID = Twigs;
             ASSERT_TRUE(CampEngine::Mod_Inventory().SaveObject(record, false));
             CampEngine::Mod_Inventory().RetrieveObject(Twigs, 1);
             Play(1);
         }},
        {"caught from a seed",
         [] {
             const auto seed = Floating().AddObject(eFloatingObjType::FLOWER_SEED, Somewhere(), std::nullopt);
             Floating().OnClickFloatingObject(seed);
         }},
    };
    Play(4);  // the first lesson's camera move
    OpenCells(6);
    for (const auto& [how, bring] : ways) {
        SCOPED_TRACE(how);
        FillEmptyCells();
        CampCell* free = nullptr;
        for (CampCell* cell : Camp().Cells()) {
            if (cell->Campobject() && !cell->IsLocked() && !cell->IsClouded()) free = cell;
        }
        ASSERT_TRUE(free);
        free->Campobject()->Despawn();
        // A thing shows about the foot of its cell, where the bubble rests.
        const Vec2 foot(free->DisplayPos());
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(foot.x, foot.y, 900);
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(foot + Vec2(15, -10), -5),
                                                 SFloatingData::Objects{NewRecord()});
        ASSERT_TRUE(bubble);
        const auto covers = [&](Vec2 point) {
            const Vec2 at(bubble->Position());
            return Rect(at + bubble->Extent().min, at + bubble->Extent().max).Contains(point);
        };
        Play(1);
        ASSERT_TRUE(covers(foot));
        bring();
        ASSERT_TRUE(free->Campobject()) << "came down elsewhere";
        const Handle<CampObjectBase> thing = free->Campobject();
        Play(2);
        EXPECT_FALSE(covers(Vec2(thing->GetCenterPosition()))) << "under the bubble";
        Floating().RemoveFloatingObject(*bubble);
    }
}

// A bubble that comes to rest over a thing after its arrow shows, as one thrown home from a cleared island may, moves
// aside as well; so does one over the arrow and its name above the thing, which it would hide.
TEST_F(FloatingTest, ABubbleComingToRestOverAnArrowOrItsThingAfterItShowsMovesAside) {
    OpenCells(1);
    FillEmptyCells();
    Handle<CampObjectBase> pointed;
    for (CampCell* cell : Camp().Cells()) {
        if (cell->Campobject() && !cell->IsLocked()) pointed = cell->Campobject();
    }
    ASSERT_TRUE(pointed);
    pointed->ShowArrowGuid();
    Play(0.5f);
    const std::optional<Rect> marked = pointed->MarkedArea();
    ASSERT_TRUE(marked);
    const Vec2 thing(pointed->GetCenterPosition());
    const Vec2 arrow(*pointed->ShownGuidePosition());
    ASSERT_TRUE(marked->Contains(thing) && marked->Contains(arrow));
    const auto covers = [&](const FloatingObj& bubble) {
        const Vec2 at(bubble.Position());
        return Rect{at + bubble.Extent().min, at + bubble.Extent().max}.Overlaps(*marked);
    };
    for (const Vec2 over : {thing, arrow + Vec2(0, 60)}) {
        SCOPED_TRACE(over.y);
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(over - Vec2(0, 10), -5),
                                                 SFloatingData::Objects{NewRecord()});
        ASSERT_TRUE(bubble);
        ASSERT_TRUE(covers(*bubble));
        Play(1);
        EXPECT_FALSE(covers(*bubble));
        EXPECT_FALSE(bubble->IsFlying());
        Floating().RemoveFloatingObject(*bubble);
    }
    // Once the arrow has gone, a bubble may rest there.
    pointed->HideArrowGuide();
    const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(thing - Vec2(0, 10), -5),
                                             SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(bubble);
    Play(1);
    EXPECT_EQ(Vec2(bubble->Position()), thing - Vec2(0, 10));
}

// Two things side by side wear arrows with their names, and a bubble rests over the first: it moves aside. Another
// bubble there, with a creature standing where the first went, moves aside once, clear of both marks and their names
// and of the creature, and stays where it went when the view zooms out and the names grow, rather than moving on
// between the player's taps.
TEST_F(FloatingTest, ABubbleMovesAsideOnceClearOfEveryMarkAndCreature) {
    OpenCells(2);
    FillEmptyCells();
    std::vector<Handle<CampObjectBase>> pointed;
    for (CampCell* cell : Camp().Cells()) {
        if (cell->Campobject() && !cell->IsLocked()) pointed.push_back(cell->Campobject());
    }
    ASSERT_GE(pointed.size(), 2u);
    pointed.erase(pointed.begin(), pointed.end() - 2);
    for (const auto& thing : pointed) thing->ShowArrowGuid();
    const Vec2 first(pointed.front()->GetCenterPosition());
    const auto overFirst = [&] {
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(first - Vec2(0, 10), -5),
                                                 SFloatingData::Objects{NewRecord()});
        EXPECT_TRUE(bubble);
        return bubble;
    };
    Play(0.5f);
    const auto before = overFirst();
    Play(1.5f);
    ASSERT_NE(Vec2(before->Position()), first - Vec2(0, 10));
    const Vec2 went(before->Position());
    Floating().RemoveFloatingObject(*before);

    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(creature);
    creature->Object().SetPosition(Vec3(went - Vec2(0, 40), creature->Object().Position().z));
    const auto bubble = overFirst();
    const auto whole = [&] {
        const Vec2 at(bubble->Position());
        return Rect{at + bubble->Extent().min, at + bubble->Extent().max};
    };
    int moves = 0;
    Vec2 was(bubble->Position());
    const auto playCounting = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            Play(1.0f / 30);
            if (!bubble->IsFlying() && Vec2(bubble->Position()) != was) {
                ++moves;
                was = Vec2(bubble->Position());
            }
        }
    };
    playCounting(1.5f);
    const Vec2 feet(creature->Object().Position());
    EXPECT_FALSE(whole().Overlaps({feet - Vec2(40, 0), feet + Vec2(40, 160)})) << "over the creature";
    for (const auto& thing : pointed) EXPECT_FALSE(whole().Overlaps(*thing->MarkedArea())) << "over a mark";
    EXPECT_EQ(moves, 1);

    const Vec2 view(CampEngine::WorldCamera().Object().Position());
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y, 1400);
    playCounting(1.5f);
    EXPECT_EQ(moves, 1) << "moved again as the view zoomed out";
}

// A creature that hatches under a bubble already at rest, where the player watches it come out, has the bubble move off
// it, as one at work does; a creature resting under a bubble for a while steps out by itself and leaves it be.
TEST_F(FloatingTest, ABubbleOverACreatureThatHatchesUnderItMovesOff) {
    Play(4);  // the first lesson's camera move
    OpenCells(2);
    const CampCell* open = nullptr;
    for (const CampCell* cell : Camp().Cells()) {
        if (!open && cell->IsEmpty() && !cell->IsLocked() && !cell->Isdummy() && !cell->IsClouded()) open = cell;
    }
    ASSERT_TRUE(open);
    const Vec2 feet(open->DisplayPos());
    // A view the game glided to, and one the player moved by hand, as a player's nearly always is by then: the player
    // looks for the new creature there, and the bubble moves off it all the same.
    for (const bool isMovedByHand : {false, true}) {
        SCOPED_TRACE(isMovedByHand ? "view moved by hand" : "view moved by the game");
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(feet.x, feet.y, 900);
        if (isMovedByHand) CampEngine::Mod_CameraMgr().OnViewUsedByHand();
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(feet + Vec2(0, 60), -5),
                                                 SFloatingData::Objects{NewRecord()});
        ASSERT_TRUE(bubble);
        Play(1);
        const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
        ASSERT_TRUE(creature);
        creature->Object().SetPosition(Vec3(feet, creature->Object().Position().z));
        creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
        Play(1.5f);
        const Vec2 at(bubble->Position());
        const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
        const Vec2 now(creature->Object().Position());
        EXPECT_FALSE(whole.Overlaps({now - Vec2(40, 0), now + Vec2(40, 160)})) << "over the creature that hatched";
        Floating().RemoveFloatingObject(*bubble);
        CampEngine::Mod_CreatureMgr().DeleteRoruze(*creature);
    }
}

// A lesson marks a thing amid the player's land, and a bubble rests over it in view: the bubble moves the least way
// that clears the mark and stays whole in view, rather than flying off to a cloud or a grey cell at the land's edge.
// With no other thing under it and free land about the marked one, it goes onto that land rather than onto the next
// thing, which it would hide in turn; with free land only a step wide, still the least way, not across the view.
TEST_F(FloatingTest, ABubbleMovingAsideFromAMarkGoesTheLeastWayAndStaysInView) {
    Play(4);                           // the first lesson's camera move
    const Vec2Int centreCell(12, 16);  // beside the land of the first islands
    for (const int freeRings : {0, 2, 1}) {
        SCOPED_TRACE(freeRings);
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) MainCampCells::Open(centreCell.x + dx, centreCell.y + dy);
        }
        FillEmptyCells();
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                if (const int ring = std::max(std::abs(dx), std::abs(dy)); ring >= 1 && ring <= freeRings)
                    MainCampCells::Open(centreCell.x + dx, centreCell.y + dy);
            }
        }
        CampCell* const centre = CampEngine::GetCampCell(centreCell.x, centreCell.y);
        const Handle<CampObjectBase> pointed = centre->Campobject();
        ASSERT_TRUE(pointed);
        const Vec2 thing(pointed->GetCenterPosition());
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(thing.x, thing.y, 500);
        const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(thing - Vec2(0, 10), -5),
                                                 SFloatingData::Objects{NewRecord()});
        ASSERT_TRUE(bubble);
        pointed->ShowArrowGuid();
        Play(1.5f);

        ASSERT_FALSE(bubble->IsFlying());
        const Vec2 at(bubble->Position());
        const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
        EXPECT_FALSE(whole.Overlaps(*pointed->MarkedArea())) << "over the mark";
        const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
        EXPECT_EQ(whole.Intersection(open), whole) << "out of the open part of the view";
        EXPECT_LE(glm::distance(at, thing), 2 * bubble->Extent().Size().x) << "went across the view";
        if (freeRings == 2) {
            const Vec2 corners[] = {at, whole.min, whole.max, Vec2(whole.min.x, whole.max.y),
                                    Vec2(whole.max.x, whole.min.y)};
            for (const Vec2 corner : corners) {
                const CampCell* cell =
                    CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(corner, 0)));
                EXPECT_TRUE(!cell || cell->IsEmpty()) << "over a thing at " << corner.x << ", " << corner.y;
            }
        }
        pointed->HideArrowGuide();
        Floating().RemoveFloatingObject(*bubble);
        Play(0.5f);
    }
}

// Zoomed in close, the open part of the view has no room beside a marked thing: the bubble over it, which the player
// sees whole, stays where it is rather than fly out of the window, where it could be neither seen nor tapped.
TEST_F(FloatingTest, ABubbleOverAMarkWithNoRoomBesideItInViewStaysInSight) {
    Play(4);  // the first lesson's camera move
    const Vec2Int centreCell(12, 16);
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) MainCampCells::Open(centreCell.x + dx, centreCell.y + dy);
    }
    FillEmptyCells();
    MainCampCells::Open(centreCell.x - 3, centreCell.y - 3);  // free land out of the view, where a bubble could go
    const Handle<CampObjectBase> pointed = CampEngine::GetCampCell(centreCell.x, centreCell.y)->Campobject();
    ASSERT_TRUE(pointed);
    const Vec2 thing(pointed->GetCenterPosition());
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(thing.x, thing.y, 150);
    const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(thing - Vec2(0, 10), -5),
                                             SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(bubble);
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const auto whole = [&] {
        const Vec2 at(bubble->Position());
        return Rect{at + bubble->Extent().min, at + bubble->Extent().max};
    };
    ASSERT_EQ(whole().Intersection(open), whole());

    pointed->ShowArrowGuid();
    Play(1.5f);
    ASSERT_FALSE(bubble->IsFlying());
    EXPECT_EQ(whole().Intersection(open), whole()) << "out of the open part of the view";
}

// A bubble at rest that the HUD's bands would stand over in a view that the game glides to, a lesson's, moves on to
// where the view shows it whole; one in the open part stays. One that comes down under the bands of a view that moved
// while it flew moves on as well. (The first lessons keep theirs on a cell of their own: this is a later mission.)
TEST_F(FloatingTest, ABubbleUnderTheHudOfTheViewToComeMovesIntoTheOpen) {
    OpenCells(6);
    Play(4);  // the first lesson's camera move
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    auto& cameras = CampEngine::Mod_CameraMgr();
    const Vec2 from(CampEngine::WorldCamera().Object().Position());
    const Vec2 to = from + Vec2(150, -100);
    const float size = 500;
    const Rect view = Rect::Around(to, Vec2(CampEngine::WorldCamera().Aspect(), 1) * (2 * size));
    const Rect open = HudBands::OpenPartOf(view);
    const auto isClear = [&](const FloatingObj& bubble) {
        const Vec2 at(bubble.Position());
        const Rect whole{at + bubble.Extent().min, at + bubble.Extent().max};
        return whole.Intersection(open) == whole || whole.Intersection(view).IsEmpty();
    };
    const Vec2 underBars(to.x, open.max.y);
    const auto under =
        Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(underBars, -5), SFloatingData::Objects{NewRecord()});
    const auto inOpen = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(to - Vec2(0, 150), -5),
                                             SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(under && inOpen);
    Play(0.5f);
    ASSERT_FALSE(isClear(*under));
    cameras.SetTweenMoveMainCamera(0.3f, to.x, to.y);
    cameras.SetTweenZoomMainCamera(0.3f, size);
    Play(1);
    EXPECT_TRUE(isClear(*under));
    EXPECT_EQ(Vec2(inOpen->Position()), to - Vec2(0, 150));

    // Thrown in view, and the view moves before it comes down: its place now lies under the bars.
    const Vec3 place(to - Vec2(0, 100), 0);
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 0);
    const auto thrown = Floating().FloatingObjs().back();
    const Vec2 landing(thrown->RestingPosition());
    cameras.SetMainCameraProperty(to.x, landing.y - size + 40, size);
    Play(4);
    ASSERT_FALSE(thrown->IsFlying());
    const Rect shown = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const Vec2 at(thrown->Position());
    const Rect whole{at + thrown->Extent().min, at + thrown->Extent().max};
    EXPECT_TRUE(whole.Intersection(shown) == whole ||
                whole.Intersection(CampEngine::WorldCamera().ViewRect()).IsEmpty());
}

// A bubble under the HUD of the view that a glide comes to waits for the view to get there: a glide that turns back
// before its end, as a look that goes and comes back, leaves it where it was; one that comes to rest moves it then.
TEST_F(FloatingTest, ABubbleUnderTheHudOfAGlidesEndMovesOnlyOnceTheViewIsThere) {
    OpenCells(6);
    Play(4);                             // the first lesson's camera move
    PopupManager::Instance().HideAll();  // its dialogue
    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    auto& cameras = CampEngine::Mod_CameraMgr();
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 from(camera.Object().Position());
    const float fromSize = camera.OrthographicSize();
    const Vec2 to = from + Vec2(150, -100);
    const float size = 500;
    const auto openPart = [&](Vec2 middle, float half) {
        return HudBands::OpenPartOf(Rect::Around(middle, Vec2(camera.Aspect(), 1) * (2 * half)));
    };
    const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(to.x, openPart(to, size).max.y, -5),
                                             SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(bubble);
    Play(0.5f);
    const Vec2 at(bubble->Position());
    const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
    ASSERT_EQ(whole.Intersection(openPart(from, fromSize)), whole) << "not in the open of the view it starts from";
    ASSERT_NE(whole.Intersection(openPart(to, size)), whole);

    const auto glide = [&](float seconds, Vec2 middle, float half) {
        cameras.SetTweenMoveMainCamera(seconds, middle.x, middle.y);
        cameras.SetTweenZoomMainCamera(seconds, half);
    };
    glide(1, to, size);
    Play(0.6f);
    EXPECT_EQ(Vec2(bubble->Position()), at) << "moved while the view was on its way";
    glide(0.5f, from, fromSize);
    Play(2);
    EXPECT_EQ(Vec2(bubble->Position()), at) << "moved for a glide that turned back";
    glide(0.3f, to, size);
    Play(2);
    const Vec2 now(bubble->Position());
    const Rect moved{now + bubble->Extent().min, now + bubble->Extent().max};
    EXPECT_TRUE(moved.Intersection(openPart(to, size)) == moved || moved.Intersection(camera.ViewRect()).IsEmpty())
        << "left under the HUD once the view came to rest";
}

// The game's own moves of a resting bubble, aside from a thing that a lesson marks or from a Life Spark that comes down
// under it, and out from under the HUD of a view that the game glides to, wait while the player taps, so that the next
// tap finds it where it was; they are made once the finger has rested. The bubble the pointer stands over, which the
// player reaches for, keeps its place while it does: under the HUD it waits there, and on a mark too, and moves
// aside once the pointer has left it. A pointer over a widget reaches for the widget. One in sight of a view that the
// player panned to stays off a mark's move until the game moves the view. A bubble that a tap came down beside a moment
// ago may be the next tap's, and stays while the finger rests; a pointer that the glide carries over a bubble, aimed at
// something else, spares nothing. Once the player no longer reaches for it, the bubble is moved as it would have been.
enum class OwnMove { AsideFromAMark, AsideFromASpark, OutFromUnderTheHud };
enum class PlayerDoes {
    Taps,
    TurnsTheWheel,
    ReachesFor,
    PointsAtAWidgetOverIt,
    Pans,
    TapsBesideIt,
    TapsItsNeighbour,
    TapsWhereItWillBe
};
struct OwnMoveCase {
    OwnMove move;
    PlayerDoes player;
    const char* name;
};
void PrintTo(const OwnMoveCase& row, std::ostream* out) {
    *out << row.name;
}

class FloatingOwnMoveTest : public FloatingTest, public testing::WithParamInterface<OwnMoveCase> {
protected:
    static void Feed(FingerEvent::Action action, Vec2 point) {
        InputSystem::Current().Feed(FingerEvent{action, point, FingerEvent::Mouse});
    }
};

TEST_P(FloatingOwnMoveTest, WaitsForTheFingerToRestAndSparesTheBubbleUnderThePointer) {
    const auto [move, player, name] = GetParam();
    Handle<FloatingObj> bubble;
    std::function<void()> begin;
    std::function<bool()> hasMoved;
    Vec2 to(0);
    float size = 500;
    if (move == OwnMove::AsideFromAMark) {
        OpenCells(1);
        FillEmptyCells();
        Handle<CampObjectBase> pointed;
        for (CampCell* cell : Camp().Cells()) {
            if (cell->Campobject() && !cell->IsLocked()) pointed = cell->Campobject();
        }
        ASSERT_TRUE(pointed);
        const Vec2 middle(pointed->GetCenterPosition());
        bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(middle + Vec2(20, -10), -5),
                                      SFloatingData::Objects{NewRecord()});
        begin = [pointed] { pointed->ShowArrowGuid(); };
        hasMoved = [&bubble, middle] {
            const Vec2 at(bubble->Position());
            return !Rect{at + bubble->Extent().min, at + bubble->Extent().max}.Contains(middle);
        };
    } else if (move == OwnMove::AsideFromASpark) {
        Play(4);  // the first lesson's camera move
        PopupManager::Instance().HideAll();
        OpenCells(6);
        FillEmptyCells();
        CampCell* under = nullptr;
        for (CampCell* cell : Camp().Cells()) {
            if (cell->Campobject() && !cell->IsLocked()) under = cell;
        }
        ASSERT_TRUE(under);
        // Free land about it, where the bubble can make room the least way.
        for (CampCell* cell : Camp().Cells()) {
            if (cell->Campobject() && !cell->IsLocked()) cell->Campobject()->Despawn();
        }
        const Vec2 middle(under->DisplayPos());
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(middle.x, middle.y, 700);
        bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(middle + Vec2(15, 10), -5),
                                      SFloatingData::Objects{NewRecord()});
        begin = [under] {
            const auto spark = CampEngine::Mod_ObjectFct().Make(LifeSpark);
            ASSERT_TRUE(spark->TryAttachToActiveCampCellOnly(under, eAttachType::RELEASE_FLOATING_OBJECT));
            spark->RefreshPosition();
        };
        hasMoved = [&bubble, middle] {
            const Vec2 at(bubble->Position());
            return !Rect{at + bubble->Extent().min, at + bubble->Extent().max}.Contains(middle);
        };
    } else {
        OpenCells(6);
        Play(4);                             // the first lesson's camera move
        PopupManager::Instance().HideAll();  // its dialogue, whose dim would take the pointer
        Global::DataMgr().CurUserData()->SetMissionlevel(2);
        const Vec2 from(CampEngine::WorldCamera().Object().Position());
        to = from + Vec2(150, -100);
        const Rect view = Rect::Around(to, Vec2(CampEngine::WorldCamera().Aspect(), 1) * (2 * size));
        bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(to.x, HudBands::OpenPartOf(view).max.y, -5),
                                      SFloatingData::Objects{NewRecord()});
        begin = [&to, size] {
            CampEngine::Mod_CameraMgr().SetTweenMoveMainCamera(0.3f, to.x, to.y);
            CampEngine::Mod_CameraMgr().SetTweenZoomMainCamera(0.3f, size);
        };
        hasMoved = [&bubble, at = Vec2(bubble->Position())] { return Vec2(bubble->Position()) != at; };
    }
    ASSERT_TRUE(bubble);
    Play(0.5f);
    ASSERT_FALSE(hasMoved());
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 touchMiddle = Vec2(bubble->Position()) + (bubble->Extent().min + bubble->Extent().max) * 0.5f;
    const Vec2 onBubble = camera.WorldToScreen(touchMiddle);
    const auto covered = [&bubble] {
        const Vec2 at(bubble->Position());
        return Rect{at + bubble->Extent().min, at + bubble->Extent().max};
    };
    if (player == PlayerDoes::ReachesFor) {
        Feed(FingerEvent::Action::Move, onBubble);
        Step();
        begin();
        Play(1.5f);
        EXPECT_FALSE(hasMoved()) << "moved from under the pointer";
        if (move == OwnMove::OutFromUnderTheHud) EXPECT_TRUE(bubble->IsPutWhereItLies()) << "left hidden";
        Feed(FingerEvent::Action::Move, camera.WorldToScreen(camera.ViewRect().min + camera.ViewRect().Size() * 0.1f));
        Play(0.4f);
        EXPECT_TRUE(hasMoved()) << "left where it was after the pointer left it";
        return;
    }
    if (player == PlayerDoes::TapsBesideIt || player == PlayerDoes::TapsItsNeighbour) {
        // Just off its glass, as a tap that slips past the bubble lands, or on the middle of the next bubble of a row
        // that the player pops one by one: the next tap is coming.
        const float apart = player == PlayerDoes::TapsBesideIt ? 0.7f : 1.4f;
        const Vec2 beside = touchMiddle + Vec2(bubble->Extent().Size().x * apart, 0);
        ASSERT_FALSE(covered().Contains(beside));
        Feed(FingerEvent::Action::Press, camera.WorldToScreen(beside));
        Step();
        Feed(FingerEvent::Action::Release, camera.WorldToScreen(beside));
        Step();
        begin();
        Play(1.5f);
        EXPECT_FALSE(hasMoved()) << "moved from beside the tap while the finger rested";
        if (move == OwnMove::OutFromUnderTheHud) EXPECT_TRUE(bubble->IsPutWhereItLies()) << "left hidden";
        Play(1.5f);
        EXPECT_TRUE(hasMoved()) << "never moved once the moment after the tap had passed";
        return;
    }
    if (player == PlayerDoes::TapsWhereItWillBe) {
        // A tap far off, on the point of the screen where the view to come shows the bubble; the glide comes amid the
        // taps and carries the bubble under the pointer that rests there.
        auto& cameras = CampEngine::Mod_CameraMgr();
        cameras.SetMainCameraProperty(to.x, to.y, size);
        const Vec2 there = camera.WorldToScreen(touchMiddle);
        cameras.SetMainCameraProperty(to.x - 700, to.y, size);
        Step();
        ASSERT_FALSE(covered().Contains(Vec2(CampEngine::ScreenToWorldPoint(there))));
        Feed(FingerEvent::Action::Press, there);
        Step();
        Feed(FingerEvent::Action::Release, there);
        Step();
        begin();
        Play(2);
        EXPECT_TRUE(hasMoved()) << "left under the HUD for a pointer that the glide carried over it";
        return;
    }
    if (player == PlayerDoes::PointsAtAWidgetOverIt) {
        // A panel over the board takes what the pointer would tap there: the bubble under it is not reached for.
        {
            TemplateLibrary templates;
            const Ambient<TemplateLibrary>::Scope installed{templates};
            templates.Add("<Template name='Panel'><Canvas><Image name='panel' size='5000 5000'/></Canvas></Template>");
            Template::Get("Panel").Instantiate();
        }
        Feed(FingerEvent::Action::Move, onBubble);
        Step();
        begin();
        Play(1.5f);
        EXPECT_TRUE(hasMoved()) << "spared for a pointer that stood over a widget";
        return;
    }
    // A tap on the board, or a turn of the wheel over it, far from the bubble, and the move comes amid them.
    const Rect view = camera.ViewRect();
    const Vec2 farCorner = view.min + view.Size() * 0.1f;
    ASSERT_GT(glm::distance(farCorner, touchMiddle), 2 * bubble->Extent().Size().x);
    const Vec2 elsewhere = camera.WorldToScreen(farCorner);
    if (player == PlayerDoes::Pans) {
        // A short pan keeps the bubble in sight; the mark comes once the finger has long rested.
        auto& cameras = CampEngine::Mod_CameraMgr();
        Play(4);                             // the first lesson's camera move
        PopupManager::Instance().HideAll();  // its dialogue, whose dim would take the pan
        cameras.SetTouchEnabled(true);
        cameras.SetMainCameraProperty(touchMiddle.x, touchMiddle.y, 500);
        Step();
        const Vec2 from = camera.WorldToScreen(camera.ViewRect().min + camera.ViewRect().Size() * 0.1f);
        Feed(FingerEvent::Action::Press, from);
        Step();
        for (int i = 1; i <= 6; ++i) {
            Feed(FingerEvent::Action::Move, from + Vec2(10.0f * static_cast<float>(i), 0));
            Step();
        }
        Feed(FingerEvent::Action::Release, from + Vec2(60, 0));
        Play(2);
        ASSERT_TRUE(cameras.IsViewMovedByHand());
        const Vec2 at(bubble->Position());
        const Rect whole{at + bubble->Extent().min, at + bubble->Extent().max};
        ASSERT_EQ(whole.Intersection(HudBands::OpenPartOf(camera.ViewRect())), whole) << "panned out of sight";
        begin();
        Play(1.5f);
        EXPECT_FALSE(hasMoved()) << "moved in sight of the view that the player panned to";
        const Vec2 here(camera.Object().Position());
        cameras.SetTweenMoveMainCamera(0.3f, here.x, here.y - 20);
        Play(1.5f);
        EXPECT_TRUE(hasMoved()) << "left on the mark once the game had moved the view";
        return;
    }
    if (player == PlayerDoes::TurnsTheWheel) {
        Feed(FingerEvent::Action::Move, elsewhere);
        InputSystem::Current().Feed(WheelEvent{1});
        Step();
    } else {
        Feed(FingerEvent::Action::Press, elsewhere);
        Step();
        Feed(FingerEvent::Action::Release, elsewhere);
        Step();
    }
    begin();
    Play(0.6f);
    EXPECT_FALSE(hasMoved()) << "moved from under the player's hand";
    Play(1.5f);
    EXPECT_TRUE(hasMoved()) << "never moved once the finger had rested";
}

const OwnMoveCase OwnMoveCases[] = {
    {OwnMove::AsideFromAMark, PlayerDoes::Taps, "AsideFromAMarkAmidTaps"},
    {OwnMove::AsideFromAMark, PlayerDoes::TurnsTheWheel, "AsideFromAMarkAmidTurnsOfTheWheel"},
    {OwnMove::AsideFromAMark, PlayerDoes::ReachesFor, "AsideFromAMarkReachedFor"},
    {OwnMove::AsideFromAMark, PlayerDoes::PointsAtAWidgetOverIt, "AsideFromAMarkUnderAWidget"},
    {OwnMove::AsideFromAMark, PlayerDoes::Pans, "AsideFromAMarkInAViewThePlayerPanned"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::Taps, "OutFromUnderTheHudAmidTaps"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::TurnsTheWheel, "OutFromUnderTheHudAmidTurnsOfTheWheel"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::ReachesFor, "OutFromUnderTheHudReachedFor"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::PointsAtAWidgetOverIt, "OutFromUnderTheHudUnderAWidget"},
    {OwnMove::AsideFromAMark, PlayerDoes::TapsBesideIt, "AsideFromAMarkAfterATapBesideIt"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::TapsBesideIt, "OutFromUnderTheHudAfterATapBesideIt"},
    {OwnMove::AsideFromAMark, PlayerDoes::TapsItsNeighbour, "AsideFromAMarkAfterATapOnItsNeighbour"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::TapsItsNeighbour, "OutFromUnderTheHudAfterATapOnItsNeighbour"},
    {OwnMove::OutFromUnderTheHud, PlayerDoes::TapsWhereItWillBe, "OutFromUnderTheHudUnderAPointerTheGlideCarries"},
    {OwnMove::AsideFromASpark, PlayerDoes::Taps, "AsideFromASparkAmidTaps"},
    {OwnMove::AsideFromASpark, PlayerDoes::ReachesFor, "AsideFromASparkReachedFor"},
    {OwnMove::AsideFromASpark, PlayerDoes::Pans, "AsideFromASparkInAViewThePlayerPanned"},
    {OwnMove::AsideFromASpark, PlayerDoes::TapsItsNeighbour, "AsideFromASparkAfterATapOnItsNeighbour"},
};
INSTANTIATE_TEST_SUITE_P(Moves, FloatingOwnMoveTest, testing::ValuesIn(OwnMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In the first lessons a bubble keeps its place: one that the player's pan has carried under the bars stays there
// when a look of the game's comes to a view where the bars still cover it, known as put there by the game.
TEST_F(FloatingTest, AFirstLessonsBubbleLeftUnderTheHudOfTheViewToComeIsKnownAsPutThere) {
    Play(4);  // the first lesson's camera move
    auto& cameras = CampEngine::Mod_CameraMgr();
    const Camera& camera = CampEngine::WorldCamera();
    const float size = 500;
    const Vec2 at(camera.Object().Position());
    const auto bubble =
        Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(at, -5), SFloatingData::Objects{NewRecord()});
    ASSERT_TRUE(bubble);
    Play(0.5f);
    ASSERT_FALSE(bubble->IsPutWhereItLies()) << "made in the open";
    // The view whose bars' lower edge runs through the bubble's middle.
    const Rect around = Rect::Around(Vec2(0), Vec2(camera.Aspect(), 1) * (2 * size));
    const Vec2 to(at.x, at.y - HudBands::OpenPartOf(around).max.y);
    cameras.SetMainCameraProperty(to.x + 20, to.y, size);
    Play(0.5f);
    EXPECT_FALSE(bubble->IsPutWhereItLies()) << "the player's pan carried it there";
    cameras.SetTweenMoveMainCamera(0.3f, to.x, to.y);
    Play(1);
    EXPECT_EQ(Vec2(bubble->Position()), at) << "the first lessons moved it";
    EXPECT_TRUE(bubble->IsPutWhereItLies()) << "left under the bars and hidden";
}

// A bubble saved where an earlier view showed it comes back under the bars of the view the camp opens on: it is put
// where that view shows it whole, before anyone sees it, or, in the first lessons, kept and known as put there.
TEST_F(FloatingTest, ABubbleRestoredUnderTheHudOfTheOpeningViewIsPutInTheOpenOrKnownAsPutThere) {
    OpenCells(6);
    Play(4);  // the first lesson's camera move
    for (const int level : {2, 1}) {
        SCOPED_TRACE(level);
        Global::DataMgr().CurUserData()->SetMissionlevel(level);
        const auto reopen = [this] {
            CampEngine::Instance().Release();
            Step();
            CampEngine::Instance().Init(eCampType::MAIN);
            Step();
            Step();
        };
        reopen();
        // Where the bars' lower edge runs through the middle of the view that the camp opens on.
        const Camera& camera = CampEngine::WorldCamera();
        const Vec2 underBars(Vec2(camera.Object().Position()).x, HudBands::OpenPartOf(camera.ViewRect()).max.y);
        Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(underBars, -5), SFloatingData::Objects{NewRecord()});
        reopen();
        const auto back = Only(eFloatingObjType::BUBBLE);
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->IsFlying()) << "seen flying off as the camp opens";
        const Rect shownView = CampEngine::WorldCamera().ViewRect();
        const Rect shown = HudBands::OpenPartOf(shownView);
        const Vec2 at(back->Position());
        const Rect whole{at + back->Extent().min, at + back->Extent().max};
        const bool isClear = whole.Intersection(shown) == whole || whole.Intersection(shownView).IsEmpty();
        if (level == 1) {
            EXPECT_EQ(at, underBars) << "the first lessons moved it";
            EXPECT_TRUE(back->IsPutWhereItLies()) << "left under the bars and hidden";
        } else {
            EXPECT_TRUE(isClear) << "left under the bars at " << at.x << ", " << at.y;
            EXPECT_EQ(Vec2(Vec3(SavedFloating().front()->Pos)), at) << "the save still holds the old place";
        }
        Floating().RemoveFloatingObject(*back);
    }
}

// A creature stands on the place where a lone bubble would come down: it comes down beside it.
TEST_F(FloatingTest, AThrownBubbleComesDownOffACreature) {
    const Vec3 place{1100, 2250, 0};
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(creature);
    for (const Vec2 feet : {Vec2(place) - Vec2(0, 60), Vec2(place) + Vec2(50, 0)}) {
        creature->Object().SetPosition(Vec3(feet, creature->Object().Position().z));
        Floating().AddBubbleAndThrow(BubbleSpawnInfo(Somewhere(), NewRecord()), place, 200);
        const Vec2 at(Floating().FloatingObjs().back()->RestingPosition());
        const Rect whole{at + Floating().FloatingObjs().back()->Extent().min,
                         at + Floating().FloatingObjs().back()->Extent().max};
        EXPECT_FALSE(whole.Overlaps({feet - Vec2(40, 0), feet + Vec2(40, 160)}));
        Floating().RemoveFloatingObject(*Floating().FloatingObjs().back());
    }
}

TEST_F(FloatingTest, AThrownBubbleIsKeptWhereItComesDownFromTheMomentItIsThrown) {
    // An island's clear saves as it throws; what that save holds is where the bubble lands, so a game ended before
    // the next save brings it back there and not over the cells it rose from. A camp change in mid-flight alike.
    const Vec3 place{1100, 2250, 0};
    const Vec3 from = Somewhere();
    Floating().AddBubbleAndThrow(BubbleSpawnInfo(from, NewRecord()), place, 200);
    const auto thrown = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(thrown);
    const Vec2 landing(thrown->RestingPosition());
    ASSERT_GT(glm::distance(landing, Vec2(from)), 200);
    ASSERT_EQ(SavedFloating().size(), 1u);
    EXPECT_LE(glm::distance(Vec2(Vec3(SavedFloating().front()->Pos)), landing), 0.01f);

    Play(0.5f);
    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step();
    const auto back = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(back);
    EXPECT_LE(glm::distance(Vec2(back->Position()), landing), 0.01f);
}

TEST_F(FloatingTest, SavedRecordsComeBackWithTheCampButBalloonsDoNot) {
    const Vec3 where(1610, 1920, -5);
    Floating().AddObject(eFloatingObjType::FLOWER_SEED, where);
    Floating().AddObject(eFloatingObjType::EVENT_BALLOON, where);
    Floating().AddObject(eFloatingObjType::BUBBLE, where, SFloatingData::Objects{NewRecord()});
    ASSERT_EQ(SavedFloating().size(), 3u);

    CampEngine::Instance().Release();
    Step();
    CampEngine::Instance().Init(eCampType::MAIN);
    Step();

    ASSERT_EQ(SavedFloating().size(), 2u);
    const auto seed = Only(eFloatingObjType::FLOWER_SEED);
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->Data()->ObjectDatas.front()->ObjectID, 1405101);
    EXPECT_FALSE(Only(eFloatingObjType::EVENT_BALLOON));
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Data()->ObjectDatas.front()->ObjectID, Twigs);
    EXPECT_FLOAT_EQ(bubble->Position().x, where.x);
}

TEST_F(FloatingTest, TheRewardQueueHandsOutWhatItCanAndKeepsTheRest) {
    auto& queue = Global::DataMgr().RewardData()->Datas;
    Global::RewardedMgr().AddEventReward({Unknown, 3});
    Global::RewardedMgr().AddEventReward({Twigs, 2});

    const auto bubble = Only(eFloatingObjType::BUBBLE_REWARD);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Data()->ObjectDatas.size(), 2u);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->_reward.RewardObjectID, Unknown);
    EXPECT_EQ(queue.front()->_reward.Count, 3);
}

TEST_F(FloatingTest, AStarterPackPaysItsDiamondsAtOnceAndQueuesTheRestInOrder) {
    const std::optional<int> diamond = Global::SpecMgr().TryGetObjectSpecByChainType(eChainType::GEM_STONE, 1);
    ASSERT_TRUE(diamond);
    const SUserData& user = *Global::DataMgr().CurUserData();
    const int before = user.Diamond;
    Global::RewardedMgr().AddStarterPackReward({{Unknown, 2}, {*diamond, 7}, {Twigs, 1}, {*diamond, 3}},
                                               DiamondEarn::WHERE::CHEST_EVENT, "ChestEvent");

    EXPECT_EQ(user.Diamond, before + 10);
    const auto bubble = Only(eFloatingObjType::BUBBLE);
    ASSERT_TRUE(bubble);
    ASSERT_EQ(bubble->Data()->ObjectDatas.size(), 1u);
    EXPECT_EQ(bubble->Data()->ObjectDatas.front()->ObjectID, Twigs);
    const auto& queue = Global::DataMgr().RewardData()->Datas;
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->_rewardedType, eRewardedType::BUBBLE);
    EXPECT_EQ(queue.front()->_reward.RewardObjectID, Unknown);
    EXPECT_EQ(queue.front()->_reward.Count, 2);
}

TEST_F(FloatingTest, SeedsComeInWavesOfTwoToFourAndOnlyTheFirstEightCarryAnArrow) {
    Floating().ReadyToAutoSpawn();
    EXPECT_FALSE(Floating().IsReadyAutoSpawn());

    Global::DataMgr().CurUserData()->SetMissionlevel(ModuleFloatingObjectManager::SEED_START_LEVEL);
    Floating().ReadyToAutoSpawn();
    ASSERT_TRUE(Floating().IsReadyAutoSpawn());
    // With no free creature the first wave starts at once, and the next one waits a minute.
    Play(20);
    const int firstWave = Floating().CountFloatingObjectType(eFloatingObjType::FLOWER_SEED);
    EXPECT_GE(firstWave, 2);
    EXPECT_LE(firstWave, 4);
    Play(30);
    EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::FLOWER_SEED), firstWave);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FLOWER_SEED_TUTORIAL_CNT), 8 - firstWave);

    for (int i = 0; i < 10; ++i) Floating().AutoSpawn(eFloatingObjType::FLOWER_SEED);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FLOWER_SEED_TUTORIAL_CNT), 0);
    // Balloons come one at a time.
    EXPECT_TRUE(Floating().AutoSpawn(eFloatingObjType::EVENT_BALLOON));
    EXPECT_FALSE(Floating().AutoSpawn(eFloatingObjType::EVENT_BALLOON));
}

TEST_F(FloatingTest, AnIconIsDrawnOncePerLookAndTheVariantOnlyThen) {
    auto& icons = IconManager::Instance();
    int variants = 0;
    const IconManager::VariantAction variant = [&variants](SceneObject&) { ++variants; };

    const auto locked = icons.TryGetObjectIconByID(Twigs, true, variant);
    ASSERT_TRUE(locked);
    EXPECT_GT(locked->Size().x, 0);
    EXPECT_EQ(icons.TryGetObjectIconByID(Twigs, true, variant), locked);
    EXPECT_EQ(variants, 1);
    EXPECT_TRUE(icons.IsCached("1110401_1"));
    EXPECT_FALSE(icons.IsCached("1110401_0"));

    EXPECT_TRUE(icons.TryGetIconImage(Twigs, false));
    EXPECT_TRUE(icons.IsCached("1110401_0"));
    EXPECT_FALSE(icons.TryGetIconImage(Unknown, false));
}

// A Life Seed hangs under its parachute, high over where it drifts. Its lesson's arrow stands over all of it and names
// it, not a bubble, and a finger anywhere on it, the parachute too, takes the seed rather than what lies behind.
TEST_F(FloatingTest, ASeedsArrowStandsOverAllOfItNamesItAndATapAnywhereOnItTakesIt) {
    const Vec3 where(1610, 1920, 0);
    const auto seed = Floating().AddObject(eFloatingObjType::FLOWER_SEED, where, std::nullopt, true);
    const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, where + Vec3(600, 0, 0),
                                             SFloatingData::Objects{NewRecord()}, true);
    ASSERT_TRUE(seed && bubble);
    seed->StopDrifting();
    Step();

    const auto words = [](const FloatingObj& obj) {
        return obj.Object().FindDescendant("words")->GetComponent<LocalizationText>()->StringID();
    };
    EXPECT_EQ(words(*seed), 653010);
    EXPECT_EQ(words(*bubble), 653007);

    const std::optional<Rect> picture = seed->PictureBounds();
    ASSERT_TRUE(picture);
    const Handle<SpriteRenderer> arrow = seed->Object().FindDescendant("arrow")->GetComponent<SpriteRenderer>();
    // At the lowest of its bob.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const std::optional<Rect> drawn = arrow->Bounds();
        ASSERT_TRUE(drawn);
        ASSERT_GE(drawn->min.y, picture->max.y - 10) << "the arrow covers the seed's parachute";
    }

    const Vec2 middle = picture->Centre();
    for (const Vec2 point : {Vec2(middle.x, picture->max.y - 12), middle, Vec2(middle.x, picture->min.y + 12)}) {
        SCOPED_TRACE(point.y - where.y);
        const Handle<Collider> hit = Collider::Pick(point, "FloatingObj");
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Object().GetComponentInParents<FloatingObj>(), seed);
    }
}

// A wave of Life Seeds comes with an arrow on each: the words that ask for the tap are said over one seed at a time,
// not over each, where they lie over one another and over what the seeds drift across. Once that seed is caught, the
// next one says them.
TEST_F(FloatingTest, SeedsOfAWaveEachKeepTheirArrowAndOneOfThemAsksForTheTap) {
    const Vec3 where(1610, 1920, 0);
    std::vector<Handle<FloatingObj>> seeds;
    for (const float x : {0.0f, 90.0f, 400.0f}) {
        seeds.push_back(Floating().AddObject(eFloatingObjType::FLOWER_SEED, where + Vec3(x, 0, 0), std::nullopt, true));
        ASSERT_TRUE(seeds.back());
    }
    Step();
    Step();
    const auto saying = [&] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < seeds.size(); ++i) {
            if (!seeds[i] || !seeds[i]->IsTutorialArrowShown()) continue;
            if (seeds[i]->Object().FindDescendant("wordsPlate")->IsActive()) shown.push_back(i);
        }
        return shown;
    };
    for (const auto& seed : seeds) EXPECT_TRUE(seed->IsTutorialArrowShown());
    EXPECT_EQ(saying(), std::vector<size_t>{0});
    Floating().RemoveFloatingObject(*seeds[0]);
    seeds[0] = nullptr;
    Step();
    Step();
    EXPECT_EQ(saying(), std::vector<size_t>{1});
}

// What drifts across the sky is taken by a finger on any of it that the player sees, from the top of a balloon's
// envelope down to its basket or its gift, at every moment of its sway: a tap there must not reach the coins under it.
TEST_F(FloatingTest, AFingerAnywhereDownADriftingThingFromTopToBottomTakesIt) {
    for (const auto type :
         {eFloatingObjType::FLOWER_SEED, eFloatingObjType::EVENT_BALLOON, eFloatingObjType::ADS_BALLOON}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto drifting = Floating().AddObject(type, Vec3(1610, 1920, 0));
        ASSERT_TRUE(drifting);
        drifting->StopDrifting();
        for (int frame = 0; frame < 90; frame += 3) {
            Step(3);
            const std::optional<Rect> picture = drifting->PictureBounds();
            ASSERT_TRUE(picture);
            const float middle = picture->Centre().x;
            for (float y = picture->min.y + 14; y <= picture->max.y - 14; y += 20) {
                const Handle<Collider> hit = Collider::Pick(Vec2(middle, y), "FloatingObj");
                ASSERT_TRUE(hit && hit->Object().GetComponentInParents<FloatingObj>() == drifting)
                    << "missed at " << y - drifting->Position().y << " over its foot, frame " << frame;
            }
        }
        Floating().RemoveFloatingObject(*drifting);
    }
}

}  // namespace

namespace {

// A seed drifts wherever the view was when it came, under the HUD's bars too. Near the top the bar would hide its arrow
// and words over it, and at the side the column would cut its words: the arrow stands under it then, pointing up at it,
// and the words stand in the open part of the view, still over the arrow.
TEST_F(FloatingTest, ASeedsArrowAndWordsNearTheTopCornerOfTheViewStandWhereThePlayerSeesThem) {
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const auto seed = StillSeedWithArrow(Vec3(open.min.x + 60, open.max.y - 200, 0));
    ASSERT_TRUE(seed);

    const std::optional<Rect> picture = seed->PictureBounds();
    const std::optional<Rect> arrow = seed->ArrowBounds();
    ASSERT_TRUE(picture && arrow);
    const Handle<SceneObject> plate = seed->Object().FindDescendant("wordsPlate");
    const Rect words = plate->GetComponent<Widget>()->WorldRect();
    EXPECT_LE(arrow->max.y, picture->min.y + 10) << "the arrow is not under the seed";
    EXPECT_GE(arrow->min.y, open.min.y);
    EXPECT_EQ(words.Intersection(open), words) << "the words are cut";
    EXPECT_LT(words.Centre().y, arrow->min.y) << "the words are not under the arrow";
    EXPECT_FLOAT_EQ(plate->GetComponent<ReadableOnBoard>()->Alpha(), 1);
}

// A bubble rests by the side of the view, its lesson's words wider than it is: they step into the open part of the
// view, whole, and still stand over the bubble, on either side and at any zoom.
TEST_F(FloatingTest, ABubblesWordsByTheSideOfTheViewStepIntoTheOpenAndStayOverIt) {
    for (const float zoom : {1.0f, 1.6f}) {
        CampEngine::WorldCamera().SetOrthographicSize(CampEngine::WorldCamera().OrthographicSize() * zoom);
        const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
        for (const float x : {open.min.x + 90, open.max.x - 90}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", " << (x < open.Centre().x ? "left" : "right"));
            const auto bubble = Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(x, open.Centre().y, 0),
                                                     SFloatingData::Objects{NewRecord()}, true);
            ASSERT_TRUE(bubble);
            Play(0.3f);
            const Rect words = bubble->Object().FindDescendant("wordsPlate")->GetComponent<Widget>()->WorldRect();
            const float at = bubble->Position().x;
            EXPECT_GE(words.min.x, open.min.x - 1) << "the words are cut at the left";
            EXPECT_LE(words.max.x, open.max.x + 1) << "the words are cut at the right";
            EXPECT_TRUE(words.min.x < at && at < words.max.x) << "the words left the bubble";
            Floating().RemoveFloatingObject(*bubble);
        }
    }
}

// Two bubbles side by side, each with a lesson's arrow: one plate says "pop it" for both, rather than two plates edge
// to edge saying the same, or one just over the other where one bubble rests a row below the other; bubbles far apart
// each keep their own.
TEST_F(FloatingTest, BubblesSideBySideShareOnePlateOfWordsAndThoseApartKeepTheirOwn) {
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    struct Case {
        Vec2 apart;
        int saying;
    };
    // Side by side; one a row below the other and a little aside, its plate under the other by less than the plates'
    // width (at this camera they are 880 x 128); far apart.
    for (const auto& [apart, says] : {Case{{170, 0}, 1}, Case{{350, -345}, 1}, Case{{open.Size().x * 0.6f, 0}, 2}}) {
        SCOPED_TRACE(testing::Message() << apart.x << " x " << apart.y << " apart");
        std::vector<Handle<FloatingObj>> bubbles;
        for (const float side : {-0.5f, 0.5f}) {
            bubbles.push_back(Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(open.Centre() + side * apart, 0),
                                                   SFloatingData::Objects{NewRecord()}, true));
            ASSERT_TRUE(bubbles.back());
            bubbles.back()->StopDrifting();
        }
        Play(0.3f);
        int saying = 0;
        for (const Handle<FloatingObj>& bubble : bubbles) {
            EXPECT_TRUE(bubble->IsTutorialArrowShown());
            saying += bubble->Object().FindDescendant("wordsPlate")->GetComponent<ReadableOnBoard>()->Alpha() > 0;
        }
        EXPECT_EQ(saying, says);
        for (const Handle<FloatingObj>& bubble : bubbles) Floating().RemoveFloatingObject(*bubble);
        Play(0.1f);
    }
}

// A seed drifts across the bubbles that rest in the sky. A finger on the seed where it passes over one means the seed,
// which is gone in a moment, not the bubble, which stays.
TEST_F(FloatingTest, ATapOnASeedDriftingOverABubbleCatchesTheSeedAndLeavesTheBubble) {
    OpenCells(1);
    const Vec2 middle(CampEngine::WorldCamera().Object().Position());
    const auto bubble =
        Floating().AddObject(eFloatingObjType::BUBBLE, Vec3(middle, -50), SFloatingData::Objects{NewRecord()});
    const auto seed = Floating().AddObject(eFloatingObjType::FLOWER_SEED, Vec3(middle - Vec2(0, 55), 0));
    ASSERT_TRUE(seed && bubble);
    Step();
    const std::optional<Rect> picture = seed->PictureBounds();
    ASSERT_TRUE(picture);
    const Vec2 onBoth = picture->Centre();
    const Handle<Collider> bubbleHit = Collider::Pick(onBoth, "FloatingObj");
    ASSERT_TRUE(bubbleHit && bubbleHit->Object().GetComponentInParents<FloatingObj>() == bubble)
        << "the seed does not pass over the bubble's glass here";

    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(onBoth);
    InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Press, screen, FingerEvent::Mouse});
    Step();
    InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Release, screen, FingerEvent::Mouse});
    Play(0.5f);

    EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::FLOWER_SEED), 0) << "the seed drifts on";
    EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::BUBBLE), 1) << "the bubble went instead";
}

// A Life Seed's lesson arrow and its words stand over the seed, beyond its own touch box: a finger there means the
// seed and catches it, as a finger on the seed would; the sky beside them is only sky.
TEST_F(FloatingTest, ATapOnASeedsArrowOrItsWordsCatchesTheSeed) {
    OpenCells(3);
    const Vec2 middle(CampEngine::WorldCamera().Object().Position());
    enum class On { Arrow, Words, SkyBesideTheWords };
    for (const On on : {On::Arrow, On::Words, On::SkyBesideTheWords}) {
        SCOPED_TRACE(static_cast<int>(on));
        const auto seed = StillSeedWithArrow(Vec3(middle - Vec2(0, 200), 0));
        ASSERT_TRUE(seed);
        const std::optional<Rect> arrow = seed->ArrowBounds();
        const std::optional<Rect> words = seed->ArrowWordsBounds();
        ASSERT_TRUE(arrow && words);
        const Vec2 at = on == On::Arrow   ? arrow->Centre()
                        : on == On::Words ? words->Centre()
                                          : Vec2(words->min.x - 120, words->Centre().y);
        ASSERT_FALSE(seed->TakesTouchAt(at)) << "the seed's own box reaches here";
        ASSERT_FALSE(Collider::Pick(at, "FloatingObj")) << "a floating thing's box lies here";

        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(at);
        InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Press, screen, FingerEvent::Mouse});
        Step();
        InputSystem::Current().Feed(FingerEvent{FingerEvent::Action::Release, screen, FingerEvent::Mouse});
        Play(0.5f);

        const bool isCaught = on != On::SkyBesideTheWords;
        EXPECT_EQ(Floating().CountFloatingObjectType(eFloatingObjType::FLOWER_SEED), isCaught ? 0 : 1);
        if (const Handle<FloatingObj> left = Only(eFloatingObjType::FLOWER_SEED)) {
            Floating().RemoveFloatingObject(*left);
        }
        Play(0.1f);
    }
}

}  // namespace
