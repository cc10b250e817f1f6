#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/EdgeArrows.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CellItem.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/language/LocalizationManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "support/PlayTest.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

constexpr int LifeSpark = 1200101;

Handle<CampObjectBase> On(int x, int y) {
    return CampEngine::GetCampCellOnCoordinate({x, y})->Campobject();
}

class ArrowMarksTest : public PlayTest {
protected:
    /// A spark in view wearing its arrow, and where its name stands while nothing rises behind it.
    struct NamedSpark {
        Handle<CampObjectBase> spark;
        Handle<SceneObject> word;
        Rect alone;
    };

    void PutNamedSpark(NamedSpark& named) {
        Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nlook-at-cell 17 16 700", LifeSpark));
        named.spark = On(17, 16);
        ASSERT_TRUE(named.spark);
        named.spark->HideArrowGuide();
        named.spark->ShowArrowGuid();
        Drive("wait 1");
        named.word = named.spark->Pivot().FindDescendant("arrowWord");
        ASSERT_TRUE(named.word);
        named.alone = Widget::Of(*named.word).WorldRect();
    }

    /// The name has stepped off what it covered, by no more than half its width, and still stands over its arrow.
    static void ExpectSteppedOff(const NamedSpark& named, const Rect& covered, std::string_view what) {
        const Rect name = Widget::Of(*named.word).WorldRect();
        const Vec2 common = name.Intersection(covered).Size();
        EXPECT_TRUE(common.x <= 0 || common.y <= 0)
            << "the name covers " << what << " by " << common.x << " x " << common.y;
        EXPECT_NEAR(name.Centre().x, named.alone.Centre().x, named.alone.Size().x / 2 + 1);
        EXPECT_NEAR(name.Centre().y, named.alone.Centre().y, 1);
    }
};

// Two sparks side by side both wear an arrow, their names' pills across each other. Each name stays over its own
// arrow, at its height and within a quarter of its width: one that gave way to the other stood far from the thing that
// it names. The two share the room between them, so that neither covers the other.
TEST_F(ArrowMarksTest, AnArrowsNameStaysOverItsArrowBesideAnotherArrow) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 15 {0}\nput 18 15 {0}\nlook-at-cell 18 15 900",
                      LifeSpark));
    const auto nameOf = [](const CampObjectBase& spark) {
        const Handle<SceneObject> word = spark.Pivot().FindDescendant("arrowWord");
        EXPECT_TRUE(word && spark.ShownGuidePosition());
        return word ? Widget::Of(*word).WorldRect() : Rect{};
    };
    const auto nameFromMark = [&](const CampObjectBase& spark) {
        return nameOf(spark).Centre() - Vec2(spark.ShownGuidePosition().value_or(Vec3(0)));
    };
    const std::vector<Handle<CampObjectBase>> sparks{On(17, 15), On(18, 15)};
    ASSERT_TRUE(sparks[0] && sparks[1]);
    // Where the name stands over a lone arrow.
    sparks[0]->ShowArrowGuid();
    Drive("wait 1");
    const Vec2 alone = nameFromMark(*sparks[0]);
    sparks[1]->ShowArrowGuid();
    Drive("wait 1");
    for (const Handle<CampObjectBase>& spark : sparks) {
        const Vec2 name = nameFromMark(*spark);
        EXPECT_NEAR(name.x, alone.x, nameOf(*spark).Size().x / 4);
        EXPECT_NEAR(name.y, alone.y, 1);
    }
    const Vec2 common = nameOf(*sparks[0]).Intersection(nameOf(*sparks[1])).Size();
    EXPECT_TRUE(common.x <= 0 || common.y <= 0) << "the names overlap by " << common.x << " x " << common.y;
}

// Two bubbles side by side, their glasses apart, both wear a lesson's arrow, as the chest's bubbles do once it opens.
// One "Tap the bubble to pop it!" says it for both, rather than two plates edge to edge, and it stays over its own
// arrow, at its height and with its arrow under it: one that gave way to the board's other widgets stood across another
// bubble or over the chest's island, far from the bubble it named.
TEST_F(ArrowMarksTest, ABubblesNameStaysOverItsArrowBesideAnotherBubbles) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nlook-at-cell 18 15 900");
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    const auto bubbleOn = [&](Vec2Int cell) {
        return floating.SpawnExceptionMakeBubble(CampEngine::Mod_ObjectFct().Make(LifeSpark), 0,
                                                 CampEngine::CellPositionToWorldPosition(cell));
    };
    const std::vector<Handle<FloatingObj>> bubbles{bubbleOn({17, 15}), bubbleOn({19, 15})};
    ASSERT_TRUE(bubbles[0] && bubbles[1]);
    const auto nameOf = [](const FloatingObj& bubble) {
        const Handle<SceneObject> word = bubble.Object().FindDescendant("popWord");
        EXPECT_TRUE(word && bubble.IsTutorialArrowShown());
        return word ? Widget::Of(*word).WorldRect() : Rect{};
    };
    const auto nameFromArrow = [&](const FloatingObj& bubble) {
        return nameOf(bubble).Centre() - Vec2(bubble.Object().FindDescendant("tutorialArrow")->Position());
    };
    bubbles[0]->SetTutorialArrow(true);
    Drive("wait 1");
    const Vec2 alone = nameFromArrow(*bubbles[0]);
    bubbles[1]->SetTutorialArrow(true);
    Drive("wait 1");
    int saying = 0;
    for (const Handle<FloatingObj>& bubble : bubbles) {
        if (bubble->Object().FindDescendant("wordsPlate")->GetComponent<ReadableOnBoard>()->Alpha() == 0) continue;
        ++saying;
        const Vec2 name = nameFromArrow(*bubble);
        EXPECT_NEAR(name.x, alone.x, nameOf(*bubble).Size().x / 2);
        EXPECT_NEAR(name.y, alone.y, 1);
    }
    EXPECT_EQ(saying, 1);
}

// Arrows go back to a pool when hidden. One whose name grew with a view drawn far back, and stepped aside for a
// neighbour's, comes back for another mark at the name's own size and place: not grown, nor off to the side, far from
// what it names.
TEST_F(ArrowMarksTest, AnArrowTakenAgainNamesItsThingAtTheNamesOwnSizeAndPlace) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 15 {0}\nput 18 15 {0}\nlook-at-cell 18 15 700",
                      LifeSpark));
    const std::vector<Handle<CampObjectBase>> sparks{On(17, 15), On(18, 15)};
    ASSERT_TRUE(sparks[0] && sparks[1]);
    const auto nameOf = [](const CampObjectBase& spark) {
        const Handle<SceneObject> word = spark.Pivot().FindDescendant("arrowWord");
        EXPECT_TRUE(word);
        return word ? Widget::Of(*word).WorldRect() : Rect{};
    };
    sparks[0]->ShowArrowGuid();
    Drive("wait 1");
    const Rect first = nameOf(*sparks[0]);
    Drive("look-at-cell 18 15 1800");
    sparks[1]->ShowArrowGuid();
    Drive("wait 1");
    ASSERT_GT(nameOf(*sparks[0]).Size().x, first.Size().x * 1.5f) << "the name did not grow far back";
    for (const Handle<CampObjectBase>& spark : sparks) spark->HideArrowGuide();
    // Both pooled arrows have grown and stepped aside: the one taken now is one of them.
    Drive("look-at-cell 18 15 700\nwait 0.5");
    sparks[0]->ShowArrowGuid();
    Drive("wait 1");
    const Rect again = nameOf(*sparks[0]);
    EXPECT_NEAR(again.Size().x, first.Size().x, 1) << "taken again, the name is of another size";
    EXPECT_NEAR(again.Centre().x, first.Centre().x, 1) << "taken again, the name stands aside";
    EXPECT_NEAR(again.Centre().y, first.Centre().y, 1);
}

// A spark's name stands over its arrow, and a tree in the row behind rises there: the name steps sideways off the
// tree, by no more than half its width, so that the player still sees both the tree and which mark it names.
TEST_F(ArrowMarksTest, AnArrowsNameStepsOffTheTreeBehindIt) {
    NamedSpark named;
    ASSERT_NO_FATAL_FAILURE(PutNamedSpark(named));
    const Rect& alone = named.alone;
    // The neighbour whose tree's picture would rise behind the name.
    Handle<CampObjectBase> tree;
    for (const Vec2Int at : {Vec2Int(18, 17), Vec2Int(17, 17), Vec2Int(16, 17), Vec2Int(18, 16), Vec2Int(16, 16)}) {
        const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
        if (!cell || !cell->IsEmptyAndActive()) continue;
        Drive(fmt::format("put {} {} 1100103\nwait 0.1", at.x, at.y));
        const Handle<CampObjectBase> put = On(at.x, at.y);
        ASSERT_TRUE(put && put->NewSkin() && put->NewSkin()->GetSpriteRenderer());
        put->HideArrowGuide();
        const std::optional<Rect> drawn = put->NewSkin()->GetSpriteRenderer()->Bounds();
        ASSERT_TRUE(drawn);
        const Vec2 common = alone.Intersection(*drawn).Size();
        if (common.x > 10 && common.y > 10) {
            tree = put;
            break;
        }
        put->Despawn();
    }
    ASSERT_TRUE(tree) << "no tree rises behind the name";
    Drive("wait 1");
    ExpectSteppedOff(named, tree->NewSkin()->GetSpriteRenderer()->Bounds().value_or(Rect{}), "the tree");
}

// A spark's name stands high over its arrow, where the arrow of a marked spark in a row behind may come: the name steps
// sideways off that arrow, so that the player sees both and where each points, and it still stands over its own mark.
TEST_F(ArrowMarksTest, AnArrowsNameStepsOffTheArrowOfAThingBehindIt) {
    NamedSpark named;
    ASSERT_NO_FATAL_FAILURE(PutNamedSpark(named));
    const Rect& alone = named.alone;
    const auto overlaps = [](const Rect& a, const Rect& b) {
        const Vec2 common = a.Intersection(b).Size();
        return common.x > 10 && common.y > 10;
    };
    // A marked spark behind whose arrow the name would hide, its own name clear of this one's.
    Handle<CampObjectBase> behind;
    for (const Vec2Int at : {Vec2Int(17, 17), Vec2Int(18, 17), Vec2Int(16, 17), Vec2Int(18, 16), Vec2Int(16, 16)}) {
        const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
        if (!cell || !cell->IsEmptyAndActive()) continue;
        Drive(fmt::format("put {} {} {}\nwait 0.1", at.x, at.y, LifeSpark));
        const Handle<CampObjectBase> put = On(at.x, at.y);
        ASSERT_TRUE(put);
        put->ShowArrowGuid();
        const Handle<SceneObject> itsWord = put->Pivot().FindDescendant("arrowWord");
        ASSERT_TRUE(itsWord);
        if (overlaps(alone, put->ReachOfGuide(true)) && !overlaps(alone, Widget::Of(*itsWord).WorldRect())) {
            behind = put;
            break;
        }
        put->Despawn();
    }
    ASSERT_TRUE(behind) << "no marked spark stands behind the name";
    Drive("wait 1");
    ExpectSteppedOff(named, behind->ReachOfGuide(true), "the arrow behind");
}

// Over the coins on dead land, "Coin Pair" stood over the cells' progress plates: the plates gave way to the name and
// came down over its arrow, away from their cells. The name steps sideways off a plate where its cell's owner put it,
// and the plate stays there.
TEST_F(ArrowMarksTest, AnArrowsNameStepsOffAPlateThatStaysOverItsCell) {
    NamedSpark named;
    ASSERT_NO_FATAL_FAILURE(PutNamedSpark(named));
    CellItem plate;
    ASSERT_TRUE(plate.Take("PotionGauge", Vec3(0)));
    plate.SetShown(true);
    Drive("wait 0.1");
    const auto plateRect = [&] { return Widget::Of(*plate.Object().FindDescendant("back")).WorldRect(); };
    // Its cell's owner puts it over the name's right end, a quarter of the name's width in.
    const Rect name = named.alone;
    const Vec2 to(name.max.x - name.Size().x / 4 + plateRect().Size().x / 2, name.Centre().y);
    named.spark->HideArrowGuide();
    for (int round = 0; round < 3; ++round) {
        plate.Object().SetPosition(plate.Object().Position() + Vec3(to - plateRect().Centre(), 0));
        Drive("wait 0.2");
    }
    const Vec2 stood = plateRect().Centre();
    ASSERT_LT(glm::distance(stood, to), 2.f);
    named.spark->ShowArrowGuid();
    Drive("wait 1");
    named.word = named.spark->Pivot().FindDescendant("arrowWord");
    ASSERT_TRUE(named.word);
    EXPECT_NEAR(glm::distance(plateRect().Centre(), stood), 0, 1) << "the plate left its place";
    ExpectSteppedOff(named, plateRect(), "the plate");
    plate.Release();
}

// The idle hint's arrow goes to a spark that the player sees whole: not to the first one when that one lies at the
// edge of the land, beside the cloud that its drawing spills over.
TEST_F(ArrowMarksTest, TheIdleHintsArrowStandsOverASparkInTheOpen) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 16 16 {0}\nput 18 16 {0}\nlook-at-cell 18 15 700",
                      LifeSpark));
    // Putting the first one showed its discovery arrow; the hint comes when none shows.
    On(16, 16)->HideArrowGuide();
    ASSERT_FALSE(On(18, 16)->IsArrowGuideShown());
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_TRUE(On(18, 16)->IsArrowGuideShown());
    EXPECT_FALSE(On(16, 16)->IsArrowGuideShown());
}

// A spark that a creature stands over is hidden behind it: the idle hint's arrow goes to one in the open, though
// farther from the view's middle, and to the near one once the creature has gone.
TEST_F(ArrowMarksTest, TheIdleHintsArrowPassesOverASparkThatACreatureHides) {
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {0}\nput 19 16 {0}\nlook-at-cell 17 16 700\n"
                    "wait 1",
                    LifeSpark));
    const Handle<CampObjectBase> near = On(17, 16);
    const Handle<CampObjectBase> far = On(19, 16);
    ASSERT_TRUE(near && far);
    near->HideArrowGuide();
    far->HideArrowGuide();
    CampEngine::Mod_CampMgr().ShowUserIdle();
    ASSERT_TRUE(near->IsArrowGuideShown());
    near->HideArrowGuide();

    // A creature at rest on the near one's cell, just in front of it.
    Drive("give-creature 2500201");
    const auto creatures = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    ASSERT_FALSE(creatures.empty());
    RoruzeBase& creature = *creatures.back();
    const Affine toLayer = creature.Object().Parent()->LocalToWorld().Inverse();
    creature.SetPosition(Vec3(toLayer.Apply(Vec2(near->Object().Position()) - Vec2(0, 1)), 0));
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_TRUE(far->IsArrowGuideShown());
    EXPECT_FALSE(near->IsArrowGuideShown());
    far->HideArrowGuide();

    // Out of sight there, as while it waits in its house, it hides nothing.
    ASSERT_TRUE(creature.Skin());
    creature.Skin()->Show(false);
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_TRUE(near->IsArrowGuideShown());
    EXPECT_FALSE(far->IsArrowGuideShown());
}

// An idle hint leaves the view where it is, whether the game set it or the player panned it, though neither the spark
// nor any of the island's grey land is in sight there: an idle player may be looking at something. The spark's arrow
// comes all the same.
TEST_F(ArrowMarksTest, AnIdleHintLeavesTheViewWhereItIs) {
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nlook-at-cell 17 16 500\nwait 1", LifeSpark));
    const Handle<CampObjectBase> spark = On(17, 16);
    spark->HideArrowGuide();
    // The pan carries the spark and all the island's grey land out of sight.
    Drive("drag 300 150 900 650 0.5\nwait 1");
    const Camera& camera = *Camera::Main();
    const Rect view = camera.ViewRect();
    const Json dead = State("island.deadCells");
    for (const Json& cell : dead.Elements()) {
        const Vec2Int at{cell.Elements()[0].AsInt(), cell.Elements()[1].AsInt()};
        ASSERT_FALSE(view.Contains(Vec2(CampEngine::GetCampCellOnCoordinate(at)->DisplayPos())));
    }
    ASSERT_FALSE(view.Contains(Vec2(spark->GetCenterPosition())));
    const Vec3 panned = camera.Object().Position();
    for (const bool isSetByGame : {false, true}) {
        SCOPED_TRACE(isSetByGame ? "set by the game" : "panned");
        if (isSetByGame) CampEngine::SetWorldCameraModuleProperty(panned.x, panned.y, 500);
        CampEngine::Mod_CampMgr().ShowUserIdle();
        Drive("wait 2.5");
        EXPECT_EQ(camera.Object().Position(), panned);
        EXPECT_TRUE(spark->IsArrowGuideShown());
        spark->HideArrowGuide();
    }
}

// An idle hint over a thing out of sight leaves the view where it is: an arrow at the edge of the open view points the
// way to it instead, and turns as the player pans, until the hint's own mark shows. It goes with the hint.
TEST_F(ArrowMarksTest, AnIdleHintOverAThingOutOfViewPointsTheWayFromTheViewsEdge) {
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nlook-at-cell 17 16 500\nwait 1", LifeSpark));
    const Handle<CampObjectBase> spark = On(17, 16);
    spark->HideArrowGuide();
    Drive("drag 300 150 900 650 0.5\nwait 1");
    const Camera& camera = *Camera::Main();
    ASSERT_FALSE(camera.ViewRect().Contains(Vec2(spark->GetCenterPosition())));
    auto& camps = CampEngine::Mod_CampMgr();
    camps.ShowUserIdle();
    ASSERT_TRUE(spark->IsArrowGuideShown());

    const auto expectPointing = [&](const char* when) {
        SCOPED_TRACE(when);
        Drive("wait 0.5");
        const Handle<SceneObject> edge = camps.EdgeArrow();
        ASSERT_TRUE(edge) << "nothing shows the way";
        const Rect open = HudBands::OpenPartOf(camera.ViewRect());
        const std::optional<Rect> drawn = edge->GetComponentInChildren<SpriteRenderer>()->Bounds();
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(open.Contains(drawn->min) && open.Contains(drawn->max)) << "the arrow is not in the open";
        // Its picture points down, turned by its rotation.
        const float turn = glm::radians(edge->LocalRotation());
        const Vec2 points(std::sin(turn), -std::cos(turn));
        const Vec2 way = glm::normalize(Vec2(spark->GetCenterPosition()) - Vec2(edge->Position()));
        EXPECT_GT(glm::dot(points, way), 0.98f) << "it points elsewhere";
    };
    expectPointing("after the hint");
    Drive("drag 640 200 300 200 0.5\nwait 1");
    ASSERT_FALSE(camera.ViewRect().Contains(Vec2(spark->GetCenterPosition())));
    expectPointing("after a pan that leaves the thing out of sight");

    Drive("look-at-cell 17 16 700\nwait 0.5");
    EXPECT_FALSE(camps.EdgeArrow()) << "it stays while the hint's mark shows";
    Drive("drag 300 150 900 650 0.5\nwait 0.5");
    EXPECT_TRUE(camps.EdgeArrow());
    spark->HideArrowGuide();
    Drive("wait 0.2");
    EXPECT_FALSE(camps.EdgeArrow()) << "it outlives the hint";
}

// A spark or a grown tree left only partly in the open, under a HUD column and half off the window or with its mark
// under the top bar, gets no arrow or hand of its own there, ending under a button or off the screen: the arrow at the
// edge of the open view points at it instead, until the player brings it whole into the open.
TEST_F(ArrowMarksTest, AnIdleHintOverAThingPartlyUnderTheHudPointsFromTheEdgeInstead) {
    struct Thing {
        const char* name;
        int object;
        // The picture of its own mark, under the thing's pivot.
        const char* mark;
        bool isArrow;
        void (*hide)(CampObjectBase&);
    };
    struct Place {
        const char* name;
        // Where the thing stands in the whole view, from its lower left corner, as parts of its width and height.
        Vec2 at;
    };
    const Thing things[] = {
        {"a spark", LifeSpark, "arrow", true, [](CampObjectBase& o) { o.HideArrowGuide(); }},
        {"a grown tree", 1100102, "hand", false, [](CampObjectBase& o) { o.HideDoubleTabGuide(); }}};
    // The side column holds only the Quests button here: the land above it lies in plain sight.
    const Place places[] = {{"half off the left edge, under the Quests button", {0.01f, 0.32f}},
                            {"partly under the Quests button", {0.07f, 0.32f}},
                            {"its mark under the top bar", {0.5f, 0.78f}}};
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nlook-at-cell 17 16 500\nwait 1");
    // A rested creature, as the island has from the first mission on: the trees' hands ask for a double tap that
    // sends one. It does not harvest by itself, so that the trees stay as each case puts them.
    CampEngine::Mod_CreatureMgr().SetHarvest(false);
    Drive("give-creature 2500101 18 14");
    const Camera& camera = *Camera::Main();
    auto& camps = CampEngine::Mod_CampMgr();
    for (const Thing& t : things) {
        SCOPED_TRACE(t.name);
        // The thing alone: the hint would rather go to any spark or tree that shows whole.
        for (const auto& object : CampEngine::GetCamp()->GetAllObjects([](const CampObjectBase& object) {
                 return object.ChainType() == eChainType::LIFE_ESSENCE ||
                        object.ChainType() == eChainType::TREE_OF_LIFE;
             })) {
            object->Despawn();
        }
        Drive(fmt::format("put 17 16 {}\nwait 1", t.object));
        const Handle<CampObjectBase> thing = On(17, 16);
        ASSERT_TRUE(thing);
        t.hide(*thing);
        const auto ownMarkShows = [&] {
            const Handle<SceneObject> mark = thing->Pivot().FindDescendant(t.mark);
            return mark && mark->IsActive();
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            const Rect view = camera.ViewRect();
            const Vec2 shift = Vec2(thing->GetCenterPosition()) - (view.min + p.at * view.Size());
            const Vec3 now = camera.Object().Position();
            CampEngine::SetWorldCameraModuleProperty(now.x + shift.x, now.y + shift.y, 500);
            Drive("wait 1");
            const Rect open = HudBands::OpenPartOf(camera.ViewRect());
            const Rect mark = thing->ReachOfGuide(t.isArrow);
            ASSERT_TRUE(mark.Overlaps(camera.ViewRect()) && !(open.Contains(mark.min) && open.Contains(mark.max)))
                << "the thing's mark is not partly in sight";
            camps.ShowUserIdle();
            Drive("wait 0.5");
            ASSERT_TRUE(t.isArrow ? thing->IsArrowGuideShown() : thing->IsDoubleTabGuideShown());
            EXPECT_FALSE(ownMarkShows()) << "its own mark ends where the player cannot follow it";
            const Handle<SceneObject> edge = camps.EdgeArrow();
            ASSERT_TRUE(edge) << "nothing shows the way";
            const std::optional<Rect> drawn = edge->GetComponentInChildren<SpriteRenderer>()->Bounds();
            ASSERT_TRUE(drawn);
            EXPECT_TRUE(open.Contains(drawn->min) && open.Contains(drawn->max)) << "the arrow is not in the open";
            const float turn = glm::radians(edge->LocalRotation());
            const Vec2 points(std::sin(turn), -std::cos(turn));
            const Vec2 way = glm::normalize(mark.Centre() - Vec2(edge->Position()));
            EXPECT_GT(glm::dot(points, way), 0.98f) << "it points elsewhere";

            Drive("look-at-cell 17 16 500\nwait 1");
            EXPECT_FALSE(camps.EdgeArrow()) << "it stays once the mark is whole in the open";
            EXPECT_TRUE(ownMarkShows());
            t.hide(*thing);
            Drive("wait 0.2");
        }
    }
}

// The idle hint over a spark half under the side column never draws the spark's own arrow there, not even for the
// frame it comes in, and the arrow at the edge hands over to it in the frame the spark comes whole into the open: one
// of the two shows the way, and never both.
TEST_F(ArrowMarksTest, TheSparksOwnArrowAndTheEdgeArrowHandOverInOneFrame) {
    // The idle watch starts with the island's load; the spark's finding arrow is not to come back with it.
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nset-value lesson_coin_arrows \"\"\n"
                    "relaunch\nlobby\nwait 2\nlook-at-cell 17 16 500\nwait 1",
                    LifeSpark));
    const Handle<CampObjectBase> spark = On(17, 16);
    ASSERT_FALSE(spark->IsArrowGuideShown());
    const Camera& camera = *Camera::Main();
    const Rect view = camera.ViewRect();
    const Vec2 shift = Vec2(spark->GetCenterPosition()) - (view.min + Vec2(0.01f, 0.5f) * view.Size());
    const Vec3 now = camera.Object().Position();
    CampEngine::SetWorldCameraModuleProperty(now.x + shift.x, now.y + shift.y, 500);
    Drive("wait 1");
    auto& camps = CampEngine::Mod_CampMgr();
    const auto expectOneWay = [&](int frame) {
        const Handle<SceneObject> arrow = spark->Pivot().FindDescendant("arrow");
        const bool ownShows = arrow && arrow->IsActive();
        EXPECT_NE(ownShows, static_cast<bool>(camps.EdgeArrow())) << "frame " << frame;
    };
    // The idle watch asks for the hint itself, from within a frame.
    int frame = 0;
    for (; frame < 1200 && !spark->IsArrowGuideShown(); ++frame) Game().Step();
    ASSERT_TRUE(spark->IsArrowGuideShown()) << "no idle hint came";
    for (const int end = frame + 30; frame < end; ++frame) {
        expectOneWay(frame);
        EXPECT_TRUE(camps.EdgeArrow()) << "frame " << frame;
        Game().Step();
    }
    Drive("look-at-cell 17 16 500");
    for (const int end = frame + 90; frame < end; ++frame) {
        expectOneWay(frame);
        Game().Step();
    }
    EXPECT_FALSE(camps.EdgeArrow());
    spark->HideArrowGuide();
}

// A player who has just moved a thing on a view the game set is working on it: the view is theirs, as one they panned
// is, and no idle hint glides it away from under their next move. A tap that moves nothing leaves the view
// the game's, and the game's next move takes it back.
TEST_F(ArrowMarksTest, AViewOnWhichThePlayerMovedAThingIsTheirs) {
    Drive("lobby\nskip-lessons\nmission 4\nwait 4");
    const ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    struct Case {
        const char* name;
        const char* input;
        bool isTheirs;
    };
    // The thing at 18 17 goes to 17 17 on open land and the tap is on 16 15: the locked areas' gauges at the view's
    // left cover the cells of the land's edge under them, and the script would press a gauge instead.
    const auto isOpenAndFree = [](Vec2Int at) {
        const CampCell* cell = CampEngine::GetCampCellOnCoordinate(at);
        return cell && !cell->IsLocked() && cell->IsEmpty();
    };
    for (const Case& c :
         {Case{"a thing moved", "drag-cell 18 17 17 17 0.3", true}, Case{"a tap", "tap-cell 16 15", false}}) {
        SCOPED_TRACE(c.name);
        Drive("look-at-cell 18 16 500\nwait 1");
        ASSERT_FALSE(cameras.IsViewMovedByHand());
        ASSERT_TRUE(isOpenAndFree(c.isTheirs ? Vec2Int(17, 17) : Vec2Int(16, 15)));
        if (c.isTheirs) ASSERT_TRUE(On(18, 17));
        Drive(fmt::format("{}\nwait 1", c.input));
        if (c.isTheirs) EXPECT_TRUE(On(17, 17) && !On(18, 17)) << "the thing did not move";
        EXPECT_EQ(cameras.IsViewMovedByHand(), c.isTheirs);
    }
    Drive("look-at-cell 18 16 500");
    EXPECT_FALSE(cameras.IsViewMovedByHand());
}

// The idle hint's mark goes where the player sees all of it: over a spark, or a grown tree, whose arrow or hand would
// run under the HUD's top bar, though the thing itself shows below the bar and lies nearest the middle of the view,
// the mark goes to another one farther off that shows whole. With that one gone, the hint still comes over the near
// one, unless something else holds the board, and the view stays where it is.
TEST_F(ArrowMarksTest, TheIdleHintsMarkGoesOnlyWhereItShowsWhole) {
    struct Case {
        const char* name;
        int object;
        bool isArrow;
        bool (CampObjectBase::*isMarked)() const;
        void (*hide)(CampObjectBase&);
    };
    const Case cases[] = {{"Life Sparks", LifeSpark, true, &CampObjectBase::IsArrowGuideShown,
                           [](CampObjectBase& o) { o.HideArrowGuide(); }},
                          {"trees", 1100102, false, &CampObjectBase::IsDoubleTabGuideShown,
                           [](CampObjectBase& o) { o.HideDoubleTabGuide(); }}};
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nlook-at-cell 17 16 500\nwait 1");
    // A rested creature, as the island has from the first mission on: the trees' hands ask for a double tap that
    // sends one. It does not harvest by itself, so that the trees stay as each case puts them.
    CampEngine::Mod_CreatureMgr().SetHarvest(false);
    Drive("give-creature 2500101 18 14");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CampBase* camp = CampEngine::GetCamp();
        ASSERT_TRUE(camp);
        // Only the two that the case puts.
        for (const auto& object : camp->GetAllObjects([](const CampObjectBase& object) {
                 return object.ChainType() == eChainType::LIFE_ESSENCE ||
                        object.ChainType() == eChainType::TREE_OF_LIFE;
             })) {
            object->Despawn();
        }
        Drive(fmt::format("put 17 16 {}\nwait 1", c.object));
        const Handle<CampObjectBase> high = On(17, 16);
        ASSERT_TRUE(high);
        c.hide(*high);
        // The view puts the thing just under the open part's top, where its mark reaches into the bar.
        const Vec2 at(high->GetCenterPosition());
        const Handle<Camera> camera = Camera::Main();
        ASSERT_TRUE(camera);
        const Rect view = camera->ViewRect();
        const Rect open = HudBands::OpenPartOf(view);
        const Vec2 middle = at - Vec2(0, open.max.y - view.Centre().y - 40);
        CampEngine::SetWorldCameraModuleProperty(middle.x, middle.y, 500);
        Drive("wait 1");
        // Another one whose mark shows whole, farther from the middle.
        const CampCell* other = nullptr;
        for (const CampCell* cell : camp->FindAllEmptyCells()) {
            const Vec2 place(cell->DisplayPos());
            const float distance = glm::distance(place, middle);
            if (cell->IsLocked() || std::abs(place.y - middle.y) > 100 || distance < glm::distance(at, middle) + 50 ||
                distance > open.Size().x / 2 - 200) {
                continue;
            }
            other = cell;
            break;
        }
        ASSERT_TRUE(other);
        const Vec2Int far = other->Pos();
        Drive(fmt::format("put {} {} {}", far.x, far.y, c.object));
        const Handle<CampObjectBase> whole = On(far.x, far.y);
        ASSERT_TRUE(whole);
        c.hide(*whole);
        ASSERT_TRUE(HudBands::OpenPartOf(Camera::Main()->ViewRect()).Contains(at));
        CampEngine::Mod_CampMgr().ShowUserIdle();
        EXPECT_TRUE(((*whole).*c.isMarked)());
        EXPECT_FALSE(((*high).*c.isMarked)());
        c.hide(*whole);
        whole->Despawn();
        // While something else holds the board, the view is not the player's to move: the hint waits.
        CampEngine::SetStateSuspend();
        CampEngine::Mod_CampMgr().ShowUserIdle();
        EXPECT_FALSE(((*high).*c.isMarked)());
        CampEngine::SetStateUnsuspended();
        CampEngine::Mod_CampMgr().ShowUserIdle();
        EXPECT_TRUE(((*high).*c.isMarked)());
        Drive("wait 1");
        EXPECT_EQ(Vec2(Camera::Main()->Object().Position()), middle) << "the view stays";
        c.hide(*high);
    }
}

// Once the mission's island is healed there is no grey land left to heal: the idle hint puts no hand on a tree and no
// arrow on a spark while the angel comes and the island goes, and no mark from before the heal lives on into the
// next mission, where its lesson has marks of its own.
TEST_F(ArrowMarksTest, NoHintMarkComesOnceTheIslandIsHealed) {
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 1100102\nput 18 16 {}\nlook-at-cell 17 16 "
                    "700\nwait 1",
                    LifeSpark));
    const auto marked = [] {
        int count = 0;
        if (CampBase* camp = CampEngine::GetCamp()) {
            for (const auto& object : camp->GetAllObjects([](const CampObjectBase&) { return true; })) {
                count += object->IsDoubleTabGuideShown() + object->IsArrowGuideShown();
            }
        }
        return count;
    };
    Drive("heal-island\nwait 1");
    // Putting the spark showed its discovery arrow.
    if (CampBase* camp = CampEngine::GetCamp()) {
        for (const auto& object : camp->GetAllObjects([](const CampObjectBase&) { return true; })) {
            object->HideArrowGuide();
            object->HideDoubleTabGuide();
        }
    }
    ASSERT_EQ(State("missionLevel"), 5);
    ASSERT_EQ(State("island.angel"), true);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CampEngine::Mod_CampMgr().ShowUserIdle();
        EXPECT_EQ(marked(), 0);
        Drive("wait 1");
        // With the spark gone, the tree's hand is next in the hint's order.
        if (const Handle<CampObjectBase> spark = On(18, 16); spark && i == 0) spark->Despawn();
    }
    Drive("until missionLevel == 6 within 30\nwait 1");
    EXPECT_EQ(marked(), 0);
}

// While the board is held, as it is while the fifth mission waits for the padlock of the land beyond to be tapped, no
// tap on it answers: the idle hint puts no mark on a spark or a tree then, and does once the board is let go.
TEST_F(ArrowMarksTest, NoHintMarkComesWhileTheBoardIsHeld) {
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 1100102\nput 18 16 {}\nlook-at-cell 17 16 "
                    "700\nwait 1",
                    LifeSpark));
    const Handle<CampObjectBase> spark = On(18, 16);
    ASSERT_TRUE(spark);
    // Putting the spark showed its discovery arrow.
    spark->HideArrowGuide();
    CampEngine::SetStateSuspend();
    ASSERT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_FALSE(spark->IsArrowGuideShown());
    EXPECT_FALSE(On(17, 16)->IsDoubleTabGuideShown());
    CampEngine::SetStateUnsuspended();
    CampEngine::Mod_CampMgr().ShowUserIdle();
    EXPECT_TRUE(spark->IsArrowGuideShown());
}

// The name over a shown arrow takes a language chosen while it shows, at once, and its pill fits the new name.
TEST_F(ArrowMarksTest, AnArrowsNameReadsTheLanguageChosenWhileItShows) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 15 {}\nlook-at-cell 17 15 900", LifeSpark));
    const Handle<CampObjectBase> spark = On(17, 15);
    ASSERT_TRUE(spark && spark->Spec());
    spark->ShowArrowGuid();
    const Handle<SceneObject> word = spark->Pivot().FindDescendant("arrowWord");
    ASSERT_TRUE(word);
    const Handle<Label> name = word->GetComponentInChildren<Label>(Search::All);
    ASSERT_TRUE(name);
    const std::string english = name->Text();
    const float englishWidth = Widget::Of(*word).WorldRect().Size().x;
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::Japanese);
    EXPECT_EQ(name->Text(), Utils::GetLocalString(spark->Spec()->StrIdObjName));
    EXPECT_NE(name->Text(), english);
    Drive("wait 0.1");
    EXPECT_NE(Widget::Of(*word).WorldRect().Size().x, englishWidth);
    Global::LocalizationMgr().SetCurrentLanuage(SystemLanguage::English);
    EXPECT_EQ(name->Text(), english);
}

}  // namespace

// An arrow's tip comes down onto its thing's picture: over a small chip it must not stand a row above, over the cell
// behind, nor over a tall thing come down into it.
TEST_F(ArrowMarksTest, AnArrowsTipStandsJustOverItsThingsPictureWhateverItsHeight) {
    constexpr int ManaChip = 1201101;
    constexpr int ManaShard = 1201102;
    Drive(
        fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nput 16 16 {}\nput 17 15 {}\n"
                    "look-at-cell 16 15 700",
                    ManaChip, ManaShard, LifeSpark));
    for (const Vec2Int cell : {Vec2Int{17, 16}, Vec2Int{16, 16}, Vec2Int{17, 15}}) {
        const Handle<CampObjectBase> thing = On(cell.x, cell.y);
        ASSERT_TRUE(thing);
        SCOPED_TRACE(thing->ObjectID());
        thing->HideArrowGuide();
        thing->ShowArrowGuid();
        const auto arrow = thing->Pivot().FindDescendant("arrow")->GetComponent<SpriteRenderer>();
        // The arrow bobs: at the lowest of its bob the tip is just over the picture's top.
        float lowest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < 20; ++frame) {
            Drive("wait 0.05");
            lowest = std::min(lowest, arrow->Bounds()->min.y);
        }
        const Rect picture = *thing->NewSkin()->GetSpriteRenderer()->Bounds();
        EXPECT_GE(lowest, picture.max.y - 2) << "the tip stands in the picture";
        EXPECT_LE(lowest, picture.max.y + 20) << "the tip stands high over the picture";
    }
}

// Hints of one thing whose marks are one picture and a part of it, either way round, point the way from the view's
// edge with one arrow between them; the mark of another thing gets one of its own.
TEST_F(ArrowMarksTest, MarksWithinOneAnotherShareOneEdgeArrow) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nlook-at-cell 17 16 500\nwait 1");
    const Rect view = Camera::Main()->ViewRect();
    SceneObject& whole = SceneObject::Create("whole");
    SceneObject& part = whole.CreateChild("part").CreateChild("part of the part");
    SceneObject& other = SceneObject::Create("other");
    const auto outOfSight = [view](float side) {
        return [view, side]() -> std::optional<Rect> {
            return Rect::Around(view.Centre() + Vec2(side * view.Size().x, 0), Vec2(40));
        };
    };
    EdgeArrows& arrows = CampEngine::Mod_CampMgr().Arrows();
    const int keys[4] = {};
    arrows.Follow(&keys[0], outOfSight(1), nullptr, &part);
    arrows.Follow(&keys[1], outOfSight(1), nullptr, &whole);
    arrows.Follow(&keys[2], outOfSight(1), nullptr, &part);
    arrows.Follow(&keys[3], outOfSight(-1), nullptr, &other);
    Drive("wait 0.1");
    EXPECT_EQ(arrows.Shown().size(), 2u);
    ASSERT_TRUE(arrows.ArrowOf(&keys[0]));
    EXPECT_EQ(arrows.ArrowOf(&keys[1]), arrows.ArrowOf(&keys[0])) << "the whole has an arrow apart from its part's";
    EXPECT_EQ(arrows.ArrowOf(&keys[2]), arrows.ArrowOf(&keys[0]));
    ASSERT_TRUE(arrows.ArrowOf(&keys[3]));
    EXPECT_NE(arrows.ArrowOf(&keys[3]), arrows.ArrowOf(&keys[0])) << "another thing shares the arrow";
    for (const int& key : keys) arrows.Unfollow(&key);
    whole.DestroyImmediate();
    other.DestroyImmediate();
}
