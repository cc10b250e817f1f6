#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/BubbleSpawnInfo.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIRemainTimer.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"
#include "save/objects/SCampObjectData.h"
#include "scenes/Lobby.h"
#include "support/MainCampCells.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "ui/hud/GivesWayToBubbles.h"
#include "ui/selection/UIDescriptionBar.h"
#include "ui/world/ReadableOnBoard.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using HudGivesWayTest = PlayTest;

/// A Life Spark on the board, which every part of the HUD gives way to, brought under a point of the screen by moving
/// the view, as the player's pan would.
class HudOverASparkTest : public PlayTest {
protected:
    /// Puts the spark down on a free cell, once, and moves the view so that the middle of its picture lies at
    /// `screen`.
    void BringASparkUnder(Vec2 screen) {
        if (!_spark) {
            CampCell* cell = nullptr;
            for (CampCell* each : CampEngine::GetCamp()->Cells()) {
                if (each->IsEmptyAndActive()) cell = each;
            }
            ASSERT_NE(cell, nullptr);
            Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), 1200101));
            _spark = cell->Campobject();
            ASSERT_TRUE(_spark);
        }
        const Camera& camera = CampEngine::WorldCamera();
        const Vec2 drawn = _spark->NewSkin()->GetSpriteRenderer()->Bounds()->Centre();
        const Vec2 view = Vec2(camera.Object().Position()) + drawn - camera.ScreenToWorld(screen);
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y, camera.OrthographicSize());
        Drive("wait 0.5");
        ASSERT_LT(glm::distance(camera.WorldToScreen(drawn), screen), 2.0f) << "the view cannot go there";
    }
    /// Moves the view so that the spark lies well away from where it was.
    void TakeTheSparkAway() {
        const Camera& camera = CampEngine::WorldCamera();
        const Vec2 view = Vec2(camera.Object().Position()) + Vec2(0, 400);
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y, camera.OrthographicSize());
        Drive("wait 0.5");
    }

private:
    Handle<CampObjectBase> _spark;
};

// A bubble under a part of the HUD, whether the game made it there or the player dragged it there, is drawn under the
// part, which stays whole and keeps its tap: a bar or button that thinned for it read as if the bubble lay over it, and
// looked dead. The same for the parts below the top bars in an upright window.
TEST_F(HudGivesWayTest, EveryPartOfTheHudStaysWholeOverABubbleAndKeepsItsTap) {
    const struct {
        const char* size;
        std::vector<const char*> parts;
    } screens[] = {
        {"1280 800", {"navigateLock", "questButton", "magnet", "diamondBar", "btnMainShop", "btnDiscovery"}},
        {"720 1280", {"weeklyPassButton", "miniEventPanel"}},
    };
    for (const auto& screen : screens) {
        Drive(fmt::format("lobby\nskip-lessons\nresize {}\nwait 0.5", screen.size));
        for (const char* name : screen.parts) {
            for (const bool isDragged : {false, true}) {
                SCOPED_TRACE(
                    fmt::format("{} at {}, {}", name, screen.size, isDragged ? "dragged there" : "made there"));
                SceneObject& part = *Lobby::Registered()->Object().FindDescendant(name);
                part.SetActive(true);
                Drive("wait 0.2");
                const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(part));
                const Camera& camera = CampEngine::WorldCamera();
                const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
                auto& floating = CampEngine::Mod_FloatingObjectMgr();
                const auto bubble =
                    floating.AddObject(eFloatingObjType::BUBBLE, Vec3(camera.ScreenToWorld(centre) - Vec2(0, 10), -10),
                                       SFloatingData::Objects{record});
                ASSERT_TRUE(bubble);
                if (isDragged) bubble->SetPutWhereItLies();
                Drive("wait 0.5");
                ASSERT_LE(glm::distance(camera.WorldToScreen(Vec2(bubble->Position()) + Vec2(0, 10)), centre), 1.f)
                    << "the bubble does not lie under the part";
                EXPECT_FALSE(part.GetComponent<GivesWayToBubbles>()->IsGivingWay());
                EXPECT_FLOAT_EQ(WidgetTree::StyleOf(part).opacity, 1.f) << "the part thins";
                const Handle<SceneObject> hit = WidgetSystem::Current().HitTest(centre);
                EXPECT_TRUE(hit && hit->Path().starts_with(part.Path())) << "the tap goes past the part";
                floating.RemoveFloatingObject(*bubble);
                part.SetActive(false);
                Drive("wait 0.5");
            }
        }
    }
}

// The diamond bar is a button to the shop: while it thins over a spark under it, its "+" shows whole and keeps its
// tap. A faded "+" that did nothing read as a dead control.
TEST_F(HudOverASparkTest, TheDiamondBarsPlusShowsWholeAndKeepsItsTapWhileTheBarThins) {
    Drive("lobby\nskip-lessons\nresize 1280 720\nwait 3");
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("diamondBar");
    bar.SetActive(true);
    Drive("wait 0.2");
    SceneObject& plus = *bar.FindDescendant("plus");
    const Vec2 amount = *WidgetSearch::ScreenCentre(Widget::Of(*bar.FindDescendant("textCount")));
    const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(plus));
    const auto hits = [](Vec2 at, const SceneObject& part) {
        for (Handle<SceneObject> hit = WidgetSystem::Current().HitTest(at); hit; hit = hit->Parent()) {
            if (hit.Get() == &part) return true;
        }
        return false;
    };
    ASSERT_TRUE(hits(centre, plus));
    BringASparkUnder(amount);
    ASSERT_TRUE(bar.GetComponent<GivesWayToBubbles>()->IsGivingWay());
    EXPECT_LT(WidgetTree::StyleOf(*bar.FindDescendant("textCount")).opacity, 1.f) << "the bar thins";
    EXPECT_TRUE(hits(centre, plus)) << "the plus takes its tap";
    EXPECT_FLOAT_EQ(WidgetTree::StyleOf(plus).opacity, 1.f) << "the plus shows whole";
    Drive("click diamondBar/plus\nwait 1\nexpect popup == \"PopupMainShop\"");
}

// The caption carries the lesson's words: over a spark it thins less than a bar does, so that they still read.
TEST_F(HudOverASparkTest, TheCaptionThinsLessThanABarSoThatItsWordsStillRead) {
    Drive("lobby\nskip-lessons\nresize 1280 720\nwait 3");
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("diamondBar");
    bar.SetActive(true);
    Drive("wait 0.2");
    const Handle<SceneObject> words = Lobby::Registered()->Object().FindDescendant("textMain");
    ASSERT_TRUE(words);
    const Handle<GivesWayToBubbles> caption = words->GetComponentInParents<GivesWayToBubbles>();
    ASSERT_TRUE(caption);
    BringASparkUnder(*WidgetSearch::ScreenCentre(Widget::Of(*words)));
    ASSERT_TRUE(caption->IsGivingWay());
    EXPECT_GE(WidgetTree::StyleOf(*words).opacity, 0.6f) << "the caption's words fade past reading";
    BringASparkUnder(*WidgetSearch::ScreenCentre(Widget::Of(*bar.FindDescendant("textCount"))));
    ASSERT_TRUE(bar.GetComponent<GivesWayToBubbles>()->IsGivingWay());
    EXPECT_LE(WidgetTree::StyleOf(*bar.FindDescendant("plate")).opacity, 0.35f) << "the bar stays whole";
}

// A part that thins over what lies below must still read as what it is. The currency bars looked disabled with their
// amount and icon as faint as the plate, the side buttons' words and badges were as faint as their faces, and the
// Quests button's note, which stands over the board, let the board's things show through its words: the amount, icon,
// words and count thin only a little, and the note not at all. A side button's face thinned as far as a bar's read as
// dead, and the magnet's words and mark, as faint as its face, hid whether it was on: its face thins by half, its words
// a little, its mark not at all.
TEST_F(HudOverASparkTest, WhatAThinnedPartSaysStillReads) {
    Drive("lobby\nskip-lessons\nresize 1280 720\nwait 3");
    SceneObject& hud = Lobby::Registered()->Object();
    struct Case {
        const char* part;
        const char* thins;
        std::vector<const char*> reads;
        float least;
        const char* tap = nullptr;
        /// A face to show in place of the one that the part shows of itself.
        const char* face = nullptr;
        /// How much of the face still shows: a side button's more than a bar's.
        float faceLeast = 0;
    };
    // With no quest to fly to, a tap on Quests says why beside it.
    const Case cases[] = {
        {"coinBar", "plate", {"textCount", "coin"}, 0.75f},
        {"diamondBar", "plate", {"textCount", "diamond"}, 0.75f},
        {"questButton", "btn_inactive", {"text_off", "text_off/note"}, 1.f, "questButton/btnSelf"},
        {"navigateLock", "btnUnlocked", {"btnUnlocked/label"}, 0.75f, nullptr, nullptr, 0.45f},
        {"questButton", "btn_inactive", {"btn_inactive/label"}, 0.75f, nullptr, nullptr, 0.45f},
        {"questButton",
         "btn_active",
         {"btn_active/label", "btn_active/countBadge"},
         0.75f,
         nullptr,
         "btn_active",
         0.45f},
        {"btnMainShop", "btnSelf", {"btnSelf/label"}, 0.75f, nullptr, nullptr, 0.45f},
        {"btnDiscovery", "btnSelf", {"btnSelf/label", "alert"}, 0.75f, nullptr, nullptr, 0.45f},
        {"magnet", "btnOff", {"btnOff/label"}, 0.75f, nullptr, nullptr, 0.45f},
        {"magnet", "btnOff", {"btnOff/offMark"}, 1.f},
        {"magnet", "btnOn", {"btnOn/label"}, 0.75f, nullptr, "btnOn", 0.45f},
        {"magnet", "btnOn", {"btnOn/onMark"}, 1.f, nullptr, "btnOn"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.part);
        SceneObject& part = *hud.FindDescendant(each.part);
        part.SetActive(true);
        Drive("wait 0.2");
        if (each.tap) Drive(fmt::format("click {}\nwait 0.2", each.tap));
        if (each.face) {
            for (SceneObject* face : part.FindDescendant(each.face)->Parent()->Children()) {
                face->SetActive(face->Name() == each.face);
            }
            Drive("wait 0.2");
        }
        BringASparkUnder(*WidgetSearch::ScreenCentre(Widget::Of(part)));
        ASSERT_TRUE(part.GetComponent<GivesWayToBubbles>()->IsGivingWay());
        const float face = WidgetTree::StyleOf(*part.FindDescendant(each.thins)).opacity;
        EXPECT_LE(face, 0.55f) << "the part thins";
        EXPECT_GE(face, each.faceLeast) << "the face fades past looking live";
        for (const char* words : each.reads) {
            const Handle<SceneObject> shown = part.FindDescendant(words);
            ASSERT_TRUE(shown && shown->IsActive()) << words;
            EXPECT_GE(WidgetTree::StyleOf(*shown).opacity, each.least) << words;
        }
        TakeTheSparkAway();
    }
}

// On a screen taller than the wide view, a bank of cloud hides the board along the top, under the bars: a bubble
// there cannot be seen, and a bar that thinned over it would look faded over nothing.
TEST_F(HudGivesWayTest, ABarOverABubbleThatTheTopCloudBankHidesStaysWhole) {
    for (const char* size : {"1024 768", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("lobby\nskip-lessons\nresize {}\nwait 0.5", size));
        SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("diamondBar");
        bar.SetActive(true);
        Drive("wait 0.2");
        const Vec2 amount = *WidgetSearch::ScreenCentre(Widget::Of(*bar.FindDescendant("textCount")));
        const Vec2 place = CampEngine::WorldCamera().ScreenToWorld(amount) - Vec2(0, 10);
        const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        auto& floating = CampEngine::Mod_FloatingObjectMgr();
        const auto bubble =
            floating.AddObject(eFloatingObjType::BUBBLE, Vec3(place, -10), SFloatingData::Objects{record});
        ASSERT_TRUE(bubble);
        Drive("wait 0.5");
        EXPECT_FALSE(bar.GetComponent<GivesWayToBubbles>()->IsGivingWay());
        EXPECT_FLOAT_EQ(WidgetTree::StyleOf(*bar.FindDescendant("textCount")).opacity, 1.f) << "the bar thinned";
        floating.RemoveFloatingObject(*bubble);
    }
}

// A creature may work on an object at the land's edge, under the left column: while it works there, with its gauge
// over it, the button over it thins and keeps its tap; it does not thin for the creature idling elsewhere.
TEST_F(HudGivesWayTest, ALeftColumnButtonOverACreatureAtWorkThinsAndKeepsItsTap) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 3");
    SceneObject& button = *Lobby::Registered()->Object().FindDescendant("navigateLock");
    button.SetActive(true);
    Drive("wait 0.2");
    const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(button));

    CampCell* cell = nullptr;
    for (CampCell* each : CampEngine::GetCamp()->Cells()) {
        if (each->IsEmptyAndActive()) cell = each;
    }
    ASSERT_NE(cell, nullptr);
    Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = cell->Campobject();
    Drive("give-creature 2500201\nwait 3");
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().back();
    // The view moves so that the tree stands under the button.
    auto& cameras = CampEngine::Mod_CameraMgr();
    const Vec2 camera(CampEngine::WorldCamera().Object().Position());
    const Vec2 under = CampEngine::WorldCamera().ScreenToWorld(centre);
    const Vec2 view = Vec2(tree->Object().Position()) + Vec2(0, 60) - (under - camera);
    cameras.SetMainCameraProperty(view.x, view.y, CampEngine::WorldCamera().OrthographicSize());
    Drive("wait 0.5");
    ASSERT_EQ(Vec2(CampEngine::WorldCamera().Object().Position()), view) << "the view cannot go there";
    EXPECT_FALSE(button.GetComponent<GivesWayToBubbles>()->IsGivingWay());

    creature->OnOrderHarvest(*tree);
    for (int frame = 0; frame < 600 && creature->CurrentStateID() != RoruzeBase::STATE::HARVEST_ING; ++frame) {
        Drive("wait 0.05");
    }
    ASSERT_EQ(creature->CurrentStateID(), RoruzeBase::STATE::HARVEST_ING);
    Drive("wait 0.2");
    EXPECT_TRUE(button.GetComponent<GivesWayToBubbles>()->IsGivingWay());
    const Handle<SceneObject> hit = WidgetSystem::Current().HitTest(centre);
    EXPECT_TRUE(hit && hit->Path().starts_with(button.Path()));
}

// A side button is a control in itself, as the diamond bar is: over a creature at work at the land's edge below it, for
// as long as it works, it thins so that the creature and its gauge show, and still opens its feature at a tap.
TEST_F(HudGivesWayTest, EverySideButtonOverACreatureAtWorkThinsAndKeepsItsTap) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 3");
    const std::vector<const char*> buttons{"btnCreatureInfo", "btnCreatureCamp", "btnDiscovery", "btnVip",
                                           "btnMainShop"};
    for (const char* name : buttons) Lobby::Registered()->Object().FindDescendant(name)->SetActive(true);
    // A tree at the land's edge, with a creature to work on it.
    Drive(fmt::format("put 19 17 {}\nwait 0.2", LifeSapling));
    const Handle<CampObjectBase> tree = CampEngine::GetCampCellOnCoordinate({19, 17})->Campobject();
    ASSERT_TRUE(tree);
    Drive("give-creature 2500201\nwait 3");
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().back();
    creature->OnOrderHarvest(*tree);
    for (int frame = 0; frame < 600 && creature->CurrentStateID() != RoruzeBase::STATE::HARVEST_ING; ++frame) {
        Drive("wait 0.05");
    }
    ASSERT_EQ(creature->CurrentStateID(), RoruzeBase::STATE::HARVEST_ING);

    auto& cameras = CampEngine::Mod_CameraMgr();
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        SceneObject& button = *Lobby::Registered()->Object().FindDescendant(name);
        const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(button));
        // The view moves so that the creature at work stands under the button.
        const Vec2 camera(CampEngine::WorldCamera().Object().Position());
        const Vec2 under = CampEngine::WorldCamera().ScreenToWorld(centre);
        const Vec2 view = Vec2(creature->Object().Position()) + Vec2(0, 40) - (under - camera);
        cameras.SetMainCameraProperty(view.x, view.y, CampEngine::WorldCamera().OrthographicSize());
        Drive("wait 0.2");
        ASSERT_EQ(creature->CurrentStateID(), RoruzeBase::STATE::HARVEST_ING);
        EXPECT_TRUE(button.GetComponent<GivesWayToBubbles>()->IsGivingWay());
        Handle<SceneObject> hit = WidgetSystem::Current().HitTest(centre);
        EXPECT_TRUE(hit) << "the tap goes through to the board";
        while (hit && hit.Get() != &button) hit = hit->Parent();
        EXPECT_TRUE(hit) << "another part takes the tap";
    }
}

// A creature puts a Life Spark down beside its like, wherever that is, and one may lie under the HUD: the button over
// it thins and lets the tap through to it; the bar below thins too, so that the spark shows, lets a tap on the spark
// through as well, and keeps its own taps off it.
TEST_F(HudGivesWayTest, TheHudOverALifeSparkThinsAndTheButtonsLetTheTapThrough) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 3");
    CampCell* cell = nullptr;
    for (CampCell* each : CampEngine::GetCamp()->Cells()) {
        if (each->IsEmptyAndActive()) cell = each;
    }
    ASSERT_NE(cell, nullptr);
    Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), 1200101));
    const Handle<CampObjectBase> spark = cell->Campobject();
    ASSERT_TRUE(spark);
    struct Case {
        const char* part;
        bool isTapPassed;
    };
    for (const Case& each : {Case{"questButton", true}, Case{"descriptionBar", true}}) {
        SCOPED_TRACE(each.part);
        SceneObject& part = *Lobby::Registered()->Object().FindDescendant(each.part);
        part.SetActive(true);
        Drive("wait 0.2");
        const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(part));
        const auto isGivingWay = [&] { return part.GetComponent<GivesWayToBubbles>()->IsGivingWay(); };
        const auto moveViewBy = [&](Vec2 shift) {
            const Vec2 view = Vec2(CampEngine::WorldCamera().Object().Position()) + shift;
            CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y,
                                                              CampEngine::WorldCamera().OrthographicSize());
            Drive("wait 0.5");
        };
        // The view moves so that the spark lies under the part.
        const Vec2 drawn = spark->NewSkin()->GetSpriteRenderer()->Bounds()->Centre();
        moveViewBy(drawn - CampEngine::WorldCamera().ScreenToWorld(centre));
        ASSERT_LT(glm::distance(CampEngine::WorldCamera().WorldToScreen(drawn), centre), 2.0f)
            << "the view cannot go there";
        EXPECT_TRUE(isGivingWay());
        EXPECT_EQ(!WidgetSystem::Current().HitTest(centre), each.isTapPassed);
        // Off the spark's picture, halfway from it to the part's lower edge, the part keeps its tap.
        const Rect partShown =
            part.GetComponentInParents<Canvas>()->ToScreenMapping()->Bounds(Widget::Of(part).WorldRect());
        const Rect sparkDrawn = *spark->NewSkin()->GetSpriteRenderer()->Bounds();
        const Vec2 sparkCorner = CampEngine::WorldCamera().WorldToScreen(sparkDrawn.min);
        const Rect sparkShown =
            Rect{sparkCorner, sparkCorner}.Including(CampEngine::WorldCamera().WorldToScreen(sparkDrawn.max));
        const Vec2 beside(centre.x, (sparkShown.min.y + partShown.min.y) / 2);
        ASSERT_FALSE(sparkShown.Contains(beside));
        ASSERT_TRUE(partShown.Contains(beside));
        EXPECT_TRUE(WidgetSystem::Current().HitTest(beside)) << "a tap on the part beside the spark";

        // Once the spark lies in the open again, the part stands whole.
        moveViewBy(Vec2(0, 400));
        EXPECT_FALSE(isGivingWay());
        EXPECT_TRUE(WidgetSystem::Current().HitTest(centre));
        EXPECT_TRUE(WidgetSystem::Current().HitTest(beside));
    }
}

// An arrow over a thing near the top of the view holds the thing's name high over it, under the diamond bar, where
// the name fades as anything of the board under a band does. The bar thinned for the name as well, and then the
// player saw neither the name nor the diamonds. The bar does not thin for the name; nor for the arrow itself under it,
// which an arrow in the open stands for: thinned, the bar would show the land through itself and no arrow.
TEST_F(HudGivesWayTest, TheDiamondBarStaysWholeOverTheNameOverAnArrowAndOverTheArrowThatOneInTheOpenStandsFor) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 3");
    CampCell* cell = nullptr;
    for (CampCell* each : CampEngine::GetCamp()->Cells()) {
        if (each->IsEmptyAndActive()) cell = each;
    }
    ASSERT_NE(cell, nullptr);
    Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), Twigs));
    const Handle<CampObjectBase> thing = cell->Campobject();
    ASSERT_TRUE(thing);
    thing->ShowArrowGuid();
    SceneObject& bar = *Lobby::Registered()->Object().FindDescendant("diamondBar");
    bar.SetActive(true);
    Drive("wait 0.2");
    const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(bar));
    const Rect shown = bar.GetComponentInParents<Canvas>()->ToScreenMapping()->Bounds(Widget::Of(bar).WorldRect());
    const auto putUnderTheBar = [&](Vec2 place, Vec2 onScreen) {
        const Vec2 view = Vec2(CampEngine::WorldCamera().Object().Position()) + place -
                          CampEngine::WorldCamera().ScreenToWorld(onScreen);
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y, CampEngine::WorldCamera().OrthographicSize());
        Drive("wait 0.5");
    };
    const Rect reach = thing->ReachOfGuide(true);
    const auto isGivingWay = [&] { return bar.GetComponent<GivesWayToBubbles>()->IsGivingWay(); };

    // The arrow's top just under the bar's lower edge: only the name lies under the bar.
    // The screen's y runs upwards.
    putUnderTheBar(Vec2(reach.Centre().x, reach.max.y), Vec2(centre.x, shown.min.y - 4));
    const Vec2 arrowTop = CampEngine::WorldCamera().WorldToScreen(Vec2(reach.Centre().x, reach.max.y));
    ASSERT_LT(arrowTop.y, shown.min.y) << "the arrow shows below the bar";
    const Vec2 name = CampEngine::WorldCamera().WorldToScreen(Vec2(*thing->ShownGuidePosition()));
    ASSERT_TRUE(shown.Contains(name)) << "the name stands under the bar";
    EXPECT_FALSE(isGivingWay()) << "the bar thins for the name alone";

    // The arrow itself under the bar.
    putUnderTheBar(reach.Centre(), centre);
    EXPECT_FALSE(thing->IsGuideInSight()) << "the arrow shows under the bar";
    EXPECT_FALSE(isGivingWay()) << "the bar thins over an arrow that one in the open stands for";
    thing->HideArrowGuide();
    Drive("wait 0.2");
    EXPECT_FALSE(isGivingWay()) << "the arrow has gone";
}

// The mission island's last dead cells lay under the Shop, each cell's square over most of its face, and a tap on its
// icon, over bare dead land, went to the board and did nothing: the Shop keeps such a tap. (What is carried there,
// and a tap on what sleeps on such a cell, still reach the board.)
TEST_F(HudGivesWayTest, TheShopOverTheLastDeadCellsKeepsATapOnBareDeadLand) {
    Drive(R"(lobby
skip-lessons
set-value TUTORIALCOINAPPEAR ""
relaunch 1
lobby
resize 1280 800
wait 0.5
mission 6
wait 5
look-at-cell 19 15 600
wait 1
heal-cell 19 13
wait 0.5
tap-cell 19 13
until conversation == Tutorial_Coin within 10
wait 0.5
click-if next
click-if next
click check
heal-cell 19 16
heal-cell 19 17
look-at-cell 20 14 600
wait 1
drag 640 400 1205 355 1.0
wait 1.5)");
    SceneObject& shop = *Lobby::Registered()->Object().FindDescendant("btnMainShop");
    ASSERT_TRUE(shop.GetComponent<GivesWayToBubbles>()->IsGivingWay()) << "the dead cells lie under the Shop";
    const Vec2 icon = *WidgetSearch::ScreenCentre(Widget::Of(*shop.FindDescendant("btnSelf/icon")));
    const Handle<SceneObject> hit = WidgetSystem::Current().HitTest(icon);
    EXPECT_TRUE(hit && hit->Path().starts_with(shop.Path())) << "the icon's tap went to the board";
}

// The chest's "Tap to open!" under a button of the left column read "ap to open!" under the Quests button, carried
// there by the player's pan, and "Tap to o" under the Magnet button, where the chest island stands at the corner of
// the board from mission 5: the button thins over the words, as over a lesson's mark, and lets the tap through to
// the chest.
TEST_F(HudGivesWayTest, TheLeftColumnsButtonsGiveWayToTheChestsTapToOpen) {
    struct Row {
        const char* button;
        const char* setUp;
    };
    const Row rows[] = {
        {"questButton", R"(lobby
skip-lessons
resize 1280 800
wait 5
chest-island activate
chest-island mana 100000
wait 3
move 428 520
wheel 8
wait 1
drag 700 600 360 600
wait 1)"},
        {"magnet", R"(lobby
wait 3
mission 5
wait 2
relaunch
until scene == Lobby within 5
skip-lessons
resize 1280 800
wait 5
chest-island activate
chest-island mana 100000
wait 3)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        Drive(row.setUp);
        SceneObject& button = *Lobby::Registered()->Object().FindDescendant(row.button);
        ASSERT_TRUE(button.IsActive());
        const Handle<GivesWayToBubbles> givesWay = button.GetComponent<GivesWayToBubbles>();
        ASSERT_TRUE(givesWay) << "the button never gives way";
        const std::optional<Rect> words = ChestIslandManager::Instance().CollectHintArea();
        ASSERT_TRUE(words) << "the chest is full and asks for a tap";
        const Rect shown =
            button.GetComponentInParents<Canvas>()->ToScreenMapping()->Bounds(Widget::Of(button).WorldRect());
        ASSERT_TRUE(shown.Overlaps(CampEngine::WorldCamera().WorldToScreenMapping().Bounds(*words)))
            << "the words lie under the button";
        EXPECT_TRUE(givesWay->IsGivingWay());

        Vec3 chest;
        ASSERT_TRUE(ChestIslandManager::Instance().GetPivotChest(chest));
        const Vec2 tap = CampEngine::WorldCamera().WorldToScreen(Vec2(chest));
        ASSERT_TRUE(shown.Contains(tap)) << "the chest stands under the button too";
        Drive(fmt::format("tap {} {}\nwait 0.5", tap.x, World::Current().ScreenSize().y - tap.y));
        EXPECT_EQ(ChestIslandManager::Instance().State(), ChestIslandManager::CHEST_STATE::OPENING)
            << "the tap under the button reached the chest";
    }
}

// A Life Seed drifts by with a lesson's arrow that asks for a tap on it: the Shop button that it drifts under thins and
// lets the tap through to it, and stands whole again over one that carries no arrow.
TEST_F(HudGivesWayTest, TheShopButtonGivesWayToASeedThatAnArrowAsksForAndToNoOther) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 0.5");
    SceneObject& button = *Lobby::Registered()->Object().FindDescendant("btnMainShop");
    button.SetActive(true);
    Drive("wait 0.2");
    const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(button));
    const Camera& camera = CampEngine::WorldCamera();
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    for (const bool arrow : {true, false}) {
        SCOPED_TRACE(arrow ? "with its arrow" : "with none");
        const auto seed = floating.AddObject(eFloatingObjType::FLOWER_SEED, Vec3(camera.ScreenToWorld(centre), 0),
                                             std::nullopt, arrow);
        ASSERT_TRUE(seed);
        seed->StopDrifting();
        Drive("wait 0.2");
        // The seed's picture, not its pivot below it, under the button's middle.
        const std::optional<Rect> picture = seed->PictureBounds();
        ASSERT_TRUE(picture);
        seed->SetPosition(seed->Position() + Vec3(camera.ScreenToWorld(centre) - picture->Centre(), 0));
        Drive("wait 0.2");
        EXPECT_EQ(button.GetComponent<GivesWayToBubbles>()->IsGivingWay(), arrow);
        EXPECT_EQ(static_cast<bool>(WidgetSystem::Current().HitTest(centre)), !arrow);
        // A finger there takes the seed rather than the shop.
        const Vec2 pixel(centre.x, World::Current().ScreenSize().y - centre.y);
        Drive(fmt::format("press {} {}\nwait 0.05", pixel.x, pixel.y));
        EXPECT_EQ(floating.TryGetFloatingObject() == seed, arrow) << "the finger missed the seed";
        Drive(fmt::format("release {} {}\nwait 0.5", pixel.x, pixel.y));
        if (seed) floating.RemoveFloatingObject(*seed);
        Drive("wait 0.2");
    }
}

// The lock is drawn over a Life Seed that drifts under it, thinned so that the seed and its lesson's arrow show: a
// finger on the seed's picture takes the seed, and one on the rest of the lock, beside the seed, locks the view.
TEST_F(HudGivesWayTest, TheLockOverADriftingSeedKeepsTheTapsBesideTheSeed) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 0.5");
    SceneObject& lock = *Lobby::Registered()->Object().FindDescendant("navigateLock");
    lock.SetActive(true);
    Drive("wait 0.2");
    const Rect button = lock.GetComponentInParents<Canvas>()->ToScreenMapping()->Bounds(Widget::Of(lock).WorldRect());
    const Camera& camera = CampEngine::WorldCamera();
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    const auto seed = floating.AddObject(eFloatingObjType::FLOWER_SEED, Vec3(camera.ScreenToWorld(button.Centre()), 0),
                                         std::nullopt, true);
    ASSERT_TRUE(seed);
    seed->StopDrifting();
    Drive("wait 0.2");
    // The seed's picture over the lock's top right corner, where the lock's words do not lie.
    const std::optional<Rect> picture = seed->PictureBounds();
    ASSERT_TRUE(picture);
    seed->SetPosition(seed->Position() + Vec3(camera.ScreenToWorld(button.max) - picture->Centre(), 0));
    Drive("wait 0.2");
    const Rect shown = camera.WorldToScreenMapping().Bounds(*seed->PictureBounds());
    ASSERT_FALSE(shown.Contains(button.min + Vec2(10))) << "the seed reaches the lock's far corner";
    EXPECT_TRUE(lock.GetComponent<GivesWayToBubbles>()->IsGivingWay()) << "the lock hides the seed";
    EXPECT_FALSE(WidgetSystem::Current().HitTest(shown.Centre())) << "the lock keeps a tap on the seed";

    const Handle<SceneObject> beside = WidgetSystem::Current().HitTest(button.min + Vec2(10));
    ASSERT_TRUE(beside) << "the seed took a tap on the lock beside it";
    EXPECT_TRUE(beside->IsWithin(lock)) << beside->Name();
    floating.RemoveFloatingObject(*seed);
}

// The arrow over a Life Seed stands well above it: a seed that drifts under the Shop button holds its arrow under the
// button above, Found!, which thins for the arrow too, so that the player sees where it points.
TEST_F(HudGivesWayTest, TheButtonOverASeedsArrowGivesWayToIt) {
    Drive("lobby\nskip-lessons\nresize 1280 800\nwait 0.5");
    SceneObject& found = *Lobby::Registered()->Object().FindDescendant("btnDiscovery");
    found.SetActive(true);
    Drive("wait 0.2");
    const Vec2 centre = *WidgetSearch::ScreenCentre(Widget::Of(found));
    const Camera& camera = CampEngine::WorldCamera();
    const auto seed = CampEngine::Mod_FloatingObjectMgr().AddObject(
        eFloatingObjType::FLOWER_SEED, Vec3(camera.ScreenToWorld(centre), 0), std::nullopt, true);
    ASSERT_TRUE(seed);
    seed->StopDrifting();
    Drive("wait 0.2");
    // The seed's picture just below the button, its arrow above under the button.
    const std::optional<Rect> picture = seed->PictureBounds();
    ASSERT_TRUE(picture);
    const Rect button = found.GetComponentInParents<Canvas>()->ToScreenMapping()->Bounds(Widget::Of(found).WorldRect());
    const Vec2 below(button.Centre().x, button.min.y - 4);
    const Vec2 top(picture->Centre().x, picture->max.y);
    seed->SetPosition(seed->Position() + Vec3(camera.ScreenToWorld(below) - top, 0));
    Drive("wait 0.2");
    const Handle<SpriteRenderer> arrow = seed->Object().FindDescendant("arrow")->GetComponent<SpriteRenderer>();
    const std::optional<Rect> drawn = arrow->Bounds();
    ASSERT_TRUE(drawn);
    ASSERT_TRUE(button.Contains(camera.WorldToScreen(drawn->Centre()))) << "the arrow is not under the button";
    EXPECT_TRUE(found.GetComponent<GivesWayToBubbles>()->IsGivingWay()) << "the button hides the seed's arrow";
}

// In a window held upright the first view is near enough that the power gauges left of the first island, sliding out
// from under the left column, came over its eggs. A gauge slides only where it leaves the open land's objects in
// sight; where it cannot, it stays under the column, faded, and lets touches through.
TEST_F(HudGivesWayTest, APowerGaugeSlidingOutFromUnderTheColumnStopsShortOfTheFirstEggs) {
    Drive("resize 720 1280\nlobby");
    const auto isOnOpenLand = [](const CampObjectBase& object) {
        return object.Campcell() && !object.Campcell()->Isclosed();
    };
    int shownFrames = 0;
    std::size_t mostObjects = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Drive("wait 0.02");
        const auto objects = CampEngine::GetCamp()->GetAllObjects(isOnOpenLand);
        mostObjects = std::max(mostObjects, objects.size());
        for (const Handle<UIAreaUnlock>& gauge : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
            const Handle<ReadableOnBoard> readable = gauge->Object().GetComponent<ReadableOnBoard>();
            if (!readable || readable->Alpha() < 1) continue;
            ++shownFrames;
            const Rect shown = gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect();
            for (const Handle<CampObjectBase>& object : objects) {
                const Vec2Int cell = object->Campcell()->Pos();
                const Vec2 common = shown.Intersection(AreaOfCells(std::span(&cell, 1))).Size();
                EXPECT_FALSE(common.x > 1 && common.y > 1) << "frame " << frame << " cell " << cell.x << "," << cell.y;
            }
        }
    }
    EXPECT_EQ(mostObjects, 3u);
    EXPECT_GT(shownFrames, 0);
}

// The angel may come down just under a power gauge, in a tall window above all: the gauge gives way to her and to the
// arrow over her head that asks for her touch, so that the player sees whom to tap.
TEST_F(HudGivesWayTest, APowerGaugeGivesWayToTheAngelAndHerArrow) {
    Drive("resize 720 1280\nlobby\nskip-lessons\nwait 1");
    const auto shownGauge = [] {
        for (const Handle<UIAreaUnlock>& gauge : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
            const Handle<ReadableOnBoard> readable = gauge->Object().GetComponent<ReadableOnBoard>();
            if (readable && readable->Alpha() >= 1) return gauge;
        }
        return Handle<UIAreaUnlock>();
    };
    const Handle<UIAreaUnlock> gauge = shownGauge();
    ASSERT_TRUE(gauge);
    const auto gaugeRect = [&] { return gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect(); };
    const Rect before = gaugeRect();
    // Her arrow's top reaches into the gauge from below.
    const Vec2 place{before.Centre().x, before.min.y - 350};
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    angel->SetAsksForTouch(true);
    ASSERT_TRUE(Module_missionAngel::AreaAt(place, true).Overlaps(before));
    CampEngine::ShowAngel(Vec3(place, 0));
    Drive("wait 1");
    const Vec2 common = gaugeRect().Intersection(angel->Area()).Size();
    EXPECT_FALSE(common.x > 1 && common.y > 1) << "the gauge lies over the angel or her arrow";
    // Once she has gone the gauge comes back to where it stood, whole, for the player to read and tap.
    CampEngine::HideMissionAngel();
    Drive("wait 4");
    ASSERT_FALSE(angel->IsActive());
    EXPECT_GE(gauge->Object().GetComponent<ReadableOnBoard>()->Alpha(), 1);
    EXPECT_LT(glm::distance(gaugeRect().Centre(), before.Centre()), 1) << "the gauge stayed out of her way";
    Drive("expect errors == 0");
}

// "Creature Power to open: hatch creatures" stood by its locked area with bubbles resting about it, and jumped 110 px
// up when they were popped, while the camera stood still: a bubble that only grazed its edge had pushed it the whole
// way past the glass. It steps off a bubble by the shortest way, and where bubbles lie thicker than it is tall it keeps
// its place over them; when they go it is back where it stood.
TEST_F(HudGivesWayTest, APowerGaugeStepsOffABubbleByAShortWayAndKeepsByItsPlace) {
    Drive("lobby\nskip-lessons\nwait 1");
    Handle<UIAreaUnlock> gauge;
    for (const Handle<UIAreaUnlock>& each : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
        const Handle<ReadableOnBoard> readable = each->Object().GetComponent<ReadableOnBoard>();
        if (readable && readable->Alpha() >= 1) gauge = each;
    }
    ASSERT_TRUE(gauge);
    const auto gaugeRect = [&] { return gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect(); };
    const Rect before = gaugeRect();
    // Where the middles of the bubbles' glass stand, from the gauge's middle and in glass heights.
    constexpr float Glass = 170;
    const float grazing = -(before.Size().y / 2 + Glass / 2 - 20);
    const struct {
        const char* name;
        std::vector<float> below;
        bool clears;
    } cases[] = {
        {"one grazing its bottom edge", {grazing}, true},
        {"a column from its middle down", {0, -Glass, -2 * Glass}, false},
    };
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    for (const auto& bubbles : cases) {
        SCOPED_TRACE(bubbles.name);
        std::vector<Handle<FloatingObj>> made;
        for (const float below : bubbles.below) {
            const Vec2 place = before.Centre() + Vec2(0, below) - Vec2(0, 10);
            const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
            made.push_back(
                floating.AddObject(eFloatingObjType::BUBBLE, Vec3(place, -10), SFloatingData::Objects{record}));
            ASSERT_TRUE(made.back());
        }
        float farthest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            Drive("wait 0.02");
            farthest = std::max(farthest, glm::distance(gaugeRect().Centre(), before.Centre()));
        }
        EXPECT_LE(farthest, before.Size().y) << "the gauge went far from its place";
        if (bubbles.clears) {
            const Rect glass = Rect::Around(Vec2(made.front()->Position()) + Vec2(0, 10), Vec2(Glass));
            const Vec2 common = gaugeRect().Intersection(glass).Size();
            EXPECT_FALSE(common.x > 1 && common.y > 1) << "the gauge lies over the bubble";
        }
        for (const Handle<FloatingObj>& bubble : made) floating.RemoveFloatingObject(*bubble);
        Drive("wait 0.5");
        EXPECT_LT(glm::distance(gaugeRect().Centre(), before.Centre()), 1) << "the gauge did not come back";
    }
    Drive("expect errors == 0");
}

// A plate just under the top band with a bubble grazing its foot steps off the glass the shortest way, and that way
// may lead up under the band: it stays whole in the open view and off the glass, rather than fade under the HUD.
TEST_F(HudGivesWayTest, APlateJustUnderTheTopBandStepsOffABubbleAndStaysInTheOpen) {
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("lobby\nskip-lessons\nresize {}\nwait 3", size));
        for (int x = 6; x <= 24; ++x) {
            for (int y = 5; y <= 23; ++y) {
                if (CampEngine::GetCampCell(x, y)) MainCampCells::Open(x, y);
            }
        }
        const Vec2 centre(CampEngine::GetCampCell(15, 14)->DisplayPos());
        CampEngine::Mod_CameraMgr().SetMainCameraProperty(centre.x, centre.y, 720);
        SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
        root.SetActive(true);
        root.SetPosition(Vec3(centre, 0));
        Drive("wait 1.5");
        const Widget& tap = *root.FindDescendant("tap")->GetComponent<Widget>();
        const Rect clear = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
        const Rect laid = tap.WorldRect();
        // Its top a little under the band's edge.
        const float lift = clear.max.y - 10 - laid.max.y;
        const Vec3 place = root.Position() + Vec3(0, lift, 0);
        root.SetPosition(place);
        Drive("wait 0.5");
        const Rect before = tap.WorldRect();
        ASSERT_TRUE(before.max.y <= clear.max.y && before.max.y > clear.max.y - 30) << "the plate stands elsewhere";

        constexpr float Glass = 170;
        const Vec2 glassMiddle = Vec2(before.Centre().x, before.min.y - Glass / 2 + 20);
        const auto record = std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs));
        auto& floating = CampEngine::Mod_FloatingObjectMgr();
        const Handle<FloatingObj> bubble = floating.AddObject(
            eFloatingObjType::BUBBLE, Vec3(glassMiddle - Vec2(0, 10), -10), SFloatingData::Objects{record});
        ASSERT_TRUE(bubble);
        Drive("wait 1.5");
        const Rect shown = tap.WorldRect();
        const Rect glass = Rect::Around(Vec2(bubble->Position()) + Vec2(0, 10), Vec2(Glass));
        // The button pulses past the rectangle that the layout keeps clear.
        const Vec2 pulse = shown.Size() * 0.1f;
        const Vec2 common = shown.Intersection(glass).Size();
        EXPECT_FALSE(common.x > pulse.x && common.y > pulse.y) << "the plate lies over the bubble";
        EXPECT_LE(shown.max.y, clear.max.y + pulse.y) << "the plate went under the top band";
        EXPECT_EQ(root.GetComponent<ReadableOnBoard>()->Alpha(), 1);
        floating.RemoveFloatingObject(*bubble);
        root.DestroyImmediate();
    }
    Drive("expect errors == 0");
}

// The clock over a house by the left column, on land crowded to its right and below with bare land a few rows up,
// rose far above its house to come out from under the column, and jumped back down as the view moved on. It rises by
// no more than its own height, whether it slides out while the view moves or comes out at rest.
TEST_F(HudGivesWayTest, AClockByTheLeftColumnRisesNoMoreThanItsHeightAboveItsHouse) {
    for (const char* size : {"1280 720", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("lobby\nskip-lessons\nresize {}\nwait 3", size));
        const Vec2 house(CampEngine::GetCampCell(15, 14)->DisplayPos());
        const auto forEachCell = [](const auto& visit) {
            for (int x = 6; x <= 24; ++x) {
                for (int y = 5; y <= 23; ++y) {
                    if (const CampCell* cell = CampEngine::GetCampCell(x, y)) visit(x, y, Vec2(cell->DisplayPos()));
                }
            }
        };
        forEachCell([](int x, int y, Vec2) { MainCampCells::Open(x, y); });
        Drive(fmt::format("fill {}\nwait 0.5", Twigs));
        forEachCell([&](int x, int y, Vec2 at) {
            if (at.y > house.y + 200 && std::abs(at.x - house.x) < 500) MainCampCells::Open(x, y);
        });
        // The view stands so that the column's band reaches over the clock's left half.
        auto& cameras = CampEngine::Mod_CameraMgr();
        cameras.SetMainCameraProperty(house.x, house.y, 720);
        Drive("wait 0.5");
        const float toColumn = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect()).min.x - house.x;
        cameras.SetMainCameraProperty(house.x - toColumn, house.y, 720);
        Drive("wait 0.5");

        SceneObject& root = Template::Get("UIRemainTimer").Instantiate(SceneObject::Create());
        root.SetActive(true);
        root.SetPosition(Vec3(house + Vec2(0, 40), 0));
        Drive("wait 0.02");
        const float laid = house.y + 40;
        const float height = Widget::Of(root).WorldRect().Size().y;
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Still at first, then a slow pan that brings the clock farther under the column.
            if (frame >= 40) {
                const Vec3 at = CampEngine::WorldCamera().Object().Position();
                cameras.SetMainCameraProperty(at.x + 3, at.y, 720);
            }
            Drive("wait 0.02");
            highest = std::max(highest, root.Position().y - laid);
        }
        EXPECT_LE(highest, height) << "the clock rose far above its house";
        root.DestroyImmediate();
    }
}

// A power gauge standing over a Life Spark's arrow, in a window as small as 1024 x 768, covered the arrow and had its
// figures covered by it: it gives way to the arrow and the spark, and once the arrow has gone it comes back.
TEST_F(HudGivesWayTest, APowerGaugeGivesWayToAnArrowAndWhatItPoints) {
    Drive(
        fmt::format("resize 1024 768\nlobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nlook-at-cell 17 16 700\n"
                    "wait 1",
                    1200101));
    const Handle<CampObjectBase> spark = CampEngine::GetCampCell(17, 16)->Campobject();
    ASSERT_TRUE(spark);
    spark->ShowArrowGuid();
    Handle<UIAreaUnlock> gauge;
    for (const Handle<UIAreaUnlock>& each : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
        if (each->Object().IsActive()) gauge = each;
    }
    ASSERT_TRUE(gauge);
    const auto gaugeRect = [&] { return gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect(); };
    const Rect mark = spark->ReachOfGuide(true);
    // The gauge's owner puts it over the arrow's top.
    const Vec3 stood = gauge->Object().Position();
    gauge->Object().SetPosition(stood + Vec3(Vec2(mark.Centre().x, mark.max.y) - gaugeRect().Centre(), 0));
    Drive("wait 0.5");
    const Vec2 common = gaugeRect().Intersection(mark).Size();
    EXPECT_FALSE(common.x > 1 && common.y > 1) << "the gauge lies over the arrow by " << common.x << " x " << common.y;
    spark->HideArrowGuide();
    Drive("wait 0.5");
    const Vec2 back = gaugeRect().Intersection(mark).Size();
    EXPECT_TRUE(back.x > 1 && back.y > 1) << "the gauge stayed out of the way of an arrow that has gone";
}

// "Creature Power to open: hatch creatures" stood by its locked area, and an arrow came over a thing beside it: the
// gauge was pushed down past the arrow and the thing, over other land and bubbles, and jumped back when the arrow moved
// on, while the camera stood still. Wherever along the mark it stands, it moves off it by a short way at most, and
// stays by its place.
TEST_F(HudGivesWayTest, APowerGaugeStaysByItsPlaceWhenAMarkComesOverIt) {
    Drive(fmt::format("lobby\nskip-lessons\nmission 5\nwait 4\nput 17 16 {}\nlook-at-cell 17 16 700\nwait 1", 1200101));
    const Handle<CampObjectBase> spark = CampEngine::GetCampCell(17, 16)->Campobject();
    ASSERT_TRUE(spark);
    Handle<UIAreaUnlock> gauge;
    for (const Handle<UIAreaUnlock>& each : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
        if (each->Object().IsActive()) gauge = each;
    }
    ASSERT_TRUE(gauge);
    const auto gaugeRect = [&] { return gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect(); };
    spark->ShowArrowGuid();
    Drive("wait 0.5");
    const Rect mark = spark->ReachOfGuide(true);
    for (const float along : {0.8f, 0.6f, 0.4f}) {
        SCOPED_TRACE(along);
        spark->HideArrowGuide();
        Drive("wait 0.5");
        // Its owner puts it there, on the mark's line.
        const Vec2 to(mark.Centre().x, mark.min.y + along * mark.Size().y);
        gauge->Object().SetPosition(gauge->Object().Position() + Vec3(to - gaugeRect().Centre(), 0));
        Drive("wait 0.5");
        const Vec2 stood = gaugeRect().Centre();
        spark->ShowArrowGuid();
        Drive("wait 0.5");
        EXPECT_LE(glm::distance(gaugeRect().Centre(), stood), 2 * gaugeRect().Size().y) << "the gauge left its place";
    }
}

// The Quests button's note, which says where a tap flew to, may show over a power gauge on the board: while it shows
// the gauge gives way, so that neither covers the other's words.
TEST_F(HudGivesWayTest, APowerGaugeGivesWayToTheQuestsButtonsNote) {
    Drive(
        "lobby\nskip-lessons\nmission 5\nwait 4\nopen-area 1\nwait 8\nlook-at-cell 13 18 600\nwait 1\nclick btnSelf\n"
        "wait 0.5");
    const Handle<Widget> found = WidgetSearch::FindVisible("visitNote/bubble");
    ASSERT_TRUE(found);
    const Handle<SceneObject> note = &found->Object();
    const Widget& noteWidget = *found;
    const std::optional<Affine> noteToScreen = note->GetComponentInParents<Canvas>()->ToScreenMapping();
    ASSERT_TRUE(noteToScreen);
    const Rect noteRect = noteWidget.WorldRect();
    const Rect noteOnScreen = Rect{noteToScreen->Apply(noteRect.min), noteToScreen->Apply(noteRect.min)}.Including(
        noteToScreen->Apply(noteRect.max));
    Handle<UIAreaUnlock> gauge;
    for (const Handle<UIAreaUnlock>& each : World::Current().Scenes().FindAll<UIAreaUnlock>()) {
        if (each->Object().IsActive()) gauge = each;
    }
    ASSERT_TRUE(gauge);
    const Camera& camera = CampEngine::WorldCamera();
    const auto gaugeOnScreen = [&] {
        const Rect world = gauge->Object().FindDescendant("tap")->GetComponent<Widget>()->WorldRect();
        const Affine toScreen = camera.WorldToScreenMapping();
        return Rect{toScreen.Apply(world.min), toScreen.Apply(world.min)}.Including(toScreen.Apply(world.max));
    };
    // Its owner puts it under the note.
    const Vec3 stood = gauge->Object().Position();
    gauge->Object().SetPosition(
        stood + Vec3(camera.ScreenToWorld(noteOnScreen.Centre()) - camera.ScreenToWorld(gaugeOnScreen().Centre()), 0));
    Drive("wait 0.2");
    ASSERT_TRUE(note->IsActive());
    const Vec2 common = gaugeOnScreen().Intersection(noteOnScreen).Size();
    EXPECT_FALSE(common.x > 1 && common.y > 1) << "the gauge lies under the note by " << common.x << " x " << common.y;
}

// Land crowded with objects leaves a widget under the bottom bar no way out that is clear of them all: once nothing
// moves it still comes out into the open, over some of them, and takes its tap, as on bare land.
TEST_F(HudGivesWayTest, AWidgetUnderABandOverCrowdedLandComesIntoTheOpenAtRest) {
    Drive("lobby\nskip-lessons\nresize 1280 720\nwait 3");
    for (int x = 6; x <= 24; ++x) {
        for (int y = 5; y <= 23; ++y) {
            if (CampEngine::GetCampCell(x, y)) MainCampCells::Open(x, y);
        }
    }
    Drive(fmt::format("fill {}\nwait 0.5", Twigs));
    const CampCell& middle = *CampEngine::GetCampCell(15, 14);
    ASSERT_TRUE(middle.Campobject());
    const Vec2 centre(middle.DisplayPos());

    // The view stands so that the widget, over the middle of the land, lies under the bottom bar.
    const Vec2 view = centre + Vec2(0, 610);
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(view.x, view.y, 720);
    SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
    root.SetActive(true);
    root.SetPosition(Vec3(centre, 0));
    Drive("wait 1.5");
    ASSERT_EQ(Vec2(CampEngine::WorldCamera().Object().Position()), view) << "the view cannot go there";

    const Widget& tap = *root.FindDescendant("tap")->GetComponent<Widget>();
    EXPECT_EQ(root.GetComponent<ReadableOnBoard>()->Alpha(), 1);
    const Handle<SceneObject> hit =
        WidgetSystem::Current().HitTest(CampEngine::WorldCamera().WorldToScreen(tap.WorldRect().Centre()));
    EXPECT_TRUE(hit && hit->IsWithin(root));
    root.DestroyImmediate();
}

// A widget brought out from under a band at rest, then hidden, shows again where its place now is: in the middle of
// the open view it stands on its place from the first frame, rather than gliding back from where it came out before.
TEST_F(HudGivesWayTest, AWidgetShownAgainStandsOnItsPlaceWithoutItsFormerWayOut) {
    Drive("lobby\nskip-lessons\nresize 1280 720\nwait 3");
    for (int x = 6; x <= 24; ++x) {
        for (int y = 5; y <= 23; ++y) {
            if (CampEngine::GetCampCell(x, y)) MainCampCells::Open(x, y);
        }
    }
    Drive(fmt::format("fill {}\nwait 0.5", Twigs));
    const Vec2 centre(CampEngine::GetCampCell(15, 14)->DisplayPos());
    auto& cameras = CampEngine::Mod_CameraMgr();
    cameras.SetMainCameraProperty(centre.x, centre.y + 610, 720);
    SceneObject& root = Template::Get("TabToUnlcokArea").Instantiate(SceneObject::Create());
    root.SetActive(true);
    root.SetPosition(Vec3(centre, 0));
    Drive("wait 1.5");
    ASSERT_GT(glm::distance(Vec2(root.Position()), centre), 50) << "it never came out";

    root.SetActive(false);
    cameras.SetMainCameraProperty(centre.x, centre.y, 720);
    Drive("wait 0.1");
    root.SetActive(true);
    Drive("wait 0.02");
    EXPECT_LT(glm::distance(Vec2(root.Position()), centre), 1);
    root.DestroyImmediate();
}

// On a window held upright the bar below, which carries the lessons' lines, is drawn larger and stands higher than the
// band the bars keep: the open part of the view that the game counts ends at the bar, and a bubble thrown down where
// its glass would lie under the bar's top comes to rest clear of it. On a wide window the bar stays within the band.
TEST_F(HudGivesWayTest, TheBarBelowIsAmongTheBandsThatBubblesKeepClearOf) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 4\nresize 720 1280\nlook-at-cell 17 16 500\nwait 1");
    const Widget& bar = Widget::Of(Lobby::Registered()->DescriptionBar()->Object());
    const auto toScreen = bar.Object().GetComponentInParents<Canvas>()->ToScreenMapping();
    ASSERT_TRUE(toScreen);
    const float barTop = toScreen->Bounds(bar.WorldRect()).max.y;
    const Camera& camera = CampEngine::WorldCamera();
    const auto openFoot = [&] { return camera.WorldToScreen(HudBands::OpenPartOf(camera.ViewRect()).min).y; };
    EXPECT_GE(openFoot(), barTop - 1) << "the open part reaches down under the bar";

    // Its glass's foot a few pixels under the bar's top, in the middle of the window.
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    const auto record = [] { return std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs)); };
    const auto probe = floating.AddObject(eFloatingObjType::BUBBLE, Vec3(camera.ScreenToWorld({360, 640}), -10),
                                          SFloatingData::Objects{record()});
    ASSERT_TRUE(probe);
    const Rect extent = probe->Extent();
    floating.RemoveFloatingObject(*probe);
    const Vec2 foot = camera.ScreenToWorld({360, barTop - 8});
    floating.AddBubbleAndThrow(BubbleSpawnInfo(Vec3(foot, 0), record()), Vec3(foot.x, foot.y - extent.min.y, 0), 0);
    Drive("wait 4");
    const auto& bubble = floating.FloatingObjs().back();
    ASSERT_FALSE(bubble->IsFlying());
    const Vec2 at(bubble->Position());
    EXPECT_GE(camera.WorldToScreen(at + Vec2(0, extent.min.y)).y, barTop - 1)
        << "rests with its glass under the bar, at " << at.x << ", " << at.y;

    Drive("resize 1280 800\nwait 0.5");
    const auto wide = bar.Object().GetComponentInParents<Canvas>()->ToScreenMapping();
    EXPECT_GE(openFoot(), wide->Bounds(bar.WorldRect()).max.y - 1);
    EXPECT_NEAR(openFoot(), HudBands::Bottom * Canvas::ScreenScale(), 1) << "a wide window's band moved";
}

}  // namespace

// A bubble's name over its arrow stood just above a house's clock, wide enough to reach over the clock's "Free"
// button. The clock could neither rise past the name nor sink onto its house, so it stayed, and the name covered the
// button. It steps sideways off the name instead, by no more than keeps its middle over its house.
TEST_F(HudGivesWayTest, AClockStepsAsideFromAWideNameJustOverItSoThatItsButtonShows) {
    Drive("lobby\nskip-lessons\nwait 3");
    const Vec2 house(CampEngine::GetCampCell(15, 14)->DisplayPos());
    CampEngine::Mod_CameraMgr().SetMainCameraProperty(house.x, house.y, 720);
    Drive("wait 0.5");
    SceneObject& clock = Template::Get("UIRemainTimer").Instantiate(SceneObject::Create());
    clock.SetActive(true);
    clock.SetPosition(Vec3(house + Vec2(0, 40), 0));
    clock.GetComponent<UIRemainTimer>()->SetCreatureAwakeAdButton(true, 1);
    Drive("wait 0.3");
    const Widget& button = *clock.FindDescendant("btnAd")->GetComponent<Widget>();
    const Rect laid = Widget::Of(clock).WorldRect();
    const Rect free = button.WorldRect();

    SceneObject& name = Template::Get("ObjectArrow").Instantiate(SceneObject::Create());
    name.SetActive(true);
    Drive("wait 0.02");
    const Widget& plate = *name.FindDescendant("arrowWord")->GetComponent<Widget>();
    // Its bottom left corner over the middle of the button.
    name.SetPosition(name.Position() + Vec3(free.Centre() - plate.WorldRect().min, 0));
    Drive("wait 0.5");
    const Vec2 common = button.WorldRect().Intersection(plate.WorldRect()).Size();
    EXPECT_FALSE(common.x > 1 && common.y > 1) << "the name covers the button by " << common.x << " x " << common.y;
    EXPECT_LE(std::abs(Widget::Of(clock).WorldRect().Centre().x - laid.Centre().x), laid.Size().x / 2)
        << "the clock went far from its house";
    name.DestroyImmediate();
    Drive("wait 0.5");
    EXPECT_LT(glm::distance(Widget::Of(clock).WorldRect().Centre(), laid.Centre()), 1) << "the clock did not come back";
    clock.DestroyImmediate();
}

// A Life Spark lay on the cell behind a napping creature's tent, under the nap clock, and the arrow that asked for it
// pointed into the clock's numbers. No place within the clock's rules clears that cell, so the clock stays where it is
// but thins while what the player is asked to reach stands behind it, lets taps through to that, and comes back whole
// once it has gone. A lesson's hand showing a move there is the same.
TEST_F(HudGivesWayTest, ANapClockThinsAndLetsTapsThroughWhileWhatItCoversIsAskedFor) {
    Drive(fmt::format("lobby\nskip-lessons\nwait 3\nput 17 17 {}\ngive-creature 2500201 19 19\nwait 1\nstamina 1 0",
                      LeafTent));
    Drive("until sleepers == 1 within 40\nlook-at-cell 17 17 600\nwait 3");
    const CampCell& tent = *CampEngine::GetCampCell(17, 17);
    const Handle<SceneObject> clock = tent.Campobject()->Object().FindDescendant("uiRemainTimer");
    ASSERT_TRUE(clock && clock->IsActive());
    const ReadableOnBoard& readable = *clock->GetComponent<ReadableOnBoard>();
    const Rect laid = Widget::Of(*clock).WorldRect();
    // Its wake-up button takes a tap even over a thing of the land; the rest of it leaves that tap to the thing.
    const Handle<SceneObject> wake = clock->FindDescendant("btnAd");
    ASSERT_TRUE(wake && wake->IsActive());
    const Vec2 button = *WidgetSearch::ScreenCentre(Widget::Of(*wake));
    ASSERT_TRUE(WidgetSystem::Current().HitTest(button)) << "the clock takes no tap to begin with";
    // The open cell behind the tent nearest to the clock's middle.
    CampCell* under = nullptr;
    for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (!cell->IsEmptyAndActive() || cell->DisplayPos().y <= tent.DisplayPos().y) continue;
        const auto away = [&](const CampCell* c) { return glm::distance(Vec2(c->DisplayPos()), laid.Centre()); };
        if (!under || away(cell) < away(under)) under = cell;
    }
    ASSERT_TRUE(under);
    Drive(fmt::format("put {} {} 1200101\nwait 0.5", under->PosX(), under->PosY()));
    const Handle<CampObjectBase> spark = under->Campobject();
    ASSERT_TRUE(spark);
    ASSERT_TRUE(laid.Overlaps(spark->ReachOfGuide(true))) << "the spark lies clear of the clock already";
    // Standing over its house, the clock steps sideways off the spark's picture behind it where it has room to: from
    // there a mark must not move it again.
    const Rect rest = Widget::Of(*clock).WorldRect();
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    const struct {
        const char* mark;
        std::function<void()> show, hide;
    } marks[] = {
        {"an arrow", [&] { spark->ShowArrowGuid(); }, [&] { spark->HideArrowGuide(); }},
        {"a lesson's move", [&] { floating.MarkLessonMove(under->Campobject()->ReachOfGuide(false)); },
         [&] { floating.ForgetLessonMove(); }},
    };
    // The arrow at the house's own wake-up button asks for the clock itself: it stays whole and takes the tap.
    const Handle<CreatureHouse> house = tent.Campobject().As<CreatureHouse>();
    ASSERT_TRUE(house && house->ShowArrowGuidForAdButton());
    Drive("wait 1");
    EXPECT_EQ(readable.Alpha(), 1);
    EXPECT_TRUE(WidgetSystem::Current().HitTest(button)) << "the clock lets the tap its arrow asks for through";
    house->HideArrowGuide();
    for (const auto& each : marks) {
        SCOPED_TRACE(each.mark);
        each.show();
        Drive("wait 1");
        EXPECT_NEAR(readable.Alpha(), 0.35f, 0.02f);
        EXPECT_FALSE(WidgetSystem::Current().HitTest(button)) << "the thin clock keeps the tap";
        EXPECT_LT(glm::distance(Widget::Of(*clock).WorldRect().Centre(), rest.Centre()), 1) << "the clock moved";
        each.hide();
        Drive("wait 1");
        EXPECT_EQ(readable.Alpha(), 1) << "the clock did not come back";
        EXPECT_TRUE(WidgetSystem::Current().HitTest(button));
    }
}
