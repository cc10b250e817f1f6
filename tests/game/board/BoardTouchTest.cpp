#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camera/TouchCameraController.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/touch/ObjectDrag.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/pools/ModulePrefabFactory.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/input/InputSystem.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/SUserData.h"
#include "support/OpenPatchTest.h"
#include "support/ShippedObjects.h"

namespace {

using Action = FingerEvent::Action;
using enum eEngineState;
using testing::ElementsAreArray;

constexpr int BigHouse = 1110106;

/// The open patch, seen at the size of a returning player.
class BoardTouchTest : public OpenPatchTest {
public:
    BoardTouchTest() {
        CampEngine::SetWorldCameraModuleProperty(1600, 1900, ModuleCameraManager::StartSize);
        EventManager::AddEventListener<CampEngineStageChangeEvent>(
            listener, [this](const CampEngineStageChangeEvent& event) { visited.push_back(event.campState); });
        Step();
    }

    static CampCell& Cell(int x, int y) { return *CampEngine::GetCampCell(x, y); }

    static int Holds(int x, int y) {
        const Handle<CampObjectBase>& object = Cell(x, y).Campobject();
        return object ? object->ObjectID() : 0;
    }

    static Vec2 At(int x, int y) {
        return CampEngine::WorldCamera().WorldToScreen(Vec2(Cell(x, y).DisplayPos()) + CampEngine::CellMiddle);
    }

    /// A blossoming tree on cell 17 17 and a little creature well beside it; its trunk in the world and on the screen.
    struct TreeAndCreature {
        Handle<CampObjectBase> tree;
        Handle<RoruzeBase> creature;
        Vec2 trunk;
        Vec2 screen;
    };
    static TreeAndCreature PutTreeAndCreatureBeside() {
        constexpr int LittleEmberkit = 2500202;
        TreeAndCreature made{
            Put(17, 17, BlossomingLifeTree), CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit), {}, {}};
        made.trunk = Vec2(Cell(17, 17).DisplayPos()) + CampEngine::CellMiddle;
        made.screen = CampEngine::WorldCamera().WorldToScreen(made.trunk + Vec2(0, 10));
        if (made.creature) made.creature->SetPosition(Vec3(made.trunk + Vec2(400, 0), 0));
        return made;
    }

    void Feed(InputEvent event) {
        InputSystem::Current().Feed(std::move(event));
        Step();
    }

    void Press(Vec2 point, std::int64_t finger = FingerEvent::Mouse) {
        Feed(FingerEvent{Action::Press, point, finger});
    }
    void Release(Vec2 point, std::int64_t finger = FingerEvent::Mouse) {
        Feed(FingerEvent{Action::Release, point, finger});
    }
    /// In small steps, as a finger moves.
    void MoveTo(Vec2 from, Vec2 to, std::int64_t finger = FingerEvent::Mouse) {
        for (int i = 1; i <= 5; ++i) Feed(FingerEvent{Action::Move, glm::mix(from, to, i / 5.0f), finger});
    }
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(from, to);
        Release(to);
    }

    /// The pooled templates' canvas, which a pinch hides.
    static bool IsCanvasHidden() {
        const Handle<FadeGroup> canvas = CampEngine::Mod_PrefabFct().Object().GetComponent<FadeGroup>();
        if (!canvas) return false;
        WidgetStyle style;
        canvas->Restyle(style);
        return !style.blocksHits;
    }

    /// Objects stand in their own layer, so only x and y say where they are shown.
    static Vec2 Shown(const Handle<CampObjectBase>& object) { return Vec2(object->Object().Position()); }
    static Vec2 Home(int x, int y) { return Vec2(Cell(x, y).DisplayPos()); }

    /// Whether any of these pictures shows at a point of the world, rather than only their boxes lying there.
    static bool Shows(const std::vector<Handle<SpriteRenderer>>& pictures, Vec2 point) {
        return std::ranges::any_of(pictures,
                                   [point](const Handle<SpriteRenderer>& each) { return ShowsAt(*each, point); });
    }
    /// The first point of an area, row by row at this spacing, where a case's finger should go; none where none is.
    static std::optional<Vec2> FirstPointWhere(const Rect& area, float step,
                                               const std::function<bool(Vec2)>& isWanted) {
        for (float y = area.min.y; y < area.max.y; y += step) {
            for (float x = area.min.x; x < area.max.x; x += step) {
                if (isWanted(Vec2(x, y))) return Vec2(x, y);
            }
        }
        return std::nullopt;
    }

    Owner listener;
    std::vector<eEngineState> visited;
};

struct Sequence {
    const char* name;
    std::function<void(BoardTouchTest&)> input;
    std::vector<eEngineState> visited;
};

class SequenceBoardTouchTest : public BoardTouchTest, public testing::WithParamInterface<Sequence> {};

// A sapling stands on (17, 15) in each; the camera is still wherever it ends.
const Sequence Sequences[] = {
    {"TapOnOpenLand", [](BoardTouchTest& t) { t.Press(t.At(18, 15)), t.Release(t.At(18, 15)); }, {NAVIGATE, IDLE}},
    {"PanFromTheSky", [](BoardTouchTest& t) { t.Drag({5, 5}, {200, 100}); }, {NAVIGATE, IDLE}},
    {"TapOnAnObject",
     [](BoardTouchTest& t) { t.Press(t.At(17, 15)), t.Release(t.At(17, 15)); },
     {HOVERINGOBJECT, IDLE}},
    {"DragAnObject", [](BoardTouchTest& t) { t.Drag(t.At(17, 15), t.At(19, 16)); }, {HOVERINGOBJECT, IDLE}},
    {"PinchFromTheLand",
     [](BoardTouchTest& t) {
         t.Press(t.At(18, 15), 1);
         t.Press(t.At(19, 15), 2);
         t.MoveTo(t.At(19, 15), t.At(20, 16), 2);
         t.Release(t.At(18, 15), 1);
         t.Release(t.At(20, 16), 2);
     },
     {NAVIGATE, PINCHING, IDLE}},
    {"PinchDuringADrag",
     [](BoardTouchTest& t) {
         t.Press(t.At(17, 15), 1);
         t.MoveTo(t.At(17, 15), t.At(18, 16), 1);
         t.Press(t.At(20, 15), 2);
         t.Release(t.At(18, 16), 1);
         t.Release(t.At(20, 15), 2);
     },
     {HOVERINGOBJECT, PINCHING, IDLE}},
    {"PopupDuringADrag",
     [](BoardTouchTest& t) {
         t.Press(t.At(17, 15));
         t.MoveTo(t.At(17, 15), t.At(18, 16));
         CampEngine::SetStateSuspend();
         t.Release(t.At(18, 16));
         CampEngine::SetStateUnsuspended();
     },
     {HOVERINGOBJECT, SUSPEND, IDLE}},
    {"PopupDuringAPinch",
     [](BoardTouchTest& t) {
         t.Press(t.At(18, 15), 1);
         t.Press(t.At(19, 15), 2);
         EXPECT_TRUE(t.IsCanvasHidden());
         CampEngine::SetStateSuspend();
         t.Release(t.At(18, 15), 1);
         t.Release(t.At(19, 15), 2);
         CampEngine::SetStateUnsuspended();
     },
     {NAVIGATE, PINCHING, SUSPEND, IDLE}},
};

TEST_P(SequenceBoardTouchTest, ReachesItsStatesAndLeavesTheBoardWhole) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    visited.clear();
    GetParam().input(*this);
    Play(0.5);
    EXPECT_THAT(visited, ElementsAreArray(GetParam().visited));
    EXPECT_EQ(CampEngine::EngineState(), IDLE);
    EXPECT_FALSE(IsCanvasHidden());
    // Only a drop moves the sapling; whatever else happened, it stands on its cell and is shown there.
    ASSERT_TRUE(sapling && sapling->IsAssignedToCell());
    EXPECT_EQ(Shown(sapling), Vec2(sapling->Campcell()->DisplayPos()));
    EXPECT_EQ(sapling->Campcell()->Pos(),
              GetParam().name == std::string("DragAnObject") ? Vec2Int(19, 16) : Vec2Int(17, 15));
}

INSTANTIATE_TEST_SUITE_P(Board, SequenceBoardTouchTest, testing::ValuesIn(Sequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTouchTest, SuspensionsCountAndAClearLeavesTheCounterBelowZero) {
    CampEngine::SetStateSuspend();
    CampEngine::SetStateSuspend();
    CampEngine::SetStateUnsuspended();
    EXPECT_EQ(CampEngine::EngineState(), SUSPEND);
    CampEngine::SetStateUnsuspended();
    EXPECT_EQ(CampEngine::EngineState(), IDLE);

    // From -1, one suspension takes the counter to 0 and its end back to -1; a second one only to 0.
    CampEngine::ClearStateSuspended();
    CampEngine::SetStateSuspend();
    EXPECT_EQ(CampEngine::EngineState(), SUSPEND);
    CampEngine::SetStateSuspend();
    CampEngine::SetStateUnsuspended();
    EXPECT_EQ(CampEngine::EngineState(), IDLE);
}

TEST_F(BoardTouchTest, ATapSelectsAndTheNextTapOnTheSameObjectDeselects) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Vec2 point = At(17, 15);
    Press(point);
    Release(point);
    EXPECT_EQ(CampEngine::SelectedObject(), sapling);
    // A wobble under the threshold is still a tap.
    Press(point);
    Feed(FingerEvent{Action::Move, point + Vec2(5, 4)});
    Release(point + Vec2(5, 4));
    EXPECT_FALSE(CampEngine::SelectedObject());
    EXPECT_EQ(sapling->Campcell()->Pos(), Vec2Int(17, 15));
}

// A pinch amid a drag leaves the thing selected without a release, so the next press on it, or on another thing,
// picks anew: the thing listens for what befalls it while it is selected, once, and not after it is let go.
TEST_F(BoardTouchTest, AThingListensForTheSelectionOnlyWhileSelectedHoweverOftenItIsPicked) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Handle<CampObjectBase> grass = Put(19, 15, GrassBlades);
    const int unselected = sapling->NotificationObjectEvt.Count();
    const auto pinchAmidDrag = [&] {
        Press(At(17, 15), 1);
        MoveTo(At(17, 15), At(18, 16), 1);
        Press(At(20, 15), 2);
        Release(At(18, 16), 1);
        Release(At(20, 15), 2);
        Play(0.6);
        ASSERT_EQ(CampEngine::SelectedObject(), sapling);
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        pinchAmidDrag();
        pinchAmidDrag();
        EXPECT_EQ(sapling->NotificationObjectEvt.Count(), unselected + 1);
        Press(At(19, 15));
        Release(At(19, 15));
        Play(0.6);
        ASSERT_EQ(CampEngine::SelectedObject(), grass);
        EXPECT_EQ(sapling->NotificationObjectEvt.Count(), unselected);
        Press(At(19, 15));
        Release(At(19, 15));
        Play(0.6);
        EXPECT_FALSE(CampEngine::SelectedObject());
    }
}

// A lesson's arrow and its name stand over the land behind the thing they point at: a finger on either means that
// thing, not what the arrow stands in front of.
TEST_F(BoardTouchTest, ATapOnAnArrowOrItsNameReachesTheThingItPointsAt) {
    // The patch is full, so that whatever lies behind the arrow is another thing to take the tap.
    for (int x = 15; x <= 20; ++x) {
        for (int y = 13; y <= 17; ++y) Put(x, y, LifeSapling);
    }
    const Handle<CampObjectBase> marked = Cell(17, 15).Campobject();
    marked->ShowArrowGuid();
    // The saplings pop in as they are put: the arrow is measured once they stand at their size.
    Play(1);
    const Handle<SceneObject> arrow = marked->Pivot().FindDescendant("arrow");
    ASSERT_TRUE(arrow);
    const Handle<SpriteRenderer> picture = arrow->GetComponent<SpriteRenderer>();
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    ASSERT_TRUE(drawn);
    const Handle<SceneObject> word = marked->Pivot().FindDescendant("arrowWord");
    ASSERT_TRUE(word && word->IsActive());
    const Rect name = Widget::Of(*word).WorldRect();
    const Camera& camera = CampEngine::WorldCamera();
    const struct {
        const char* what;
        Vec2 world;
    } taps[] = {{"the arrow", drawn->Centre()}, {"its name", name.Centre()}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        // A tap on the thing takes its arrow down: each tap has one again.
        marked->ShowArrowGuid();
        Step();
        const Vec2 point = camera.WorldToScreen(tap.world);
        Press(point);
        Release(point);
        Play(0.5);
        EXPECT_EQ(CampEngine::SelectedObject(), marked);
        CampEngine::DeselectCurrentObject();
        Step();
    }

    // Through a see-through part of the arrow's picture, over another thing's cell, a finger means what shows there.
    // The marked sapling's own picture, which a finger on it would mean, is put out of the way.
    marked->ShowArrowGuid();
    const std::vector<Handle<SpriteRenderer>> markedArt = marked->NewSkin()->TryGetAllSpriteRenderers();
    for (const Handle<SpriteRenderer>& art : markedArt) art->SetEnabled(false);
    Step();
    const Handle<SpriteRenderer> shown = marked->Pivot().FindDescendant("arrow")->GetComponent<SpriteRenderer>();
    const std::optional<Vec2> seeThrough = FirstPointWhere({drawn->min + 1.0f, drawn->max}, 2, [&](Vec2 inside) {
        return !ShowsAt(*shown, inside) && !name.Contains(inside) &&
               CampEngine::WorldPositionToCellPosition(Vec3(inside, 0)) != Vec2Int(17, 15) && !Shows(markedArt, inside);
    });
    ASSERT_TRUE(seeThrough) << "the arrow's picture has no see-through part over the things behind";
    const Vec2 through = camera.WorldToScreen(*seeThrough);
    Press(through);
    Release(through);
    Play(0.5);
    EXPECT_NE(CampEngine::SelectedObject(), marked);
    CampEngine::DeselectCurrentObject();
    for (const Handle<SpriteRenderer>& art : markedArt) art->SetEnabled(true);
    Step();

    // The arrow counts as its thing, no more: a bubble drifting under the name keeps its own tap, as over a thing.
    marked->ShowArrowGuid();
    Step();
    auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
    const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Vec3(name.Centre(), 0), SFloatingData::Objects{record});
    ASSERT_TRUE(bubble);
    Press(camera.WorldToScreen(Vec2(bubble->Position())));
    EXPECT_EQ(CampEngine::EngineState(), HOVERING_FLOATING_OBJ);
    EXPECT_NE(CampEngine::SelectedObject(), marked);
}

TEST_F(BoardTouchTest, ATapOnEmptyLandMovesTheSelectedObjectThereUnlessTheViewMoved) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    Press(At(17, 15));
    Release(At(17, 15));
    // A pan is no tap: the selection stays where it is.
    Drag(At(19, 15), At(19, 15) + Vec2(60, 0));
    EXPECT_EQ(Holds(17, 15), LifeSapling);
    ASSERT_EQ(CampEngine::SelectedObject(), sapling);

    Press(At(19, 15));
    Release(At(19, 15));
    Play(0.5);
    EXPECT_EQ(Holds(19, 15), LifeSapling);
    EXPECT_EQ(Holds(17, 15), 0);
    EXPECT_EQ(Shown(sapling), Home(19, 15));
    EXPECT_FALSE(CampEngine::SelectedObject());
}

TEST_F(BoardTouchTest, ADropPushesTheOccupantAsideAndACancelPutsItBack) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Handle<CampObjectBase> grass = Put(18, 15, GrassBlades);
    const Vec2 grassHome = Home(18, 15);

    // Over the grass, it rises to show that it would make way.
    Press(At(17, 15));
    MoveTo(At(17, 15), At(18, 15));
    Play(0.3);
    EXPECT_EQ(Shown(grass), grassHome + Vec2(0, ObjectDrag::PushPreviewLift));
    // The outline of the cells where it would land follows it.
    const GridHighlight& highlight = CampEngine::Module_gridHighlight();
    EXPECT_TRUE(highlight.Object().IsActive());
    EXPECT_EQ(Vec2(highlight.Object().Position()), grassHome);
    // A popup cancels the drag: both go back at once, the grass to its place on the ground.
    CampEngine::SetStateSuspend();
    Play(0.3);
    EXPECT_EQ(Shown(grass), grassHome);
    EXPECT_EQ(Shown(sapling), Home(17, 15));
    Release(At(18, 15));
    CampEngine::SetStateUnsuspended();

    Drag(At(17, 15), At(18, 15));
    Play(0.3);
    EXPECT_EQ(Holds(18, 15), LifeSapling);
    EXPECT_EQ(Holds(17, 15), 0);
    ASSERT_TRUE(grass->IsAssignedToCell());
    const Vec2Int pushed = grass->Campcell()->Pos();
    EXPECT_LE(std::abs(pushed.x - 18) + std::abs(pushed.y - 15), 2) << "next to the drop";
    EXPECT_EQ(Shown(grass), Vec2(grass->Campcell()->DisplayPos()));
}

TEST_F(BoardTouchTest, AnObjectFollowsTheFingerUntilItTakesAnotherCell) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Vec2 grab = At(17, 15);
    const auto world = [](Vec2 screen) { return Vec2(CampEngine::ScreenToWorldPoint(screen)); };

    // Within its own cell and past the dead zone, it moves exactly as far as the finger.
    const Vec2 loose = grab + Vec2(9, 0);
    const Vec2 within = grab + Vec2(14, 2);
    Press(grab);
    MoveTo(grab, loose);
    const Vec2 shownLoose = Shown(sapling);
    EXPECT_NE(shownLoose, Home(17, 15));
    MoveTo(loose, within);
    EXPECT_NEAR(glm::distance(Shown(sapling) - shownLoose, world(within) - world(loose)), 0, 0.01f);
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::HOVERINGOBJECT);
    Release(within);
    Play(0.3);
    EXPECT_EQ(Shown(sapling), Home(17, 15)) << "back where it stood";
}

TEST_F(BoardTouchTest, TheOnlyHouseIsNeverPushedAsideHoweverManyCellsItCovers) {
    const Handle<CampObjectBase> house = Put(18, 15, BigHouse);
    ASSERT_EQ(house->Campcells().size(), 4u);
    Put(16, 15, LifeSapling);
    Drag(At(16, 15), At(19, 16));
    Play(0.5);
    EXPECT_EQ(Holds(16, 15), LifeSapling);
    EXPECT_EQ(house->Campcell(), &Cell(18, 15));
    EXPECT_EQ(Shown(house), Home(18, 15));
}

TEST_F(BoardTouchTest, ADropBesideTwoEqualsMergesTheThree) {
    Put(16, 15, LifeSapling);
    Put(16, 16, LifeSapling);
    Put(19, 14, LifeSapling);
    Drag(At(19, 14), At(17, 15));
    Play(2);
    EXPECT_EQ(Holds(17, 15), BlossomingLifeTree);
    EXPECT_EQ(Holds(16, 15), 0);
    EXPECT_EQ(Holds(16, 16), 0);
    EXPECT_EQ(Holds(19, 14), 0);
}

TEST_F(BoardTouchTest, AMergeThatHoldsTheBoardKeepsItHeldPastItsDrop) {
    // As a lesson does that shows what the merge made for a moment before it talks about it.
    const Owner holder;
    int holds = 0;
    EventManager::AddEventListener<QuestEvent>(holder, [&holds](const QuestEvent& event) {
        if (event.questType == QuestType::MERGE && holds++ == 0) CampEngine::SetStateSuspend();
    });
    Put(16, 15, GrassBlades);
    Put(16, 16, GrassBlades);
    Put(19, 14, GrassBlades);
    Drag(At(19, 14), At(17, 15));
    EXPECT_EQ(CampEngine::EngineState(), SUSPEND);

    // Meanwhile another three touched together stay where they are.
    Put(15, 13, GrassBlades);
    Put(15, 14, GrassBlades);
    Put(18, 13, GrassBlades);
    Play(1);
    Drag(At(18, 13), At(16, 13));
    Play(1);
    EXPECT_EQ(Holds(18, 13), GrassBlades);
    EXPECT_EQ(holds, 1);

    CampEngine::SetStateUnsuspended();
    EXPECT_EQ(CampEngine::EngineState(), IDLE);
    Drag(At(18, 13), At(16, 13));
    Play(1);
    EXPECT_EQ(Holds(18, 13), 0);
    EXPECT_EQ(Holds(15, 13), 0);
    EXPECT_NE(Holds(16, 13), 0);
}

// A look of the game's own holds the board. Asked for while the player drags a thing or pans the view, it waits for
// the finger to lift: the drop lands where it was aimed and the pan is not stopped, and then the look plays out whole,
// gives the board back and calls back.
TEST_F(BoardTouchTest, ALookAskedWhileAFingerIsHeldWaitsForItToLift) {
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Vec3 target = CampEngine::CellPositionToWorldPosition(12, 12);
    const Camera& camera = CampEngine::WorldCamera();
    const struct {
        const char* name;
        Vec2 from, to;
        eEngineState whileHeld;
    } cases[] = {
        {"drag", At(17, 15), At(19, 16), HOVERINGOBJECT},
        {"pan", At(19, 13), At(19, 13) + Vec2(-80, 40), NAVIGATE},
    };
    for (const auto& held : cases) {
        SCOPED_TRACE(held.name);
        bool isDone = false;
        Press(held.from);
        MoveTo(held.from, held.to);
        const Vec3 before = camera.Object().Position();
        CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, target.x, target.y, 500,
                                          {&CampEngine::Instance(), [&isDone] { isDone = true; }});
        Play(0.5);
        EXPECT_EQ(CampEngine::EngineState(), held.whileHeld);
        EXPECT_EQ(camera.Object().Position(), before) << "the view stays under the finger";
        Release(held.to);
        EXPECT_FALSE(isDone);
        Play(0.7);
        EXPECT_TRUE(isDone);
        EXPECT_EQ(CampEngine::EngineState(), IDLE);
        EXPECT_FLOAT_EQ(camera.Object().Position().x, target.x);
        EXPECT_FLOAT_EQ(camera.Object().Position().y, target.y);
        CampEngine::SetWorldCameraModuleProperty(1600, 1900, ModuleCameraManager::StartSize);
    }
    ASSERT_TRUE(sapling->IsAssignedToCell());
    EXPECT_EQ(sapling->Campcell()->Pos(), Vec2Int(19, 16)) << "the drop landed";
}

// What waits for the player's taps to pause, taking a resting board for a pause, does not take a look of the game's
// own for one: the look holds the board only while the view moves, and the taps go on across it. A hold of another's,
// as a lesson's, is a pause even while a look is under way; and a look dropped before its end no longer counts.
// A finger put down while the game's look held the board picks nothing, as one just after a look amid taps does.
// Put on open land and still down once the look has ended, it pans the view as it goes on: the drag is not lost
// for having begun a moment early. Put on a thing, the drag meant the thing, and the land does not slide away.
TEST_F(BoardTouchTest, AFingerPutDownDuringALookAndHeldPastItsEndPansTheViewFromOpenLandOnly) {
    const Camera& camera = CampEngine::WorldCamera();
    const Vec3 target = CampEngine::CellPositionToWorldPosition(16, 14);
    const Vec3 home = camera.Object().Position();
    for (const bool isOnAThing : {false, true}) {
        SCOPED_TRACE(isOnAThing ? "on a thing" : "on open land");
        const Handle<CampObjectBase> thing = isOnAThing ? Put(19, 13, Twigs) : nullptr;
        CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, target.x, target.y, 500, {});
        Play(0.2f);
        ASSERT_EQ(CampEngine::EngineState(), SUSPEND);
        const Vec2 from = At(19, 13);
        Press(from);
        Play(0.8f);
        const Vec3 afterLook = camera.Object().Position();
        MoveTo(from, from + Vec2(-80, 40));
        Play(0.1f);
        const Vec3 moved = camera.Object().Position();
        if (isOnAThing) {
            EXPECT_EQ(moved, afterLook) << "the land slid away from under the thing";
        } else {
            // From where the finger was once the look had ended: the land under it follows it, with no jump.
            EXPECT_NEAR(glm::distance(Vec2(moved), Vec2(afterLook)),
                        glm::distance(camera.ScreenToWorld(from), camera.ScreenToWorld(from + Vec2(-80, 40))), 1);
        }
        Release(from + Vec2(-80, 40));
        Play(0.3f);
        EXPECT_EQ(CampEngine::EngineState(), IDLE);
        EXPECT_EQ(CampEngine::SelectedObject(), nullptr);
        if (thing) thing->ClearSelfData();
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(home.x, home.y, camera.OrthographicSize());
        Play(1);
    }
}

TEST_F(BoardTouchTest, ALookAmidTapsIsNoPauseInThemUnlessAnotherHoldRestsTheBoard) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    const Vec3 target = CampEngine::CellPositionToWorldPosition(12, 12);
    int opened = 0;
    const auto tapAndLook = [&] {
        Press(At(19, 13));
        Release(At(19, 13));
        CampEngine::SetCameraFocusOnPoint(0.6f, 0, target.x, target.y, CampEngine::KeepZoom, {});
        Step();
        ASSERT_EQ(CampEngine::EngineState(), SUSPEND);
    };
    const auto afterTapsPause = [&] {
        cameras.AfterTapsPause({&CampEngine::Instance(), [&opened] { ++opened; }}, 0, true);
    };

    tapAndLook();
    afterTapsPause();
    Play(0.3);
    EXPECT_EQ(opened, 0) << "the look alone";
    CampEngine::SetStateSuspend();
    Step();
    EXPECT_EQ(opened, 1) << "a lesson's hold beside the look";
    CampEngine::SetStateUnsuspended();
    Play(1);
    ASSERT_EQ(CampEngine::EngineState(), IDLE);

    // The look's tween goes with its owner before the end, and the board's hold is given back without it.
    tapAndLook();
    Tweens::Kill(CampEngine::Instance());
    Step();
    CampEngine::SetStateUnsuspended();
    ASSERT_EQ(CampEngine::EngineState(), IDLE);
    Play(ModuleCameraManager::StillSeconds + 0.05);
    CampEngine::SetStateSuspend();
    afterTapsPause();
    EXPECT_EQ(opened, 2) << "a lesson's hold after a dropped look";
    CampEngine::SetStateUnsuspended();
}

// Over a board that a lesson holds, what waits for a pause in the taps does not open under a finger that is down: it
// waits for the finger to lift and be still a moment. A finger held on and on keeps it back only so long.
TEST_F(BoardTouchTest, WhatOpensOverAHeldBoardWaitsForTheFingerToLiftAndBeStill) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    int opened = 0;
    const auto afterTapsPause = [&] {
        cameras.AfterTapsPause({&CampEngine::Instance(), [&opened] { ++opened; }}, 0, true);
    };
    CampEngine::SetStateSuspend();

    Press(At(19, 13));
    afterTapsPause();
    Play(0.5);
    EXPECT_EQ(opened, 0) << "under the finger";
    Release(At(19, 13));
    Step();
    EXPECT_EQ(opened, 0) << "as it lifts";
    Play(ModuleCameraManager::StillSeconds + 0.05);
    EXPECT_EQ(opened, 1) << "once it is still";

    Press(At(19, 13));
    afterTapsPause();
    Play(ModuleCameraManager::LongestStillWait - 0.1);
    EXPECT_EQ(opened, 1);
    Play(0.2);
    EXPECT_EQ(opened, 2) << "held on past the longest wait";
    Release(At(19, 13));
    CampEngine::SetStateUnsuspended();
}

// A player popping bubbles looks for the next one between taps, longer than their taps' pause: what waits for that
// pause does not open between two bubbles while one is still up, nor long after the last press on one, and popping
// on and on holds it only so long.
TEST_F(BoardTouchTest, WhatWaitsForAPauseWaitsWhileThePlayerPopsBubblesAndNoLonger) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    const auto bubbleOver = [&floating](int x, int y) {
        auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        return floating.AddObject(eFloatingObjType::BUBBLE, Cell(x, y).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
                                  SFloatingData::Objects{record});
    };
    const auto tap = [this](const Handle<FloatingObj>& bubble) {
        const Vec2 at = CampEngine::WorldCamera().WorldToScreen(Vec2(bubble->Position()));
        Press(at);
        Release(at);
    };
    int opened = 0;
    const auto afterTapsPause = [&] { cameras.AfterTapsPause({&CampEngine::Instance(), [&opened] { ++opened; }}); };
    const double gap = 2.5;
    ASSERT_GT(gap, ModuleCameraManager::LongestTapPause);
    ASSERT_LT(gap, ModuleCameraManager::PoppingGapSeconds);

    std::vector<Handle<FloatingObj>> bubbles;
    for (const Vec2Int cell : {Vec2Int(16, 15), Vec2Int(18, 15), Vec2Int(20, 15), Vec2Int(17, 17), Vec2Int(19, 17)}) {
        bubbles.push_back(bubbleOver(cell.x, cell.y));
        ASSERT_TRUE(bubbles.back());
    }
    tap(bubbles[0]);
    afterTapsPause();
    Play(gap);
    EXPECT_EQ(opened, 0) << "between two bubbles";
    tap(bubbles[1]);
    Play(ModuleCameraManager::PoppingGapSeconds - 0.2);
    EXPECT_EQ(opened, 0) << "while the player may still be looking for the next";
    Play(0.4);
    EXPECT_EQ(opened, 1) << "once the popping has stopped";

    afterTapsPause();
    for (double waited = 0; waited < ModuleCameraManager::LongestPoppingWait + 1 && opened == 1; waited += gap) {
        bubbles.push_back(bubbleOver(18, 16));
        tap(bubbles.back());
        Play(gap);
    }
    EXPECT_EQ(opened, 2) << "popping on and on";

    Play(ModuleCameraManager::PoppingGapSeconds);
    bubbles.push_back(bubbleOver(18, 16));
    tap(bubbles.back());
    for (const auto& bubble : bubbles) {
        if (bubble) floating.RemoveFloatingObject(*bubble);
    }
    ASSERT_FALSE(cameras.IsPoppingBubbles());
    afterTapsPause();
    Play(ModuleCameraManager::LongestTapPause + 0.1);
    EXPECT_EQ(opened, 3) << "the last bubble popped: an ordinary pause";
}

// A HUD that has only its fold-out menu: the rest is not asked for here.
class MenuOnlyHud final : public HudServices {
public:
    Vec2 TopBarScreenPosition(eCurrencyType) const override { return {}; }
    void ThrowDiamond(int) override {}
    void SetUIBlocker(bool) override {}
    void PlayTutorialRelic(int) override {}
    void TryGuideToCloudSaving() override {}
    bool IsMenuOpen() const override { return isMenuOpen; }
    void ShutMenu() override { isMenuOpen = false; }

    bool isMenuOpen = false;
};

// A player who has just opened the menu is using it: what waits for their taps to pause does not open over it, over
// a free board or a held one, until the menu is shut, or they have left it open longer than any pause.
TEST_F(BoardTouchTest, WhatWaitsForAPauseWaitsWhileTheMenuIsOpen) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    MenuOnlyHud hud;
    const ServiceSlot<HudServices>::Binding binding(hud);
    struct Case {
        const char* board;
        bool isHeldBoardAPause;
        double longest;
    };
    for (const Case& each : {Case{"free", false, ModuleCameraManager::LongestTapPauseWait},
                             Case{"held", true, ModuleCameraManager::LongestStillWait}}) {
        SCOPED_TRACE(each.board);
        if (each.isHeldBoardAPause) CampEngine::SetStateSuspend();
        int opened = 0;
        const auto afterTapsPause = [&] {
            cameras.AfterTapsPause({&CampEngine::Instance(), [&opened] { ++opened; }}, 0, each.isHeldBoardAPause);
        };
        hud.isMenuOpen = true;
        afterTapsPause();
        Play(ModuleCameraManager::LongestStillWait - 0.5);
        EXPECT_EQ(opened, 0) << "with the menu open";
        hud.ShutMenu();
        Play(0.1);
        EXPECT_EQ(opened, 1) << "once the menu is shut";

        hud.isMenuOpen = true;
        afterTapsPause();
        Play(each.longest + 0.2);
        EXPECT_EQ(opened, 2) << "the menu left open";
        hud.ShutMenu();
        if (each.isHeldBoardAPause) CampEngine::SetStateUnsuspended();
    }
}

// A press that just misses the next bubble was aimed at it, and the player still pops: it holds back what waits as a
// bubble press does. A press well away from every bubble is an ordinary tap, and holds only for the tap pause.
TEST_F(BoardTouchTest, APressJustBesideABubbleKeepsThePoppingGoingAndOneFarFromThemDoesNot) {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    const double gap = 2.5;
    ASSERT_GT(gap + ModuleCameraManager::LongestTapPause, ModuleCameraManager::PoppingGapSeconds + 0.5);
    struct Case {
        const char* press;
        Vec2 offBubble;  // in bubble widths from its middle
        bool isHeld;
    };
    for (const Case& c :
         {Case{"just beside the bubble", {0.8f, 0}, true}, Case{"far from every bubble", {6, 0}, false}}) {
        auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        const Handle<FloatingObj> popped =
            floating.AddObject(eFloatingObjType::BUBBLE, Cell(17, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
                               SFloatingData::Objects{record});
        const Handle<FloatingObj> next =
            floating.AddObject(eFloatingObjType::BUBBLE, Cell(19, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
                               SFloatingData::Objects{std::make_shared<SCampObjectData>(*record)});
        ASSERT_TRUE(popped && next);
        const Camera& camera = CampEngine::WorldCamera();
        const Vec2 onPopped = camera.WorldToScreen(Vec2(popped->Position()));
        Press(onPopped);
        Release(onPopped);
        int opened = 0;
        cameras.AfterTapsPause({&CampEngine::Instance(), [&opened] { ++opened; }});
        Play(gap);
        const Vec2 missed = camera.WorldToScreen(Vec2(next->Position()) + c.offBubble * next->Extent().Size().x);
        Press(missed);
        Release(missed);
        Play(ModuleCameraManager::PoppingGapSeconds - 0.5);
        EXPECT_EQ(opened, c.isHeld ? 0 : 1) << c.press;
        Play(1);
        EXPECT_EQ(opened, 1) << c.press << ", and the player stopped";
        for (const auto& bubble : floating.GetBubbles()) {
            if (bubble) floating.RemoveFloatingObject(*bubble);
        }
        Play(ModuleCameraManager::PoppingGapSeconds);
    }
}

// A look of the game's that comes while the player pops bubbles finds them aiming at the next bubble: a press just as
// it settles picks nothing of what the look brought under the finger, and one a moment later picks as usual.
TEST_F(BoardTouchTest, APressAsALookEndsThatCameWhileThePlayerPoppedBubblesPicksNothingItBrought) {
    auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
    const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Cell(20, 17).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
        SFloatingData::Objects{record});
    ASSERT_TRUE(bubble);
    ASSERT_TRUE(CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Cell(20, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
        SFloatingData::Objects{std::make_shared<SCampObjectData>(*record)}));
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Vec2 onBubble = CampEngine::WorldCamera().WorldToScreen(Vec2(bubble->Position()));
    Press(onBubble);
    Release(onBubble);
    Play(ModuleCameraManager::TapRhythmSeconds + 0.2);
    ASSERT_TRUE(CampEngine::Mod_CameraMgr().IsPoppingBubbles());

    const Vec3 shown = CampEngine::CellPositionToWorldPosition(17, 15);
    bool isDone = false;
    CampEngine::SetCameraFocusOnPoint(0.3f, 0, shown.x, shown.y, CampEngine::KeepZoom,
                                      {&CampEngine::Instance(), [&isDone] { isDone = true; }});
    while (!isDone) Step();
    Press(At(17, 15));
    Release(At(17, 15));
    EXPECT_FALSE(CampEngine::SelectedObject()) << "aimed at the next bubble";

    Play(1);
    Press(At(17, 15));
    Release(At(17, 15));
    EXPECT_EQ(CampEngine::SelectedObject(), sapling);
}

// The game shows a place for a moment and gives the player their view back, as after a lesson's last look. Nothing
// waits on the way back: a press at any frame of it, or just after, lands on what the finger is on in the view as
// drawn, and the view stops there.
TEST_F(BoardTouchTest, APressAsTheGameGivesTheViewBackLandsWhereTheFingerIsAndStopsTheView) {
    // The first lesson would take the board as its island comes up.
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMISSION1", "1");
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const Vec2 home(CampEngine::WorldCamera().Object().Position());
    const Vec3 shown = CampEngine::CellPositionToWorldPosition(16, 15);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    const Camera& camera = CampEngine::WorldCamera();
    constexpr float Back = 0.3f;
    const int moveFrames = static_cast<int>(Back / FrameSeconds) + 1;
    for (int frame = 0; frame <= moveFrames + 4; ++frame) {
        SCOPED_TRACE(fmt::format("pressed {} frames into the way back", frame));
        bool isShown = false;
        CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, shown.x, shown.y, 500,
                                          {&CampEngine::Instance(), [&isShown] { isShown = true; }});
        while (!isShown) Step();
        cameras.GiveBackView(Back, home, ModuleCameraManager::StartSize);
        Step(frame);
        ASSERT_EQ(CampEngine::EngineState(), IDLE) << "the way back held the board";
        const Vec2 pressedAt(camera.Object().Position());
        const float sizeAt = camera.OrthographicSize();
        Press(At(17, 15));
        Release(At(17, 15));
        Play(0.5);
        EXPECT_EQ(CampEngine::SelectedObject(), sapling) << "the press did not land on what it was on";
        EXPECT_EQ(Vec2(camera.Object().Position()), pressedAt) << "the view went on moving under the finger";
        EXPECT_EQ(camera.OrthographicSize(), sizeAt);
        EXPECT_FALSE(cameras.IsGivingBackView());
        CampEngine::DeselectCurrentObject();
        // Long enough that the next press is no second tap on the sapling.
        Play(1);
    }
    // Untouched, the view comes all the way back.
    CampEngine::SetWorldCameraModuleProperty(shown.x, shown.y, 500);
    cameras.GiveBackView(Back, home, ModuleCameraManager::StartSize);
    Play(0.5);
    EXPECT_EQ(Vec2(camera.Object().Position()), home);
    EXPECT_EQ(camera.OrthographicSize(), ModuleCameraManager::StartSize);
    EXPECT_FALSE(cameras.IsGivingBackView());
}

TEST_F(BoardTouchTest, EachCampStartsItsViewWithinItsLimits) {
    const Camera& camera = CampEngine::WorldCamera();
    const TouchCameraController& controller = CampEngine::Mod_CameraMgr().TouchController();
    CampEngine::Instance().Release();
    Global::DataMgr().SetIsFirstPlayUser(true);
    CampEngine::Instance().Init(eCampType::MAIN);
    EXPECT_EQ(Vec2(camera.Object().Position()), Vec2(1600, 1900));
    EXPECT_EQ(camera.OrthographicSize(), ModuleCameraManager::FirstUserSize);
    EXPECT_EQ(controller.LowerLeft(), Vec2(-2600, -500));
    EXPECT_EQ(controller.UpperRight(), Vec2(5200, 4800));
    EXPECT_EQ(controller.LargestSize(), 1500);
    EXPECT_EQ(CampEngine::Mod_CameraMgr().GetClampToCampBoundary({9000, -9000, 7}), Vec3(5200, -500, 7));
}

TEST_F(BoardTouchTest, AFlungBubbleKeepsItsRecordAndTheFirstLessonsSendItBack) {
    auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
    const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Cell(18, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
        SFloatingData::Objects{record});
    ASSERT_TRUE(bubble);
    const auto saved = bubble->Data();

    Drag(At(18, 15), At(20, 17));
    Play(1);

    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->Data(), saved);
    ASSERT_EQ(Global::DataMgr().FloatingData()->Datas.size(), 1u);
    EXPECT_EQ(saved->ObjectDatas.front(), record);
    const Vec3 back = CampEngine::Mod_CameraMgr().GetClampToCampBoundary(Cell(15, 14).DisplayPos());
    EXPECT_NEAR(bubble->Position().x, back.x, 1);
    EXPECT_NEAR(bubble->Position().y, back.y, 1);
    EXPECT_FLOAT_EQ(saved->Pos.x, bubble->Position().x);
    EXPECT_FLOAT_EQ(saved->Pos.y, bubble->Position().y);
}

// Past the first lessons, a bubble that the player drags and lets go, still or with a fling, rests where the player
// put it, which the HUD's parts over it go by; the first lessons' throw back, and any throw of the game's, forget it.
TEST_F(BoardTouchTest, ABubbleThePlayerLetsGoIsKnownAsPutThereUntilTheGameThrowsIt) {
    auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
    const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Cell(18, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
        SFloatingData::Objects{record});
    ASSERT_TRUE(bubble);
    const Vec2 from = CampEngine::WorldCamera().WorldToScreen(Vec2(bubble->Position()));
    Drag(from, from + Vec2(80, 40));
    Play(1);
    EXPECT_FALSE(bubble->IsPutWhereItLies()) << "the first lessons sent it back";

    Global::DataMgr().CurUserData()->SetMissionlevel(2);
    const Vec2 at = CampEngine::WorldCamera().WorldToScreen(Vec2(bubble->Position()));
    Drag(at, at + Vec2(80, 40));
    Play(1);
    EXPECT_TRUE(bubble->IsPutWhereItLies());
    bubble->Throw(bubble->Position() + Vec3(100, 0, 0), 0.4f);
    EXPECT_FALSE(bubble->IsPutWhereItLies());
}

// A finger anywhere on a bubble's glass means the bubble: it pops, even with an object selected, which a tap on the
// land beside would have moved there.
class BubbleRimTouchTest : public BoardTouchTest, public testing::WithParamInterface<Vec2> {};

TEST_P(BubbleRimTouchTest, ATapOnABubblesGlassPopsItAndMovesNoSelectedObject) {
    const Vec2 direction = glm::normalize(GetParam());
    const Handle<CampObjectBase> sapling = Put(17, 15, LifeSapling);
    const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
    const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::BUBBLE, Cell(19, 15).DisplayPos() + Vec3(CampEngine::CellMiddle, 0),
        SFloatingData::Objects{record});
    ASSERT_TRUE(bubble);
    Play(0.1);
    Press(At(17, 15));
    Release(At(17, 15));
    ASSERT_EQ(CampEngine::SelectedObject(), sapling);

    const auto renderers = bubble->Object().GetComponentsInChildren<SpriteRenderer>();
    const auto glass = std::ranges::find_if(renderers, [](const auto& r) { return r->Object().Name() == "glass"; });
    ASSERT_NE(glass, renderers.end());
    // The glass's rim, out from its middle, and a little back in.
    const Vec2 middle((*glass)->Object().Position());
    float reach = 0;
    for (float out = 1; out < 300; ++out) {
        if (ShowsAt(**glass, middle + direction * out)) reach = out;
    }
    ASSERT_GT(reach, 40);
    const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(middle + direction * (reach - 4));
    Press(finger);
    Release(finger);
    Play(1);

    EXPECT_TRUE(Global::DataMgr().FloatingData()->Datas.empty());
    EXPECT_EQ(Holds(17, 15), LifeSapling);
    EXPECT_FALSE(CampEngine::SelectedObject());
}

std::string RimName(const testing::TestParamInfo<Vec2>& info) {
    constexpr std::array<const char*, 6> names{"Below", "BelowLeft", "BelowRight", "Left", "Right", "Above"};
    return names.at(info.index);
}

INSTANTIATE_TEST_SUITE_P(Board, BubbleRimTouchTest,
                         testing::Values(Vec2(0, -1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)),
                         RimName);

// A small thing that lies only under the rim of a bubble's glass takes a finger on its picture there; a thing whose
// picture reaches well in under the glass, as a tree's crown, is seen through it, and the bubble keeps the finger.
// A Life Spark shows through a bubble's glass as if it lay in front: a finger on its picture, nearer its middle than
// the glass's, takes it, and one on the glass's middle beside it pops the bubble. A tree's crown seen well within the
// glass is the bubble's.
TEST_F(BoardTouchTest, AFingerOnAThingAtABubblesRimOrOnASparkUnderItTakesTheThingSaveACrownWellUnderTheGlass) {
    constexpr int LifeSpark = 1200101;
    const struct {
        const char* where;
        int thing;
        float fromGlassMiddle;
        float fingerToGlass;
        eEngineState taken;
    } cases[] = {{"a spark within the glass, off its middle", LifeSpark, 40, 0, HOVERINGOBJECT},
                 {"the glass's middle beside a spark", LifeSpark, 45, 45, HOVERING_FLOATING_OBJ},
                 {"a spark at the rim", LifeSpark, 72, 0, HOVERINGOBJECT},
                 {"a crown under the glass, at its rim", BlossomingLifeTree, 68, 0, HOVERING_FLOATING_OBJ}};
    for (const auto& [where, thing, fromGlassMiddle, fingerToGlass, taken] : cases) {
        SCOPED_TRACE(where);
        const Handle<CampObjectBase> under = Put(17, 15, thing);
        ASSERT_TRUE(under);
        const std::vector<Handle<SpriteRenderer>> art = under->NewSkin()->TryGetAllSpriteRenderers();
        const Rect box = under->NewSkin()->Object().GetComponent<Collider>()->Bounds();
        std::optional<Vec2> onThing =
            FirstPointWhere(Rect::Around(box.Centre(), Vec2(12)), 2, [&](Vec2 point) { return Shows(art, point); });
        ASSERT_TRUE(onThing) << "the picture does not show at the middle of its box";
        // A spark is aimed at in the middle of its picture.
        const std::optional<Rect> drawn = art.front()->Bounds();
        if (thing == LifeSpark && drawn && Shows(art, drawn->Centre())) onThing = drawn->Centre();
        const Vec3 glassMiddle(*onThing + Vec2(fromGlassMiddle, 0), 0);
        const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        const Handle<FloatingObj> bubble = CampEngine::Mod_FloatingObjectMgr().AddObject(
            eFloatingObjType::BUBBLE, glassMiddle, SFloatingData::Objects{record});
        ASSERT_TRUE(bubble);
        Play(0.1);
        // Where it rests is the landing's choice; here it is put just so.
        bubble->StopThrows();
        bubble->SetPosition(Vec3(Vec2(glassMiddle), bubble->Position().z));
        Step();
        const Vec2 aimedAt = *onThing + Vec2(fingerToGlass, 0);
        ASSERT_EQ(Shows(art, aimedAt), fingerToGlass == 0);
        const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(aimedAt);
        Press(finger);
        EXPECT_EQ(CampEngine::EngineState(), taken);
        Release(finger);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        CampEngine::DeselectCurrentFloatingObject();
        if (bubble) CampEngine::Mod_FloatingObjectMgr().RemoveFloatingObject(*bubble);
        if (under) under->ClearSelfData();
        Step();
    }
}

// A Life Spark that a creature puts down drops from over its head onto its cell. A finger on where the player saw it
// come down, a moment later, still takes it, also where that lies in the touch box of a tree behind but off its
// picture; a finger on the tree's own picture there means the tree. Once the spark has long lain on its cell, a
// finger where it came down is on open land.
TEST_F(BoardTouchTest, AFingerOnWhereASparkCameDownAMomentAgoTakesItAndLaterPans) {
    constexpr int LifeSpark = 1200101;
    constexpr Vec2 OverTheHead{0, 90};
    enum class Behind { Nothing, TreesBox, TreesPicture };
    const struct {
        const char* when;
        float after;
        Behind behind;
        eEngineState taken;
    } cases[] = {{"a moment after", 0.3f, Behind::Nothing, HOVERINGOBJECT},
                 {"a moment after, in a tree's box", 0.3f, Behind::TreesBox, HOVERINGOBJECT},
                 {"a moment after, on a tree's picture", 0.3f, Behind::TreesPicture, HOVERINGOBJECT},
                 {"long after", 0.8f, Behind::Nothing, NAVIGATE}};
    for (const auto& [when, after, behind, taken] : cases) {
        SCOPED_TRACE(when);
        const Handle<CampObjectBase> spark = Put(17, 15, LifeSpark);
        ASSERT_TRUE(spark);
        const std::vector<Handle<SpriteRenderer>> sparkArt = spark->NewSkin()->TryGetAllSpriteRenderers();
        const Rect sparkBox = spark->NewSkin()->Object().GetComponent<Collider>()->Bounds();
        const std::optional<Vec2> onSpark = FirstPointWhere(Rect::Around(sparkBox.Centre(), Vec2(12)), 2,
                                                            [&](Vec2 point) { return Shows(sparkArt, point); });
        ASSERT_TRUE(onSpark);
        Vec2 seen = *onSpark + OverTheHead;
        Handle<CampObjectBase> tree;
        if (behind != Behind::Nothing) {
            tree = Put(17, 16, LifeSapling);
            ASSERT_TRUE(tree);
            // Past the tree's own coming in, so that its picture stands as it will under the finger.
            Play(1);
            const std::vector<Handle<SpriteRenderer>> treeArt = tree->NewSkin()->TryGetAllSpriteRenderers();
            const Handle<Collider> treeBox = tree->NewSkin()->Object().GetComponent<Collider>();
            const std::optional<Vec2> inTheBox = FirstPointWhere(treeBox->Bounds(), 2, [&](Vec2 point) {
                const Rect around = Rect::Around(point, Vec2(6));
                const bool isOnTree = FirstPointWhere(around, 2, [&](Vec2 near) { return Shows(treeArt, near); }) &&
                                      Shows(treeArt, point);
                const bool isOffTree = !FirstPointWhere(around, 2, [&](Vec2 near) { return Shows(treeArt, near); });
                return treeBox->Contains(around.min) && treeBox->Contains(around.max) && !sparkBox.Contains(point) &&
                       (behind == Behind::TreesPicture ? isOnTree : isOffTree);
            });
            ASSERT_TRUE(inTheBox);
            seen = *inTheBox;
        }
        const Vec3 home = spark->Object().LocalPosition();
        spark->Object().SetLocalPosition(home + Vec3(seen - *onSpark, 0));
        spark->SetMoveTo(home);
        Play(after);
        const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(seen);
        Press(finger);
        EXPECT_EQ(CampEngine::EngineState(), taken);
        if (taken == HOVERINGOBJECT) {
            EXPECT_EQ(CampEngine::HoveringObject(), behind == Behind::TreesPicture ? tree : spark);
        }
        Release(finger);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        if (spark) spark->ClearSelfData();
        if (tree) tree->ClearSelfData();
        Step();
    }
}

TEST_F(BoardTouchTest, ATreesCrownAnswersOverTheCellBehindWhereverItShows) {
    // The tree stands on the patch's back row, drawn tall, so that its crown reaches over (17, 18) behind it.
    const Handle<CampObjectBase> tree = Put(17, 17, BlossomingLifeTree);
    tree->NewSkin()->Object().SetLocalScale(Vec3(3, 3, 1));
    MainCampCells::Open(17, 18);
    const Handle<CampObjectBase> behind = Put(17, 18, GrassBlades);
    Step();
    const std::vector<Handle<SpriteRenderer>> treeArt = tree->NewSkin()->TryGetAllSpriteRenderers();
    const Handle<Collider> treeBox = tree->NewSkin()->Object().GetComponent<Collider>();
    // A point of the tree's box over the cell behind, where its picture shows or does not.
    const auto overCellBehind = [&](bool isOnPicture) -> std::optional<Vec2> {
        const std::optional<Vec2> point = FirstPointWhere(treeBox->Bounds(), 4, [&](Vec2 at) {
            return treeBox->Contains(at) && Shows(treeArt, at) == isOnPicture &&
                   CampEngine::WorldPositionToCellPosition(Vec3(at, 0)) == Vec2Int(17, 18);
        });
        if (!point) return std::nullopt;
        return CampEngine::WorldCamera().WorldToScreen(*point);
    };
    const std::optional<Vec2> crown = overCellBehind(true);
    const std::optional<Vec2> beside = overCellBehind(false);
    ASSERT_TRUE(crown && beside) << "the tree does not reach over the cell behind it";

    // The crown drawn over the grass: the finger there means the tree, for the tap that selects it as for the next.
    for (int tap = 0; tap < 2; ++tap) {
        Press(*crown);
        Release(*crown);
        EXPECT_EQ(CampEngine::SelectedObject(), tap == 0 ? tree : nullptr);
    }

    // Beside the crown, where only the tree's touch box lies over the grass's cell, the grass shows and is meant.
    Press(*beside);
    Release(*beside);
    EXPECT_EQ(CampEngine::SelectedObject(), behind);
    CampEngine::DeselectCurrentObject();

    // The same cell under a locked area's clouds, or a mission's: what stands there is out of sight and out of reach,
    // and the tree's box takes the finger.
    const std::pair<const char*, std::function<void(CampCellData&)>> covers[] = {
        {"area clouds", [](CampCellData& record) { record.SetDisabled(true); }},
        {"mission cloud", [](CampCellData& record) { record.SetCloudUnlockSequence(1); }},
    };
    for (const auto& [name, cover] : covers) {
        SCOPED_TRACE(name);
        CampCellData& record = *Cell(17, 18).Celldata();
        record.SetDisabled(false);
        record.SetCloudUnlockSequence(0);
        cover(record);
        Cell(17, 18).ApplyData();
        Step();
        Press(*beside);
        Release(*beside);
        EXPECT_EQ(CampEngine::SelectedObject(), tree);
        CampEngine::DeselectCurrentObject();
    }
}

// Where a creature's body and a tree's picture are both under the finger, what is drawn in front answers, and a
// creature's depth is where its feet are, as a thing's is where its cell is: one that stands behind the tree is hidden
// there by its trunk and crown, so a tap or a double tap there means the tree; one that stands on the cell in front
// of the tree is drawn over its trunk, and the tap takes the creature.
TEST_F(BoardTouchTest, AFingerOnATreeAndACreatureTakesTheOneDrawnInFront) {
    constexpr int LittleEmberkit = 2500202;
    const Handle<CampObjectBase> tree = Put(17, 17, BlossomingLifeTree);
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(tree && creature);
    const Vec2 trunk = Vec2(Cell(17, 17).DisplayPos()) + CampEngine::CellMiddle;
    const Handle<Collider> treeBox = tree->NewSkin()->Object().GetComponent<Collider>();
    const struct {
        const char* where;
        Vec2 feet;
        Vec2 touched;
        bool isCreatureInFront;
    } stands[] = {
        {"behind, on the trunk", trunk + Vec2(0, 60), trunk + Vec2(0, 70), false},
        {"behind, under the crown", trunk + Vec2(0, 60), trunk + Vec2(0, 140), false},
        {"in front, over the trunk", trunk - Vec2(0, 70), trunk + Vec2(0, 10), true},
    };
    for (const auto& [where, feet, touched, isCreatureInFront] : stands) {
        SCOPED_TRACE(where);
        creature->SetPosition(Vec3(feet, 0));
        Step();
        EXPECT_EQ(creature->Object().Position().z < treeBox->Object().Position().z, isCreatureInFront)
            << "drawn on the wrong side of the tree";
        int kinds = 0;
        for (const Handle<Collider>& hit : Collider::PickAll(touched)) {
            kinds |= hit->Tag() == "Creature" ? 1 : hit->Tag() == "CampObject" ? 2 : 0;
        }
        ASSERT_EQ(kinds, 3) << "the finger is not over both";
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(touched);
        Press(screen);
        EXPECT_EQ(CampEngine::EngineState(), isCreatureInFront ? HOVERINGCREATURE : HOVERINGOBJECT);
        Release(screen);
        EXPECT_EQ(CampEngine::SelectedObject() == tree, !isCreatureInFront);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        CampEngine::DeselectCurrentCreature();
    }
}

// Creatures wander: one may walk in front of a thing between the two taps of its double tap. The second tap is still
// the thing's; once the moment for it has passed, a creature drawn in front takes a tap there again.
TEST_F(BoardTouchTest, ACreatureThatWalksInFrontOfAThingBetweenTheTwoTapsOfADoubleTapLeavesTheSecondTapToTheThing) {
    const auto [tree, creature, trunk, screen] = PutTreeAndCreatureBeside();
    ASSERT_TRUE(tree && creature);
    Step();
    Press(screen);
    Release(screen);
    ASSERT_EQ(CampEngine::SelectedObject(), tree);

    creature->SetPosition(Vec3(trunk - Vec2(0, 70), 0));
    Step();
    Press(screen);
    EXPECT_EQ(CampEngine::EngineState(), HOVERINGOBJECT);
    Release(screen);
    EXPECT_FALSE(CampEngine::Mod_CreatureMgr().CurrentCreature());

    Play(0.6f);
    CampEngine::DeselectCurrentObject();
    creature->SetPosition(Vec3(trunk - Vec2(0, 70), 0));
    Step();
    Press(screen);
    EXPECT_EQ(CampEngine::EngineState(), HOVERINGCREATURE);
    Release(screen);
}

// A lesson's hand that asks for a double tap on a tree points at the tree: a creature resting in front of it does not
// take the taps, which select the tree and send a creature to it. Without the hand, the creature drawn in front does.
TEST_F(BoardTouchTest, ACreatureInFrontOfATreeThatALessonsHandAsksToDoubleTapLeavesTheTapsToTheTree) {
    const auto [tree, creature, trunk, screen] = PutTreeAndCreatureBeside();
    ASSERT_TRUE(tree && creature);
    Play(0.6f);
    creature->SetPosition(Vec3(trunk - Vec2(0, 70), 0));
    Step();
    Press(screen);
    EXPECT_EQ(CampEngine::EngineState(), HOVERINGCREATURE);
    Release(screen);
    CampEngine::DeselectCurrentCreature();
    Play(0.6f);

    ASSERT_TRUE(tree->ShowDoubleTabGuideGuid(1));
    creature->SetPosition(Vec3(trunk - Vec2(0, 70), 0));
    Step();
    for (int tap = 0; tap < 2; ++tap) {
        creature->SetPosition(Vec3(trunk - Vec2(0, 70), 0));
        Press(screen);
        EXPECT_EQ(CampEngine::EngineState(), HOVERINGOBJECT) << "tap " << tap;
        Release(screen);
        EXPECT_FALSE(CampEngine::Mod_CreatureMgr().CurrentCreature()) << "tap " << tap;
        Play(0.1f);
    }
    EXPECT_FALSE(tree->IsDoubleTabGuideShown()) << "the double tap the hand asked for was made";
}

// A creature that set to work on a tree of its own accord fills it: a double tap there sends nobody, so it is not the
// double tap a lesson's hand counts, and the hand stays for one that does.
TEST_F(BoardTouchTest, ADoubleTapOnATreeACreatureWorksUnaskedLeavesTheHandsCount) {
    const auto [tree, creature, trunk, screen] = PutTreeAndCreatureBeside();
    ASSERT_TRUE(tree && creature);
    Play(0.6f);
    ASSERT_TRUE(tree->ShowDoubleTabGuideGuid(1));
    creature->ActivateFSM(RoruzeBase::STATE::INIT_HATCH);
    for (int frame = 0; frame < 300 && creature->CurrentStateID() != RoruzeBase::STATE::IDLE; ++frame) Step();
    ASSERT_TRUE(creature->OrderAutoHarvest());
    for (int step = 0; step < 100 && creature->CurrentStateID() != RoruzeBase::STATE::A_HARVEST_ING; ++step) Play(0.1f);
    ASSERT_EQ(creature->CurrentStateID(), RoruzeBase::STATE::A_HARVEST_ING);
    ASSERT_FALSE(tree->IsHarvestable()) << "the creature fills the tree";
    for (int tap = 0; tap < 2; ++tap) {
        Press(screen);
        Release(screen);
        Play(0.1f);
    }
    EXPECT_TRUE(tree->IsDoubleTabGuideShown());
    EXPECT_EQ(creature->CurrentStateID(), RoruzeBase::STATE::A_HARVEST_ING);
}

// A touch box is a rectangle around a picture: where a tree's box holds only the sky beside its trunk, a creature seen
// there is what the finger means, and where a creature's box holds only the trunk behind it, the tree is. Where
// neither picture shows, the one drawn in front is meant, as by the boxes alone.
TEST_F(BoardTouchTest, AFingerWhereOnlyATouchBoxLiesTakesThePictureThatShowsThere) {
    constexpr int LittleEmberkit = 2500202;
    const Handle<CampObjectBase> tree = Put(17, 17, BlossomingLifeTree);
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(tree && creature);
    const Vec2 trunk = Vec2(Cell(17, 17).DisplayPos()) + CampEngine::CellMiddle;
    const auto hitKinds = [](Vec2 point) {
        int kinds = 0;
        for (const Handle<Collider>& hit : Collider::PickAll(point)) {
            kinds |= hit->Tag() == "Creature" ? 1 : hit->Tag() == "CampObject" ? 2 : 0;
        }
        return kinds;
    };
    const struct {
        const char* where;
        Vec2 feet;
        bool isOnCreaturesPicture;
        bool isOnTreesPicture;
        eEngineState meant;
    } stands[] = {
        {"behind the tree, its body beside the trunk", trunk + Vec2(50, 40), true, false, HOVERINGCREATURE},
        {"in front of the tree, the finger on the trunk beside it", trunk + Vec2(45, -50), false, true, HOVERINGOBJECT},
        {"behind the tree, the finger on neither picture", trunk + Vec2(50, 40), false, false, HOVERINGOBJECT},
    };
    for (const auto& [where, feet, isOnCreaturesPicture, isOnTreesPicture, meant] : stands) {
        SCOPED_TRACE(where);
        creature->SetPosition(Vec3(feet, 0));
        Step();
        // A point under both boxes where the pictures show as the case has them.
        const std::vector<Handle<SpriteRenderer>> treeArt = tree->NewSkin()->TryGetAllSpriteRenderers();
        const std::vector<Handle<SpriteRenderer>> creatureArt = creature->Skin()->TryGetAllSpriteRenderers();
        const Rect around{{trunk.x - 150, feet.y - 40}, {trunk.x + 150, feet.y + 200}};
        const std::optional<Vec2> touched = FirstPointWhere(around, 4, [&](Vec2 point) {
            return hitKinds(point) == 3 && Shows(creatureArt, point) == isOnCreaturesPicture &&
                   Shows(treeArt, point) == isOnTreesPicture;
        });
        ASSERT_TRUE(touched) << "no such point under both boxes";
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*touched);
        Press(screen);
        EXPECT_EQ(CampEngine::EngineState(), meant);
        Release(screen);
        EXPECT_EQ(CampEngine::SelectedObject() == tree, meant == HOVERINGOBJECT);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        CampEngine::DeselectCurrentCreature();
    }
}

// A small thing, such as a Life Spark, shows on its cell inside the touch box of a creature standing beside it. A
// finger on that cell, off the creature's body, means the thing, even where it misses the thing's own small box.
TEST_F(BoardTouchTest, AFingerOnASmallThingsCellBesideACreatureTakesTheThing) {
    constexpr int LifeSpark = 1200101;
    constexpr int LittleEmberkit = 2500202;
    const Handle<CampObjectBase> spark = Put(17, 15, LifeSpark);
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(spark && creature);
    const std::vector<Handle<SpriteRenderer>> creatureArt = creature->Skin()->TryGetAllSpriteRenderers();
    const Handle<Collider> sparkBox = spark->NewSkin()->Object().GetComponent<Collider>();
    // Just past the edge of the spark's cell, on the neighbour's.
    const auto nearEdgeOf = [](int x, int y) {
        const Vec2 own = Vec2(Cell(17, 15).DisplayPos());
        return glm::mix(own, Vec2(Cell(x, y).DisplayPos()), 0.6f) + CampEngine::CellMiddle;
    };
    const struct {
        const char* where;
        Vec2 feet;
    } stands[] = {
        {"behind it", nearEdgeOf(17, 16)},
        {"beside it", nearEdgeOf(18, 15)},
        {"in front of it", nearEdgeOf(17, 14)},
    };
    for (const auto& [where, feet] : stands) {
        SCOPED_TRACE(where);
        creature->SetPosition(Vec3(feet, 0));
        Step();
        const Handle<Collider> creatureBox = creature->Skin()->Object().GetComponent<Collider>();
        ASSERT_TRUE(creatureBox);
        // A point of the spark's cell under the creature's box, off its body and off the spark's box.
        const std::optional<Vec2> touched = FirstPointWhere(creatureBox->Bounds(), 3, [&](Vec2 point) {
            return creatureBox->Contains(point) && !Shows(creatureArt, point) && !sparkBox->Contains(point) &&
                   CampEngine::WorldPositionToCellPosition(Vec3(point, 0)) == Vec2Int(17, 15);
        });
        ASSERT_TRUE(touched) << "the creature's box does not reach over the spark's cell";
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*touched);
        Press(screen);
        EXPECT_EQ(CampEngine::EngineState(), HOVERINGOBJECT);
        Release(screen);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        CampEngine::DeselectCurrentCreature();
    }
}

// A creature thrown somewhere, as a drag lets it go, stands at the depth of one that walked there.
TEST_F(BoardTouchTest, AThrownCreatureStandsAtTheDepthOfOneThatWalkedThere) {
    constexpr int LittleEmberkit = 2500202;
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(creature);
    const Vec2 feet = Vec2(Cell(17, 16).DisplayPos()) + CampEngine::CellMiddle;
    creature->SetPosition(Vec3(feet, 0));
    Step();
    const float walked = creature->Object().Position().z;
    creature->SetPosition(Vec3(feet + Vec2(150, 0), 0));
    creature->Throw(Vec3(feet, 0), 0.2f);
    Play(0.5f);
    EXPECT_EQ(Vec2(creature->Object().Position()), feet);
    EXPECT_FLOAT_EQ(creature->Object().Position().z, walked);
}

}  // namespace

// A creature may stand on a tall thing's cell, in front of its trunk. A finger on its body where the thing does not
// show means the creature; on the thing's picture, or on neither, the thing that it stands on is meant, as with what
// it has just put down.
TEST_F(BoardTouchTest, ACreatureStandingOnATreesCellAnswersAFingerOnItsBodyBesideTheTrunk) {
    constexpr int LittleEmberkit = 2500202;
    const Handle<CampObjectBase> tree = Put(17, 17, BlossomingLifeTree);
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(LittleEmberkit);
    ASSERT_TRUE(tree && creature);
    const Vec2 feet = Vec2(Cell(17, 17).DisplayPos()) + CampEngine::CellMiddle + Vec2(10, -8);
    creature->SetPosition(Vec3(feet, 0));
    Step();
    ASSERT_EQ(CampEngine::WorldPositionToCellPosition(creature->GetPosition()), Vec2Int(17, 17));
    const struct {
        const char* where;
        bool isOnCreaturesPicture;
        bool isOnTreesPicture;
        eEngineState meant;
    } fingers[] = {
        {"on its body beside the trunk", true, false, HOVERINGCREATURE},
        {"on its body over the trunk", true, true, HOVERINGOBJECT},
        {"on neither picture", false, false, HOVERINGOBJECT},
    };
    for (const auto& [where, isOnCreaturesPicture, isOnTreesPicture, meant] : fingers) {
        SCOPED_TRACE(where);
        const std::vector<Handle<SpriteRenderer>> treeArt = tree->NewSkin()->TryGetAllSpriteRenderers();
        const std::vector<Handle<SpriteRenderer>> creatureArt = creature->Skin()->TryGetAllSpriteRenderers();
        const Rect box = creature->Skin()->Object().GetComponent<Collider>()->Bounds();
        // A point of the tree's cell under the creature's box where the pictures show as the case has them.
        const std::optional<Vec2> touched = FirstPointWhere(box, 3, [&](Vec2 point) {
            return CampEngine::WorldPositionToCellPosition(Vec3(point, 0)) == Vec2Int(17, 17) &&
                   Shows(creatureArt, point) == isOnCreaturesPicture && Shows(treeArt, point) == isOnTreesPicture;
        });
        ASSERT_TRUE(touched) << "no such point on the tree's cell";
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*touched);
        Press(screen);
        EXPECT_EQ(CampEngine::EngineState(), meant);
        Release(screen);
        Play(0.6f);
        CampEngine::DeselectCurrentObject();
        CampEngine::DeselectCurrentCreature();
        creature->SetPosition(Vec3(feet, 0));
        Step();
    }
}
