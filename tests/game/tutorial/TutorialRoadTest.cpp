#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/creatures/CreatureHouse.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/GridHighlight.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/merge/MergeGuide.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIRemainTimer.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Toggle.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/SUserData.h"
#include "scenes/Lobby.h"
#include "support/CapturedLog.h"
#include "support/PlayTest.h"
#include "support/RecordingAudioOutput.h"
#include "support/ShippedObjects.h"
#include "tutorial/ModuleTutorialManager.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/hud/GivesWayToBubbles.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRoruzeAwake.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

using enum eTutorialType;

/// The whole game, at the first sessions of a new player.
class TutorialRoadTest : public PlayTest {
protected:
    static ModuleTutorialManager& Tutorials() { return CampEngine::Mod_TutorialMgr(); }
    static void MarkDone(eTutorialType type) { Tutorials().SetTutorialDone(type); }
    static bool IsDone(eTutorialType type) { return Tutorials().IsTutorialDone(type); }

    static void Merge(QuestType type, int targetId) {
        EventManager::TriggerEvent(QuestEvent(type, {.targetId = targetId}));
    }

    /// Pages through the conversation on screen, of so many pages, and closes it.
    void FinishDialogue(int pages) {
        Drive("until popup == Popup_Dialogue within 5\nwait 0.5");
        for (int page = 1; page < pages; ++page) Drive("click next");
        Drive("click check\nwait 0.5");
    }

    /// Mission 4's island rises while the player pops the angel's bubbles: its lesson has the turn, and its look waits
    /// for the popping to end.
    void RaiseMission4WhilePopping() {
        Drive("lobby\nskip-lessons\nset-value TUTORIALMISSION4_0 \"\"\nmission 3\nwait 4\nlook-at-cell 17 15 750");
        Drive(
            "heal-island\nuntil island.angelReady == true within 15\ntap-angel\nuntil bubbles >= 4 within 15\nwait 4");
        Drive("mission 4\ntap-floating\nwait 2.5\ntap-floating\nwait 2.5\ntap-floating\nwait 2.5");
    }

    /// The lobby with the first land open, the lessons before it done.
    void OpenFirstLand() {
        Drive("lobby");
        MarkDone(TUTORIALMISSION1);
        MarkDone(TUTORIALAREA01_0);
        Drive("open-area 1\nwait 4");
    }

    /// The empty cell at this place of the driver's list of them.
    Vec2Int EmptyCell(int index) {
        const Json empty = State("emptyCells");
        const Json::Array& at = empty.Elements()[index].Elements();
        return {at[0].AsInt(), at[1].AsInt()};
    }

    /// A creature fresh from its egg near the view, free for the double tap that sends one to a tree. Harvesting is
    /// held, as the lessons hold it, so that it leaves the trees as the test has put them.
    void GiveRestedCreature() {
        CampEngine::Mod_CreatureMgr().SetHarvest(false);
        Drive("give-creature 2500101");
    }

    /// A Young Tree of Life put on the cell: the object that stands there.
    CampObjectBase& PutSapling(Vec2Int cell) {
        Drive(fmt::format("put {} {} {}", cell.x, cell.y, LifeSapling));
        return *CampEngine::GetCampCellOnCoordinate(cell)->Campobject();
    }
};

TEST_F(TutorialRoadTest, DoneMeansAnyStoredValueButAnEmptyOne) {
    Drive("lobby");
    MPKeyValuePair& store = *Global::DataMgr().KeyValuePair();
    EXPECT_FALSE(IsDone(TUTORIALCOINAPPEAR));
    store.SetValue("TUTORIALCOINAPPEAR", "");
    EXPECT_FALSE(IsDone(TUTORIALCOINAPPEAR));
    store.SetValue("TUTORIALCOINAPPEAR", "1");
    EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));

    int told = 0;
    const Owner listener;
    Tutorials().NotifyTutorialFinished.Add(listener, [&](eTutorialType) { ++told; });
    Tutorials().CheckAndSetDone(TUTORIALCOINAPPEAR);
    Tutorials().SetTutorialDone(TUTORIALCOINAPPEAR);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(store.TryGetValue("TUTORIALCOINAPPEAR"), "99");
}

TEST_F(TutorialRoadTest, TheFirstMeetingTalksThenGuidesTheMergeOfTheEggs) {
    Drive(R"(
        lobby
        until popup == Popup_Dialogue within 6
        expect dialogue == 1
        expect engineState == "SUSPEND"
        wait 0.5
        key escape
        expect dialogue == 1
        click next
        click next
        key escape
        expect popup == ""
        expect tutorial.guiding == true
        expect tutorial.from == [19,16]
        expect tutorial.to == [18,16]
        expect engineState == "IDLE")");
    EXPECT_TRUE(IsDone(TUTORIALMISSION1));

    // The lit cell lies where the outline of an egg dragged onto it would.
    const auto hands = World::Current().Scenes().FindAll<TutorialHand>();
    ASSERT_EQ(hands.size(), 1u);
    GridHighlight& outline = CampEngine::Module_gridHighlight();
    outline.SetPosition(CampEngine::CellPositionToWorldPosition({18, 16}));
    outline.Show(GridHighlight::STATE::NORMAL, eSizeType::ONE_ONE);
    const Vec2 lit(hands[0]->Object().FindDescendant("target")->Position());
    EXPECT_LT(glm::distance(lit, Vec2(outline.Object().GetComponentInChildren<SpriteRenderer>()->Object().Position())),
              0.01f);
    outline.Hide();

    // Another egg cannot go anywhere but where the hand points.
    Drive("drag-cell 18 15 18 16\nwait 1\nexpect-cell 18 15 1500201\nexpect tutorial.guiding == true");
    Drive("drag-cell 19 16 18 16\nwait 1\nexpect tutorial.guiding == false\nexpect-cell 18 15 0");
}

TEST_F(TutorialRoadTest, AnOpenHandIsSeenOnlyOverTheEggItCarries) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check\nwait 0.5");
    const auto hands = World::Current().Scenes().FindAll<TutorialHand>();
    ASSERT_EQ(hands.size(), 1u);
    SceneObject& hand = *hands[0]->Object().FindDescendant("hand");
    const SpriteRenderer& sprite = *hand.FindDescendant("sprite")->GetComponent<SpriteRenderer>();
    const Vec2 from(CampEngine::CellPositionToWorldPosition({19, 16}));
    const Vec2 to(CampEngine::CellPositionToWorldPosition({18, 16}));
    const float reach = glm::distance(from, to) / 4;

    // Over three rounds, a hand seen open (not pressing) is over the egg that it will carry, and one seen near the
    // target is pressing, carrying the egg there: at the target's neighbours it would seem to press another egg.
    int open = 0;
    int atTarget = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Drive("wait 0.05");
        if (sprite.Alpha() < 0.5f) continue;
        const Vec2 at(hand.Position());
        const bool isOpen = hand.LocalScale().x > 0.95f;
        if (isOpen) {
            ++open;
            EXPECT_LT(glm::distance(at, from), reach) << "frame " << frame;
        }
        if (glm::distance(at, to) < reach * 2) {
            ++atTarget;
            EXPECT_FALSE(isOpen) << "frame " << frame;
        }
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(atTarget, 0);
}

// Mission 2's first hand carries the far seed past the near one, which cannot make the merge: a hand seen over the
// near seed, pressing or open, looks as if it meant that one.
TEST_F(TutorialRoadTest, TheSeedLessonsHandNeverStandsOverASeedItDoesNotCarry) {
    Drive(
        "lobby\nskip-lessons\nset-value TUTORIALMISSION2 \"\"\nset-value TUTORIALMISSION2CLEAR \"\"\nmission 2\n"
        "until conversation == Merge within 10");
    FinishDialogue(3);
    Drive("until tutorial.shown != null within 3\nexpect tutorial.from == [18,14]");
    const auto hands = World::Current().Scenes().FindAll<TutorialHand>();
    ASSERT_EQ(hands.size(), 1u);
    const SpriteRenderer& sprite = *hands[0]->Object().FindDescendant("hand/sprite")->GetComponent<SpriteRenderer>();
    const auto pictureOn = [](Vec2Int cell) {
        return *CampEngine::GetCampCellOnCoordinate(cell)->Campobject()->NewSkin()->GetSpriteRenderer()->Bounds();
    };
    const Rect others[] = {pictureOn({17, 15}), pictureOn({16, 14})};

    // Two rounds of the hand, a glance every few frames.
    int seen = 0;
    for (int frame = 0; frame < 100; ++frame) {
        Drive("wait 0.05");
        if (sprite.Alpha() < 0.5f) continue;
        ++seen;
        const Rect hand = *sprite.Bounds();
        for (const Rect& other : others) {
            const Rect covered = hand.Intersection(other);
            const float share =
                covered.IsEmpty() ? 0 : covered.Size().x * covered.Size().y / (hand.Size().x * hand.Size().y);
            EXPECT_LT(share, 0.1f) << "frame " << frame << ": the hand stands over a seed it does not carry";
        }
    }
    EXPECT_GT(seen, 20);
}

// The hand's finger stays on the pale copy that it carries, at rest and all along the way, on whichever side of its
// finger it hangs to keep off the other lit objects.
TEST_F(TutorialRoadTest, TheLessonsHandPointsAtWhatItCarriesOnWhicheverSideItHangs) {
    const char* const lessons[] = {
        "lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check",
        "skip-lessons\nset-value TUTORIALMISSION2 \"\"\nset-value TUTORIALMISSION2CLEAR \"\"\nmission 2\n"
        "until conversation == Merge within 10\nwait 0.5\nclick next\nclick next\nclick check",
    };
    bool mirrored = false;
    for (const char* const lesson : lessons) {
        SCOPED_TRACE(lesson);
        Drive(std::string(lesson) + "\nuntil tutorial.shown != null within 3");
        const auto hands = World::Current().Scenes().FindAll<TutorialHand>();
        ASSERT_EQ(hands.size(), 1u);
        const SceneObject& hand = *hands[0]->Object().FindDescendant("hand");
        const SpriteRenderer& sprite = *hand.FindDescendant("sprite")->GetComponent<SpriteRenderer>();
        const SpriteRenderer& ghost = *hand.FindDescendant("ghost")->GetComponent<SpriteRenderer>();
        int seen = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Drive("wait 0.05");
            if (sprite.Alpha() < 0.5f) continue;
            ++seen;
            mirrored = mirrored || sprite.FlipX();
            // The finger is the picture's top corner on the side away from where the hand hangs.
            const Rect picture = *sprite.Bounds();
            const Vec2 finger(sprite.FlipX() ? picture.max.x : picture.min.x, picture.max.y);
            const Rect carried = *ghost.Bounds();
            EXPECT_TRUE(finger.x >= carried.min.x && finger.x <= carried.max.x && finger.y >= carried.min.y &&
                        finger.y <= carried.max.y)
                << "frame " << frame << ": the finger points beside the copy it carries";
        }
        EXPECT_GT(seen, 20);
    }
    EXPECT_TRUE(mirrored) << "no lesson here hangs its hand mirrored";
}

TEST_F(TutorialRoadTest, AMoveThatTheLessonRefusesAnswersWithAShakeTheBoardsNoAndAWord) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check");
    ASSERT_TRUE(Tutorials().IsTutorialAnimationPlay());
    const RecordingAudioOutput audio;
    const auto refusals = [&audio] { return std::ranges::count(audio.Played(), "tovo_sfx_common_feedback_negative"); };
    const auto squashed = [](Vec2Int cell) {
        const auto object = CampEngine::GetCampCellOnCoordinate(cell)->Campobject();
        return object->NewSkin()->Object().LocalScale().x < 0.95f;
    };

    // The egg that the hand means, dropped beside the cell it points at, goes home with the same answer as a press on
    // another egg.
    Drive("drag-cell 19 16 19 15\nwait 0.05");
    EXPECT_EQ(refusals(), 1);
    EXPECT_TRUE(squashed({19, 16}));
    // And says it in words, for a player who hears nothing.
    Drive("expect-text screenToastMessage Not that one yet: make the move the hand shows!");
    Drive("wait 1\nexpect-cell 19 16 1500201\nexpect tutorial.guiding == true");
    EXPECT_FALSE(squashed({19, 16})) << "back to its rest scale";
    // The top left egg, which the hand never stands over on its way, as it does over the bottom one.
    Drive("tap-cell 18 17\nwait 0.05");
    EXPECT_EQ(refusals(), 2);
    EXPECT_TRUE(squashed({18, 17}));

    // The lesson holds the view still, so a finger that travels from another egg tried to carry it: the egg stays
    // and answers as it does to a tap.
    Drive("wait 1\ndrag-cell 18 17 14 17\nwait 0.05\nexpect-cell 18 17 1500201");
    EXPECT_EQ(refusals(), 3);

    // A finger still down as it sets off with the bottom egg, before the hand that has started over reaches it, is
    // answered at once, while the player still tries, and not a second time as it lifts.
    const Vec2 egg = CampEngine::WorldCamera().WorldToScreen(Vec2(CampEngine::CellMiddlePosition({18, 15})));
    Drive(fmt::format("wait 0.5\npress {} {}\nwait 0.1\nmove {} {}\nwait 0.05", egg.x, egg.y, egg.x + 20, egg.y + 20));
    EXPECT_EQ(refusals(), 4);
    EXPECT_TRUE(squashed({18, 15}));
    Drive(fmt::format("move {} {}\nwait 0.1", egg.x + 60, egg.y + 60));
    EXPECT_EQ(refusals(), 4);
    // An egg like the one the hand carries is told which one goes to the glowing cell.
    Drive("expect-text screenToastMessage Not that one: drag the one the hand carries onto the glowing cell.");
    Drive(fmt::format("release {} {}\nwait 0.1\nexpect-cell 18 15 1500201", egg.x + 60, egg.y + 60));
    EXPECT_EQ(refusals(), 4);

    // A short press that only selects is no refusal.
    Drive("wait 1\ntap-cell 19 16\nwait 0.1");
    EXPECT_EQ(refusals(), 4);
    Drive("drag-cell 19 16 18 16\nwait 1\nexpect tutorial.guiding == false");
}

// The refusal's words are what tells a player who hears nothing why their move came back: they stay up for the time
// their length needs, and a refusal again while they show keeps them up without popping them up anew.
TEST_F(TutorialRoadTest, TheRefusalsWordsStayLongEnoughToReadAndARepeatKeepsThemUp) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check");
    ASSERT_TRUE(Tutorials().IsTutorialAnimationPlay());
    ASSERT_TRUE(ToastMessage::Instance());
    const Handle<SceneObject> screen = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
    ASSERT_TRUE(screen);
    ToastEffect& toast = *screen->GetComponent<ToastEffect>();
    const auto plate = [&toast] { return toast.Object().FindDescendant("plate")->GetComponent<FadeGroup>()->Alpha(); };

    Drive("drag-cell 19 16 19 15\nwait 3.2");
    EXPECT_TRUE(toast.Object().IsActiveSelf()) << "gone before it could be read";
    EXPECT_GT(plate(), 0.99f);
    Drive("drag-cell 19 16 19 15 0.1\nwait 0.1");
    EXPECT_GT(toast.Anim().NormalizedTime(), 0.5f) << "it popped up anew";
    EXPECT_GT(plate(), 0.99f);
    Drive("wait 3.8");
    EXPECT_TRUE(toast.Object().IsActiveSelf()) << "the repeat did not keep it up";
    Drive("wait 1.5");
    EXPECT_FALSE(toast.Object().IsActiveSelf());
}

// The refusal's words send the player to the hand: with none on the board, while the view still goes to the step's
// cells or in a step that only dims, the object answers with its shake and the board's "no" alone; so does one pressed
// before the step began and let go after.
TEST_F(TutorialRoadTest, TheRefusalSpeaksOfTheHandOnlyWhileAHandShowsTheMove) {
    // The talk's close moves the view: a press just after it is told that, so the presses come once it is seen.
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check\nwait 1.2");
    Tutorials().DisableAnimation();
    ASSERT_TRUE(ToastMessage::Instance());
    const Handle<SceneObject> words = ToastMessage::Instance()->Object().FindDescendant("screenToastMessage");
    ASSERT_TRUE(words);
    const RecordingAudioOutput audio;
    const auto refusals = [&audio] { return std::ranges::count(audio.Played(), "tovo_sfx_common_feedback_negative"); };
    TutorialAnimationController& step = Tutorials().AnimationController();

    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"the view still goes to the hand's cells",
         [&step] {
             step.ShowAnimationOnTargetCell({19, 16}, {18, 16}, "TutorialAnimation_1", {},
                                            ModuleTutorialManager::FocusSize);
         }},
        {"a step that only dims", [&step] { step.SetDimAndIgnore({{19, 16}}, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = refusals();
        c.start();
        Drive("wait 0.1\ntap-cell 18 17\nwait 0.1");
        EXPECT_EQ(refusals(), before + 1) << "the lesson's refusal is still its answer";
        EXPECT_FALSE(words->IsActiveSelf()) << "words about a hand that is not there";
        step.Reset();
        Drive("wait 0.5");
    }

    // A press on another egg that began before the step took the board answers the same as the finger lifts.
    const Vec2 egg = CampEngine::WorldCamera().WorldToScreen(Vec2(CampEngine::CellMiddlePosition({18, 17})));
    const std::string at = fmt::format("{} {}", egg.x, World::Current().ScreenSize().y - egg.y);
    const auto beforeHeld = refusals();
    Drive("press " + at + "\nwait 0.05");
    step.ShowAnimationOnTargetCell({19, 16}, {18, 16}, "TutorialAnimation_1", {}, ModuleTutorialManager::FocusSize);
    Drive("wait 0.05\nrelease " + at + "\nwait 0.1");
    EXPECT_EQ(refusals(), beforeHeld + 1) << "a press begun before the step was let go without an answer";
    step.Reset();
    Drive("wait 0.5");

    // Once the hand shows, the same press is told why.
    step.ShowAnimationOnTargetCell({19, 16}, {18, 16}, "TutorialAnimation_1", {}, ModuleTutorialManager::FocusSize);
    Drive("wait 1.2");
    ASSERT_TRUE(step.IsHandShown());
    const auto before = refusals();
    Drive("tap-cell 18 17\nwait 0.1");
    EXPECT_EQ(refusals(), before + 1);
    Drive("expect-text screenToastMessage Not that one yet: make the move the hand shows!");
}

// Bubbles left resting over a move that a lesson's hand shows, on the cell it starts from, the one it ends on or
// between, step aside once the hand shows: a press there would pop a bubble rather than make the move.
TEST_F(TutorialRoadTest, BubblesOverTheMoveThatAHandShowsStepAsideFromIt) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check\nwait 1");
    TutorialAnimationController& step = Tutorials().AnimationController();
    step.Reset();
    Drive("wait 0.5");
    const std::array<Vec2Int, 2> move{{{19, 16}, {18, 16}}};
    const Rect area = AreaOfCells(move);
    auto& floating = CampEngine::Mod_FloatingObjectMgr();
    std::vector<Handle<FloatingObj>> bubbles;
    bubbles.reserve(move.size());
    for (const Vec2Int cell : move) {
        bubbles.push_back(floating.AddObject(
            eFloatingObjType::BUBBLE, CampEngine::CellMiddlePosition(cell) + Vec3(0, 0, -5),
            SFloatingData::Objects{std::make_shared<SCampObjectData>(*Global::SpecMgr().TryGetObjectSpec(Twigs))}));
    }
    const auto covers = [&](const FloatingObj& bubble) {
        const Vec2 at(bubble.Position());
        return Rect{at + bubble.Extent().min, at + bubble.Extent().max}.Overlaps(area);
    };
    for (const auto& bubble : bubbles) ASSERT_TRUE(bubble && covers(*bubble));

    step.ShowAnimationOnTargetCell(move[0], move[1], "TutorialAnimation_1", {}, ModuleTutorialManager::FocusSize);
    Drive("wait 2");
    ASSERT_TRUE(step.IsHandShown());
    for (const auto& bubble : bubbles) {
        EXPECT_FALSE(covers(*bubble)) << "still over the move at " << bubble->Position().x << ", "
                                      << bubble->Position().y;
    }
}

TEST_F(TutorialRoadTest, ALessonQueuedTwiceRunsOnceWhenItsFirstRunMarksItDone) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6");
    Tutorials().StartCoinAppear();
    Tutorials().StartCoinAppear();
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 2);

    // The next talk waits for the tap on the close button to be the last for a moment.
    Drive("wait 0.5\nclick next\nclick next\nclick check\nexpect popup == \"\"\nwait 1");
    EXPECT_EQ(State("popup").AsString(), "Popup_Dialogue");
    Drive("wait 0.5\nclick next\nclick check\nwait 0.5");
    EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));
    EXPECT_EQ(State("popup").AsString(), "");
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 0);
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
}

// A hand step's callback ends that step once. A dim-only step keeps no callback of its own: its end, like a second
// reset, must not run the one of a hand step long since ended, which would end that lesson again and let the queued
// lessons in amid the one under way.
TEST_F(TutorialRoadTest, AStepsCallbackRunsOnceAndNotAgainAtTheEndOfALaterDimOnlyStep) {
    Drive("lobby\nskip-lessons\nwait 1");
    TutorialAnimationController& step = Tutorials().AnimationController();
    const Vec2Int middle =
        CampEngine::WorldPositionToCellPosition(Vec3(CampEngine::WorldCamera().ViewRect().Centre(), 0));
    int ended = 0;
    const Owner lesson;
    step.ShowAnimationOnTargetCell(middle, middle + Vec2Int(1, 0), "TutorialAnimation_1", {lesson, [&] { ++ended; }},
                                   0);
    Drive("wait 0.5");
    step.Reset();
    EXPECT_EQ(ended, 1);
    step.Reset();
    step.SetDimAndIgnore({middle}, 0);
    Drive("wait 0.5");
    step.Reset();
    EXPECT_EQ(ended, 1) << "an ended step's callback ran again";
    Drive("expect errors == 0");
}

// A talk that comes while the player taps, on the board or on the HUD, would take the next tap of their rhythm on its
// dim: it waits until no finger has been down for a moment, and then opens. A talk that the player's own play brings
// leaves the board theirs meanwhile: what they tap does what it always does, and the board rests only once the talk
// is up.
TEST_F(TutorialRoadTest, ATalkThatComesAmidTapsWaitsForThemToPause) {
    // After a tap on the HUD the player may be reading what it showed: the talk waits longer there.
    struct Case {
        const char* name;
        int x, y;
        double opensBy;
    };
    for (const Case& c :
         {Case{"the board", 640, 400, 1.0}, Case{"the caption", 640, 655, ModuleCameraManager::HudWordSeconds + 0.3}}) {
        SCOPED_TRACE(c.name);
        Drive("lobby\nskip-lessons\nwait 1");
        Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
        const std::string tap = fmt::format("tap {} {}\nwait 0.5", c.x, c.y);
        Drive(tap);
        Tutorials().StartCoinAppear();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(State("popup").AsString(), "") << "the talk opened amid the taps, before tap " << i;
            EXPECT_NE(CampEngine::EngineState(), eEngineState::SUSPEND) << "the board rested under tap " << i;
            Drive(tap);
        }
        Drive("wait 0.2");
        EXPECT_EQ(State("popup").AsString(), "");
        Drive(fmt::format("wait {}", c.opensBy - 0.7));
        EXPECT_EQ(State("popup").AsString(), "Popup_Dialogue");
        Drive("wait 0.6");
        EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND) << "the talk is up over a board still in play";
        Drive("click next\nclick check\nwait 0.5\nexpect errors == 0\nexpect engineState == IDLE");
        EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));
    }
    // A player who taps at a slower beat than that is still tapping between two taps of it; one who taps on and on
    // still gets the talk, some seconds on, between two taps, even when each tap comes before the last has landed.
    for (const double beat : {1.0, 0.5, 0.4}) {
        SCOPED_TRACE(beat);
        Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
        const std::string tap = fmt::format("tap 640 400\nwait {}", beat);
        Drive(fmt::format("{0}\n{0}", tap));
        Tutorials().StartCoinAppear();
        int taps = 0;
        for (; taps < 16 && State("popup").AsString().empty(); ++taps) Drive(tap);
        EXPECT_GE(taps, 6) << "the talk opened within the player's beat";
        EXPECT_EQ(State("popup").AsString(), "Popup_Dialogue");
        Drive("wait 0.5\nclick next\nclick check\nwait 0.5");
    }
}

// However the talk's wait ends, it may open just as the next tap of the player's rhythm is on its way. That tap was
// aimed at what the talk now covers, and does what it was aimed at; the talk takes the taps, and holds the board, once
// it has landed.
TEST_F(TutorialRoadTest, ATapOnItsWayAsATalkOpensDoesWhatItWasAimedAt) {
    Drive("lobby\nskip-lessons\nwait 1\nbubble 1100101 1\nwait 0.5\nbubble 1100103 1\nwait 1.5");
    const int bubbles = State("floating").AsInt();
    ASSERT_EQ(bubbles, 2);
    // The beat is on an emptied cell beside the middle of the view, clear of the bubbles there.
    const Vec2Int beside =
        CampEngine::WorldPositionToCellPosition(Vec3(CampEngine::WorldCamera().ViewRect().Centre(), 0)) + Vec2Int(2, 2);
    const std::string tap = fmt::format("tap-cell {} {}", beside.x, beside.y);
    Drive(fmt::format("clear-cell {} {}\n{}\nwait 0.5", beside.x, beside.y, tap));
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
    Tutorials().StartCoinAppear();
    for (int half = 0; half < 40 && State("popup").AsString().empty(); ++half) {
        Drive(half % 2 == 0 ? tap + "\nwait 0.3" : "wait 0.3");
    }
    ASSERT_EQ(State("popup").AsString(), "Popup_Dialogue");
    Drive("tap-floating\nwait 0.1");
    EXPECT_EQ(State("floating").AsInt(), bubbles - 1) << "the talk's dim took the tap on its way";
    Drive("wait 1");
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    // A tap made once the talk has been up a moment is the talk's.
    Drive("tap-floating\nwait 0.3");
    EXPECT_EQ(State("floating").AsInt(), bubbles - 1) << "a tap went through the talk to the board";
    Drive("click next\nclick check\nwait 0.5\nexpect engineState == IDLE\nexpect errors == 0");
    EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));
}

// A tap on a bubble or on the HUD's menu that begins or ends around the frame a talk opens, from a few frames before
// it until the player has had a moment to see the talk, short or held: the tap lands (the bubble pops, the menu
// opens), or the player is told in view that the talk took it, and never both.
TEST_F(TutorialRoadTest, ATapAroundTheFrameATalkOpensLandsOrIsToldThatTheTalkTookIt) {
    constexpr std::string_view Taken =
        "expect-text screenToastMessage The talk opened just as you tapped: tap again once it closes.";
    constexpr std::string_view Frame = "wait 0.0222";
    Drive("lobby\nskip-lessons\nwait 1\nbubble 1100101 1\nwait 3");
    const auto startTalk = [] {
        Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
        Tutorials().StartCoinAppear();
    };
    // The frame the talk opens on, with no finger about.
    startTalk();
    int opensAfter = 0;
    for (; opensAfter < 300 && State("popup").AsString().empty(); ++opensAfter) Drive(std::string(Frame));
    ASSERT_EQ(State("popup").AsString(), "Popup_Dialogue");
    FinishDialogue(2);

    // The driver's points are in window pixels, from the top.
    const auto pixel = [](Vec2 screen) {
        return fmt::format("{} {}", screen.x, World::Current().ScreenSize().y - screen.y);
    };
    Handle<SceneObject> toggle(Lobby::Registered()->Object());
    for (const char* name : {"mainTopBars", "menu", "toggle"}) toggle = toggle->FindDescendant(name);
    const Toggle& menu = *toggle->GetComponent<Toggle>();
    std::string menuAt = pixel(*WidgetSearch::ScreenCentre(Widget::Of(*toggle)));
    int bubbles = 0;
    struct Target {
        const char* name;
        std::function<std::string()> aim;  // readies the target and gives where to press
        std::function<bool()> isLanded;
    };
    const Target targets[] = {
        {"a bubble",
         [&] {
             if (State("floating").AsInt() == 0) Drive("bubble 1100101 1\nwait 3");
             bubbles = State("floating").AsInt();
             return pixel(CampEngine::WorldCamera().WorldToScreen(
                 Vec2(CampEngine::Mod_FloatingObjectMgr().FloatingObjs().back()->Position()) + Vec2(0, 10)));
         },
         [&] { return State("floating").AsInt() < bubbles; }},
        {"the menu",
         [&] {
             // Shut again, and as long before the talk as every other case: a touch of the HUD holds a talk back for
             // three seconds, and one ending just on them would have the talk open a frame later than measured.
             if (menu.IsOn()) Drive("tap " + menuAt + "\nuntil toast == null within 8\nwait 3.5");
             return menuAt;
         },
         [&] { return menu.IsOn(); }},
    };
    struct Case {
        int pressedAt;  // frames from the talk's opening
        int heldFor;    // frames
    };
    constexpr Case Cases[] = {{-2, 1}, {-1, 1}, {-1, 4},  {0, 1},  {1, 1},  {2, 6},
                              {4, 1},  {8, 1},  {12, 12}, {18, 1}, {27, 1}, {34, 2}};
    for (const Target& target : targets) {
        for (const Case c : Cases) {
            SCOPED_TRACE(fmt::format("{} pressed at {}, held for {}", target.name, c.pressedAt, c.heldFor));
            Drive("until toast == null within 8\nwait 3");
            const std::string at = target.aim();
            startTalk();
            for (int frame = 0; frame < opensAfter + c.pressedAt; ++frame) Drive(std::string(Frame));
            Drive("press " + at);
            for (int frame = 0; frame < c.heldFor; ++frame) Drive(std::string(Frame));
            Drive("release " + at + "\nwait 0.2");
            const bool isLanded = target.isLanded();
            bool isTold = true;
            try {
                Drive(std::string(Taken));
            } catch (const std::exception&) {
                isTold = false;
            }
            EXPECT_TRUE(isLanded || isTold) << "the tap was lost without a word";
            EXPECT_FALSE(isLanded && isTold) << "the words told of a tap that landed";
            FinishDialogue(2);
        }
    }
    Drive("expect errors == 0");
}

// A player tapping the menu at a beat as the talk opens has the next tap on its way to it. The menu would fold out or
// shut under the talk, seen only once the talk closes, as if the tap came late: it stays as the talk left it, and
// the talk says to tap again once it closes. Once the talk has been up a moment, the HUD is under its dim; once the
// talk has closed, one tap works the menu.
TEST_F(TutorialRoadTest, AHudTapOnItsWayAsATalkOpensIsToldToComeAgain) {
    Drive("lobby\nskip-lessons\nwait 1");
    Handle<SceneObject> part(Lobby::Registered()->Object());
    for (const char* name : {"mainTopBars", "menu", "toggle"}) part = part->FindDescendant(name);
    const Toggle& menu = *part->GetComponent<Toggle>();
    const Vec2 at = *WidgetSearch::ScreenCentre(Widget::Of(*part));
    // The driver's taps are in window pixels, from the top.
    const std::string tap = fmt::format("tap {} {}", at.x, World::Current().ScreenSize().y - at.y);
    Drive(tap + "\nwait 0.5");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
    Tutorials().StartCoinAppear();
    for (int half = 0; half < 40 && State("popup").AsString().empty(); ++half) {
        Drive(half % 2 == 0 ? tap + "\nwait 0.3" : "wait 0.3");
    }
    ASSERT_EQ(State("popup").AsString(), "Popup_Dialogue");
    const bool wasOpen = menu.IsOn();
    Drive(tap + "\nwait 0.3");
    EXPECT_EQ(menu.IsOn(), wasOpen) << "the menu answered under the talk";
    Drive("expect-text screenToastMessage The talk opened just as you tapped: tap again once it closes.");
    Drive("wait 1");
    Drive(tap + "\nwait 0.3");
    EXPECT_EQ(menu.IsOn(), wasOpen) << "a tap went through the talk to the HUD";
    Drive("click next\nclick check\nwait 0.5\nexpect errors == 0");
    EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));
    Drive(tap + "\nwait 0.3");
    EXPECT_NE(menu.IsOn(), wasOpen) << "the menu did not answer once the talk had closed";
}

// A talk that opens in a pause lets a press through its dim to the HUD for a moment, but a press there over open land
// is the talk's: the board rests, and the next talk does not take it for a tap on the board still going on.
TEST_F(TutorialRoadTest, APressOnATalksDimInItsFirstMomentIsNoTapOnTheBoard) {
    Drive("lobby\nskip-lessons\nwait 1\nbubble 1100101 1\nwait 3");
    const int bubbles = State("floating").AsInt();
    ASSERT_EQ(bubbles, 1);
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
    Tutorials().StartCoinAppear();
    Drive("until popup == Popup_Dialogue within 3\ntap 640 300\nwait 0.1");
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    Drive("wait 0.3\nclick next\nclick check");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
    Tutorials().StartCoinAppear();
    Drive("until popup == Popup_Dialogue within 3\ntap-floating\nwait 0.1");
    EXPECT_EQ(State("floating").AsInt(), bubbles) << "a tap went through the next talk to the board";
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    Drive("wait 0.3\nclick next\nclick check\nwait 0.5\nexpect errors == 0");
}

// A lesson that holds the board before its talk opens leaves the player's taps nothing to do there: its talk, which
// says why the board rests, opens at once amid them rather than waiting for them to pause.
TEST_F(TutorialRoadTest, ATalkWhoseLessonHoldsTheBoardOpensAtOnceAmidTaps) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 2");
    const std::string tap = "tap 640 400\nwait 0.6";
    Drive(tap + "\n" + tap);
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMISSION5", "");
    Tutorials().StartMission5Tutorial();
    Drive("wait 0.1");
    EXPECT_EQ(State("conversation").Dump(), "\"Tutorial_Start_5\"") << "the held board waited for the taps to pause";
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    FinishDialogue(3);
    Drive("expect errors == 0");
}

// A player who pans the view about, as one looks over newly opened land, may have the next pan on its way as the talk
// opens: that pan moves the view, and the talk holds the board once the finger has lifted.
TEST_F(TutorialRoadTest, APanOnItsWayAsATalkOpensMovesTheView) {
    Drive("lobby\nskip-lessons\nwait 1");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALCOINAPPEAR", "");
    const auto cameraX = [this] { return State("camera.x").AsDouble(); };
    const auto pan = [this](int index) {
        const int to = index % 2 == 0 ? 560 : 720;
        Drive(fmt::format("drag 640 400 {} 440 0.36", to));
        return 640 - to;
    };
    pan(1);
    Drive("wait 0.5");
    Tutorials().StartCoinAppear();
    int pans = 0;
    for (; pans < 12 && State("popup").AsString().empty(); ++pans) {
        pan(pans);
        for (int step = 0; step < 5 && State("popup").AsString().empty(); ++step) Drive("wait 0.1");
    }
    ASSERT_EQ(State("popup").AsString(), "Popup_Dialogue");
    const double before = cameraX();
    pan(pans);
    Drive("wait 0.1");
    EXPECT_NE(cameraX(), before) << "the talk's dim took the pan on its way";
    Drive("wait 1");
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    // A pan begun once the talk has been up a moment is the talk's.
    const double held = cameraX();
    pan(pans + 1);
    Drive("wait 0.1");
    EXPECT_EQ(cameraX(), held) << "a pan went through the talk to the board";
    Drive("click next\nclick check\nwait 0.5\nexpect engineState == IDLE\nexpect errors == 0");
    EXPECT_TRUE(IsDone(TUTORIALCOINAPPEAR));
}

// A talk waiting for the taps to pause belongs to its camp: a player who goes to the creature camp meanwhile meets it
// when they are back, not over the other camp, and the lesson that was marked as it began is not lost.
TEST_F(TutorialRoadTest, ATalkWaitingAsThePlayerLeavesTheCampComesWhenTheyAreBack) {
    Drive("lobby\nskip-lessons\nopen-creature-camp\nwait 1");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIAL_PERAL_CONSUME", "");
    Drive("tap 640 400\nwait 0.3");
    Tutorials().StartPearlConsumeTutorial();
    ASSERT_EQ(State("popup").AsString(), "");
    Drive("camp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\nwait 8");
    EXPECT_EQ(State("conversation").Dump(), "null") << "the main camp's talk opened over the creature camp";
    Drive("camp MAIN\nuntil camp == MAIN within 10\nuntil conversation == Tutorial_Pearl within 5");
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND);
    FinishDialogue(2);
    Drive("expect tutorial.playing == false\nexpect engineState == IDLE\nexpect errors == 0");
}

// The islands of missions 7 and 10 are the player's a moment before their lessons start, and each lesson's merge can
// be made then: the lesson then goes on from its first talk as after that merge, with no hand held over a move that is
// no longer there.
TEST_F(TutorialRoadTest, ALessonGoesOnAsAfterItsMergeWhenThePlayerMadeItAsTheIslandRose) {
    struct Case {
        int mission;
        const char* flag;
        const char* startTalk;
        int startPages;
        Vec2Int stuck;
        const char* mergeTalk;
    };
    for (const Case& c : {Case{7, "TUTORIALMISSION7", "Tutorial_Start_7", 2, {17, 17}, "Tutorial_Start_7_Merge"},
                          Case{10, "TUTORIALMISSION10", "Tutorial_Start_10", 3, {22, 17}, "Tutorial_HealByMerge_10"}}) {
        SCOPED_TRACE(c.mission);
        Drive(fmt::format("lobby\nskip-lessons\nset-value {} \"\"\nmission {}\nwait 2", c.flag, c.mission));
        ASSERT_EQ(State("tutorial.playing").Dump(), "false");
        CampEngine::GetCampCell(c.stuck.x, c.stuck.y)->ClarifyByMerge();
        Drive(fmt::format("until conversation == {} within 10", c.startTalk));
        FinishDialogue(c.startPages);
        Drive(fmt::format("expect tutorial.guiding == false\nuntil conversation == {} within 3", c.mergeTalk));
        FinishDialogue(2);
        Drive("expect tutorial.playing == false\nexpect engineState == IDLE\nexpect errors == 0");
    }
}

// The first mana stone's flight to the chest comes from the player's own tap on a stone, amid taps on the others: it
// waits for them to pause, leaving the board open to them, then flies to the chest and stays there. No talk comes with
// it, so words say where the view went and how to go back.
TEST_F(TutorialRoadTest, TheFirstManaStonesFlightToTheChestWaitsForTheTapsToPause) {
    Drive("lobby\nskip-lessons\nwait 1");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMANASTONECONSUME", "");
    const Camera& camera = CampEngine::WorldCamera();
    const Vec3 before = camera.Object().Position();
    Drive("tap 640 400\nwait 0.5");
    Tutorials().StartFirstManaStoneConsume();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(camera.Object().Position(), before) << "the view flew off amid the taps, before tap " << i;
        EXPECT_NE(CampEngine::EngineState(), eEngineState::SUSPEND) << "the board was held amid the taps";
        Drive("tap 640 400\nwait 0.5");
    }
    const Vec2 chest(CampEngine::CellPositionToWorldPosition({8, 10}));
    bool isChestShown = false;
    for (int step = 0; step < 40 && !isChestShown; ++step) {
        Drive("wait 0.1");
        isChestShown = glm::distance(Vec2(camera.Object().Position()), chest) < 1;
    }
    EXPECT_TRUE(isChestShown) << "the view never reached the chest";
    Drive(
        "expect-text screenToastMessage Your Mana Stone went to the chest on the Chest Island. Drag the view to go "
        "back to your stones.");
    // Once the chest has been seen, the lesson is over and the view is the player's, where the look left it.
    Drive("wait 1.5");
    EXPECT_LT(glm::distance(Vec2(camera.Object().Position()), chest), 1) << "the view moved on after its look";
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    Drive("expect errors == 0");
}

// The inventory's talk follows a look at its island, which a player's rhythm of taps runs across: once the look has
// let the board go, the talk waits for those taps to pause before it opens.
TEST_F(TutorialRoadTest, TheInventorysTalkWaitsForTheTapsAcrossItsLookToPause) {
    Drive("lobby\nskip-lessons\nwait 1");
    Global::DataMgr().KeyValuePair()->SetValue("TutorialInventory", "");
    Global::DataMgr().UserBehaviourData()->InventoryIsland->CheckTutorial = false;
    Tutorials().StartInventoryTutorial();
    ASSERT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND) << "the look at the island holds the board";
    const auto isLooking = [this] {
        return CampEngine::EngineState() == eEngineState::SUSPEND && State("popup").AsString().empty();
    };
    for (int i = 0; i < 20 && isLooking(); ++i) Drive("tap 640 400\nwait 0.25");
    EXPECT_EQ(State("popup").AsString(), "") << "the talk opened under the next tap";
    Drive("wait 1");
    EXPECT_EQ(State("popup").AsString(), "Popup_Dialogue");
    Drive("click-if next\nclick-if next\nclick-if next\nclick check\nwait 0.5\nexpect errors == 0");
    EXPECT_EQ(CampEngine::SuspendCount(), 0) << "the lesson gave back a hold that it never took";
}

// Mission 4's island rises while the player pops the bubbles that the angel sent home. The lesson's look waits for
// the popping to end, but the lesson has its turn from the rise: the inventory's lesson, set off meanwhile, queues
// behind it instead of showing its island first.
TEST_F(TutorialRoadTest, ALessonSetOffWhileAMissionsLessonWaitsForThePoppingComesAfterIt) {
    RaiseMission4WhilePopping();
    ASSERT_FALSE(State("tutorial")["guiding"].AsBool()) << "the popping did not hold the lesson back";
    EXPECT_TRUE(Tutorials().IsTutorialPlaying()) << "the lesson has not taken its turn";

    Global::DataMgr().KeyValuePair()->SetValue("TutorialInventory", "");
    Global::DataMgr().UserBehaviourData()->InventoryIsland->CheckTutorial = false;
    Tutorials().StartInventoryTutorial();
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 1);
    EXPECT_NE(CampEngine::EngineState(), eEngineState::SUSPEND) << "the inventory's look came ahead of the lesson";

    Drive("tap-floating\nuntil tutorial.guiding == true within 8\nexpect errors == 0");
    EXPECT_FALSE(IsDone(TutorialInventory)) << "the inventory's lesson came amid mission 4's";
}

// Mission 4's lesson has its turn while its look waits for the popping to end, and the player goes to the creature
// camp meanwhile: that camp's welcome shows there at once, and the lesson's hand comes once they are back.
TEST_F(TutorialRoadTest, AMissionsLessonWaitingForThePoppingLeavesTheTurnToTheCampThePlayerGoesTo) {
    RaiseMission4WhilePopping();
    ASSERT_TRUE(Tutorials().IsTutorialPlaying());
    ASSERT_FALSE(State("tutorial")["guiding"].AsBool());

    Global::DataMgr().KeyValuePair()->SetValue("CC_TUTO_WELCOME", "");
    Drive("open-creature-camp\ncamp SUB_CREATURE\nuntil camp == SUB_CREATURE within 5");
    Drive("until popup == CC_tutorial within 5");
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 0) << "the welcome waited for the main camp's lesson";
    EXPECT_FALSE(State("tutorial")["guiding"].AsBool()) << "the main camp's lesson showed over the creature camp";

    for (int page = 0; page < 6; ++page) Drive("click buttonPlay\nwait 1");
    Drive("camp MAIN\nuntil camp == MAIN within 5\nuntil tutorial.guiding == true within 10\nexpect errors == 0");
    EXPECT_EQ(State("tutorial")["shown"].AsString(), "TutorialAnimation_4");
}

// A main camp's lesson queued behind mission 4's keeps its place while the player is in the creature camp: the
// welcome there ends without letting it in, and back home mission 4's hand comes first.
TEST_F(TutorialRoadTest, AQueuedLessonWaitsForTheCampItWasSetOffIn) {
    RaiseMission4WhilePopping();
    Global::DataMgr().KeyValuePair()->SetValue("TutorialInventory", "");
    Global::DataMgr().UserBehaviourData()->InventoryIsland->CheckTutorial = false;
    Tutorials().StartInventoryTutorial();
    ASSERT_EQ(Tutorials().QueuedTutorialCount(), 1);

    Global::DataMgr().KeyValuePair()->SetValue("CC_TUTO_WELCOME", "");
    Drive(
        "open-creature-camp\ncamp SUB_CREATURE\nuntil camp == SUB_CREATURE within 5\nuntil popup == CC_tutorial within "
        "5");
    for (int page = 0; page < 6; ++page) Drive("click buttonPlay\nwait 1");
    Drive("wait 1");
    EXPECT_FALSE(IsDone(TutorialInventory)) << "the main camp's lesson was let in over the creature camp";
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 1);

    Drive("camp MAIN\nuntil camp == MAIN within 5\nuntil tutorial.guiding == true within 10\nexpect errors == 0");
    EXPECT_EQ(State("tutorial")["shown"].AsString(), "TutorialAnimation_4");
    EXPECT_FALSE(IsDone(TutorialInventory)) << "the inventory's lesson came amid mission 4's";
}

// A lesson that gave back a hold it never took would leave the count below zero, and the next lesson's hold would
// then end with the first popup or look that closes over it: the board would answer while that lesson still holds it.
TEST_F(TutorialRoadTest, EachLessonGivesBackOnlyTheHoldsItTookOnTheRoadToMissionEleven) {
    Drive("lobby");
    for (int mission = 2; mission <= 11; ++mission) {
        Drive(fmt::format("autoplay mission {} within 1500", mission));
        EXPECT_GE(CampEngine::SuspendCount(), 0) << "on reaching mission " << mission;
    }
    Drive("expect errors == 0");
}

TEST_F(TutorialRoadTest, TheTreeMergeClearsMissionTwoEvenAfterItsLessonWasInterrupted) {
    Drive("lobby");
    MarkDone(TUTORIALMISSION2CLEAR);
    int cleared = 0;
    const Owner camp;
    Tutorials().StartMission2ClearTutorial({camp, [&] { ++cleared; }});
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(State("popup").AsString(), "");
}

TEST_F(TutorialRoadTest, EveryoneAsleepWithNoHouseLetsTheNextLessonIn) {
    // No other lesson holds the turn or talks, and the player's taps have paused, so this one plays at once.
    Drive("lobby\nskip-lessons\nwait 1");
    Global::DataMgr().KeyValuePair()->SetValue("TUTO_19", "");
    const Installed<LogSink, CapturedLog> log;
    Tutorials().StartTuto_19();
    EXPECT_TRUE(log.Contains("Sleep House not found"));
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    EXPECT_EQ(Tutorials().QueuedTutorialCount(), 0);
    EXPECT_FALSE(IsDone(TUTO_19));
}

// The clock over a house where a creature naps stands over the house's roof, clear of it, near and far: the clock
// grows as the view draws back, upwards from its foot, so that it never comes down over the house it tells of.
TEST_F(TutorialRoadTest, TheNapClockStandsOverItsHouseAtEveryZoom) {
    Drive(R"(
        lobby
        skip-lessons
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1
        stamina 1 0
        until sleepers == 1 within 60)");
    const Handle<CampObjectBase> house = CampEngine::GetCampCellOnCoordinate({17, 17})->Campobject();
    ASSERT_TRUE(house && house->NewSkin() && house->NewSkin()->GetSpriteRenderer());
    const auto timers = World::Current().Scenes().FindAll<UIRemainTimer>();
    ASSERT_EQ(timers.size(), 1u);
    const Handle<SceneObject> time = timers[0]->Object().FindDescendant("txtTimer");
    ASSERT_TRUE(time && time->Parent());
    for (const int zoom : {500, 900, 1400}) {
        SCOPED_TRACE(zoom);
        Drive(fmt::format("look-at-cell 17 16 {}\nwait 1", zoom));
        const std::optional<Rect> roof = house->NewSkin()->GetSpriteRenderer()->Bounds();
        ASSERT_TRUE(roof);
        const Rect clock = Widget::Of(*time->Parent()).WorldRect();
        EXPECT_GT(clock.min.y, roof->max.y) << "the clock comes " << roof->max.y - clock.min.y << " down over the roof";
        EXPECT_LT(clock.min.y - roof->max.y, 100) << "the clock stands far above its house";
        EXPECT_TRUE(clock.min.x < roof->max.x && clock.max.x > roof->min.x) << "the clock stands beside its house";
    }
    // A bubble resting over the clock's lower right, as bubbles come down about a house: the clock rises clear of it,
    // still over its house, rather than standing aside over other land.
    Drive("look-at-cell 17 16 700\nwait 1");
    const Rect alone = Widget::Of(*time->Parent()).WorldRect();
    const Owner resting;
    ReadableOnBoard::KeepClear(Rect::Around(Vec2(alone.max.x - 40, alone.min.y + 10), Vec2(160, 160)), resting);
    Drive("wait 1");
    const std::optional<Rect> roof = house->NewSkin()->GetSpriteRenderer()->Bounds();
    ASSERT_TRUE(roof);
    const Rect clock = Widget::Of(*time->Parent()).WorldRect();
    EXPECT_GT(clock.min.y, alone.min.y) << "the clock did not give way";
    EXPECT_TRUE(clock.min.x < roof->max.x && clock.max.x > roof->min.x)
        << "the clock gave way to stand " << roof->min.x - clock.max.x << " beside its house";

    // A column of bubbles heaped over the clock: clear of them it would float far above, over other land, so it stays
    // over its house.
    const Owner column;
    ReadableOnBoard::KeepClear(Rect{Vec2(alone.max.x - 120, alone.min.y), Vec2(alone.max.x, alone.min.y + 300)},
                               column);
    Drive("wait 1");
    const Rect held = Widget::Of(*time->Parent()).WorldRect();
    EXPECT_LT(held.min.y - roof->max.y, 100) << "the clock rose " << held.min.y - alone.min.y << " over the bubbles";
    EXPECT_TRUE(held.min.x < roof->max.x && held.max.x > roof->min.x)
        << "the clock stands " << roof->min.x - held.max.x << " beside its house";
}

// The clock's panel over a house is read as one thing in front of the land: a tap on it is its own, and does not pick
// the thing that lies behind it.
TEST_F(TutorialRoadTest, ATapOnTheNapClocksPanelStaysOnThePanelAndADragOrTheWheelThereMovesTheView) {
    Drive(R"(
        lobby
        skip-lessons
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1
        stamina 1 0
        until sleepers == 1 within 60
        look-at-cell 17 16 700
        wait 1)");
    const auto timers = World::Current().Scenes().FindAll<UIRemainTimer>();
    ASSERT_EQ(timers.size(), 1u);
    const Handle<SceneObject> time = timers[0]->Object().FindDescendant("txtTimer");
    ASSERT_TRUE(time && time->Parent());
    const Rect pill = Widget::Of(*time->Parent()).WorldRect();
    for (const Vec2 at : {pill.Centre(), Vec2(pill.min.x + pill.Size().x * 0.3f, pill.Centre().y)}) {
        const Handle<SceneObject> hit = WidgetSystem::Current().HitTest(Camera::Main()->WorldToScreen(at));
        ASSERT_TRUE(hit) << "the tap goes through the panel to the board";
        EXPECT_TRUE(hit->Path().starts_with(timers[0]->Object().Path())) << hit->Path();
    }

    // The panel stands in front of the land, not in the way of the view: a drag begun on it pans, and the wheel over
    // it zooms, as they would a finger's width beside it, and neither picks what stands behind it.
    // The driver speaks in window pixels from the top left.
    const auto inWindow = [](Vec2 screen) { return Vec2(screen.x, World::Current().ScreenSize().y - screen.y); };
    const Vec2 on = inWindow(Camera::Main()->WorldToScreen(pill.Centre()));
    const double x = State("camera.x").AsDouble();
    Drive(fmt::format("drag {} {} {} {} 0.4\nwait 0.3", on.x, on.y, on.x - 200, on.y));
    EXPECT_GT(State("camera.x").AsDouble(), x + 100) << "the drag from the panel did not pan";
    EXPECT_TRUE(State("selected").IsNull());
    const Vec2 moved = inWindow(Camera::Main()->WorldToScreen(Widget::Of(*time->Parent()).WorldRect().Centre()));
    const double size = State("camera.size").AsDouble();
    Drive(fmt::format("move {} {}\nwheel 2\nwait 0.3", moved.x, moved.y));
    EXPECT_LT(State("camera.size").AsDouble(), size) << "the wheel over the panel did not zoom";
}

// With two houses, the wake-up is offered on the clock of the house where the strongest sleeper naps, which need not
// be the one where most sleep: the nap talk, which asks for the green button by the clock, goes to that house, and its
// arrow points at the button there.
TEST_F(TutorialRoadTest, TheNapTalkGoesToTheHouseWhoseClockOffersTheWakeUp) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTO_19 ""
        wait 3
        put 17 17 1110101)");
    bool isSecond = false;
    for (int x = 14; x <= 20 && !isSecond; ++x) {
        for (int y = 14; y <= 15 && !isSecond; ++y) {
            if (!CampEngine::GetCampCellOnCoordinate({x, y})->IsEmptyAndActive()) continue;
            Drive(fmt::format("put {} {} 1110101", x, y));
            isSecond = true;
        }
    }
    ASSERT_TRUE(isSecond);
    Drive(R"(
        give-creature 2500201 18 16
        give-creature 2500203 16 16
        wait 1
        stamina 1 0
        until sleepers == 1 within 60
        stamina 2 0
        until conversation == FreeIslandUnlock within 60)");
    FinishDialogue(3);
    Drive("wait 1");
    const std::vector<Handle<CreatureHouse>> houses = CampEngine::GetCamp()->TryGetAllCreatureHouse();
    ASSERT_EQ(houses.size(), 2u);
    const auto offering = std::ranges::find_if(houses, [](const auto& house) { return house->IsShowAdButton(); });
    ASSERT_NE(offering, houses.end()) << "no clock offers the wake-up";
    EXPECT_TRUE((*offering)->IsArrowOnAdButton()) << "the talk's arrow is not at the green button";
    const Vec2 middle = Vec2(Camera::Main()->Object().Position());
    const Vec2 house = Vec2((*offering)->Object().Position());
    EXPECT_LT(glm::length(middle - house), 200) << "the view went to the other house";
    Drive("expect errors == 0");
}

// While no clock offers the wake-up, here because the day's half-way wait runs, the nap talk would ask for a button
// that is not there: the lesson waits, not done and holding nothing, and comes the next time that everyone sleeps with
// the wake-up offered.
TEST_F(TutorialRoadTest, TheNapLessonWaitsWhileNoClockOffersTheWakeUp) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTO_19 ""
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1)");
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    while (creatures.AdAwakeCount() > 4) creatures.DecreaseAdAwakeCount();
    Drive("stamina 1 0\nuntil sleepers == 1 within 60\nwait 6");
    const Handle<CreatureHouse> house = CampEngine::GetCamp()->TryGetMostSleepHouse();
    ASSERT_TRUE(house);
    ASSERT_FALSE(house->IsShowAdButton()) << "the wake-up is offered during the wait";
    EXPECT_EQ(State("conversation").Dump(), "null") << "the talk asks for a button that the clock lacks";
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    EXPECT_FALSE(IsDone(TUTO_19));

    // The wait is over by the next nap.
    creatures.WakeAllRoruzeUp(1000, false);
    PlayerPrefsManager::SetString(PlayerPrefsManager::AWAKE_AD_TIME_WAIT, "2000-01-01 00:00:00");
    Drive("wait 1\nstamina 1 0\nuntil conversation == FreeIslandUnlock within 60");
    FinishDialogue(3);
    EXPECT_TRUE(house->IsArrowOnAdButton());
    EXPECT_TRUE(IsDone(TUTO_19));
    Drive("expect errors == 0");
}

TEST_F(TutorialRoadTest, TheNapLessonsArrowPointsAtTheWakeButtonWithoutCoveringIt) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTO_19 ""
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1)");
    // Where the parts of an arrow stand over a thing that shows one, before any has pointed at the wake button.
    const auto PartsOf = [](const SceneObject& arrow) {
        std::vector<float> heights;
        for (const SceneObject* part : arrow.Children()) heights.push_back(part->LocalPosition().y);
        return heights;
    };
    Handle<CampObjectBase> tree;
    for (int x = 14; x <= 20 && !tree; ++x) {
        for (int y = 14; y <= 18 && !tree; ++y) {
            if (!CampEngine::GetCampCellOnCoordinate({x, y})->IsEmptyAndActive()) continue;
            Drive(fmt::format("put {} {} 1100103", x, y));
            tree = CampEngine::GetCampCellOnCoordinate({x, y})->Campobject();
        }
    }
    ASSERT_TRUE(tree);
    const Handle<SceneObject> shown = tree->ShowArrowGuid();
    ASSERT_TRUE(shown);
    const std::vector<float> fresh = PartsOf(*shown);
    tree->HideArrowGuide();
    Drive(R"(
        stamina 1 0
        until conversation == FreeIslandUnlock within 60)");
    FinishDialogue(3);
    Drive("wait 1\nexpect marks.arrows == [[17,17]]");
    const Handle<CampObjectBase> house = CampEngine::GetCampCellOnCoordinate({17, 17})->Campobject();
    ASSERT_TRUE(house);
    const auto timer = World::Current().Scenes().FindAll<UIRemainTimer>();
    ASSERT_EQ(timer.size(), 1u);
    const std::optional<Rect> button = timer[0]->AdButtonArea();
    ASSERT_TRUE(button);
    const Handle<SceneObject> tip = house->Pivot().FindDescendant("arrow");
    ASSERT_TRUE(tip);
    // The name over the arrow says what the button does, not what the house is, on a pill as wide as the name, which
    // covers no more of the board than it must.
    const Handle<SceneObject> words = house->Pivot().FindDescendant("words");
    ASSERT_TRUE(words);
    const Label& name = *words->GetComponent<Label>();
    EXPECT_EQ(name.Text(), "Wake now");
    const float pill = Widget::Of(*words->Parent()->Parent()).Size().x;
    EXPECT_LT(pill, name.WidthOf(name.Text()) + 60);
    EXPECT_GT(pill, name.WidthOf(name.Text()));

    // Through the whole of its bob the arrow stays above the button, and straight over it.
    for (int frame = 0; frame < 10; ++frame) {
        Drive("wait 0.1");
        const std::optional<Rect> arrow = tip->GetComponent<SpriteRenderer>()->Bounds();
        ASSERT_TRUE(arrow);
        EXPECT_GT(arrow->min.y, button->max.y) << "the arrow covers the button it points at";
        EXPECT_LT(std::abs(arrow->Centre().x - button->Centre().x), button->Size().x / 2);
        // The board's widgets that keep clear of the lessons' marks keep clear of it where it stands.
        const Rect reach = house->ReachOfGuide(true);
        EXPECT_TRUE(reach.Contains(arrow->Centre())) << "the mark's reach is left over the house";
    }

    // The arrows come from one pool: the next thing that shows one has its parts where a fresh arrow has them.
    house->HideArrowGuide();
    const Handle<SceneObject> next = tree->ShowArrowGuid();
    ASSERT_TRUE(next);
    EXPECT_EQ(PartsOf(*next), fresh) << "the arrow's parts kept the lift over the wake button";
    const Handle<SceneObject> nextWords = next->FindDescendant("words");
    ASSERT_TRUE(nextWords);
    EXPECT_EQ(nextWords->GetComponent<Label>()->Text(), Utils::GetLocalString(tree->Spec()->StrIdObjName));
    const Handle<SceneObject> own = house->ShowArrowGuid();
    ASSERT_TRUE(own && own->FindDescendant("words"));
    EXPECT_EQ(own->FindDescendant("words")->GetComponent<Label>()->Text(), "Leaf Tent")
        << "the house's own arrow kept the button's name";
}

TEST_F(TutorialRoadTest, TheWakeButtonsFaceSaysWhatAPressCosts) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTO_19_FREE ""
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1
        stamina 1 0
        until sleepers == 1 within 60
        wait 1)");
    const auto timers = World::Current().Scenes().FindAll<UIRemainTimer>();
    ASSERT_EQ(timers.size(), 1u);
    const SceneObject& button = *timers[0]->Object().FindDescendant("btnAd");
    ASSERT_TRUE(timers[0]->IsShowAdButton());
    const auto Face = [&button] {
        std::string shown;
        for (const char* part : {"txtFree", "iconVideo", "iconDiamond"}) {
            if (const Handle<SceneObject> face = button.FindDescendant(part); face && face->IsActiveSelf()) {
                shown += part;
            }
        }
        return shown;
    };
    EXPECT_EQ(Face(), "txtFree") << "the first wake is free, and no video plays for it";
    Drive("click btnAd\nwait 0.5\nexpect popup == PopupRoruzeAwake");
    const auto popup = PopupManager::Instance().Get<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ShownPanel(), PopupRoruzeAwake::Panel::FREE);
    popup->Hide();

    // Once the free wake is used, a press shows a video, or asks for diamonds while no video can come.
    MarkDone(TUTO_19_FREE);
    Drive("wait 1.1");
    EXPECT_EQ(Face(), "iconVideo");
    Drive("network off\nwait 1.1");
    EXPECT_EQ(Face(), "iconDiamond");
    Drive("click btnAd\nwait 0.5");
    ASSERT_TRUE(popup->Object().IsActive());
    EXPECT_EQ(popup->ShownPanel(), PopupRoruzeAwake::Panel::DIAMOND_ONLY);
    Drive("expect errors == 0");
}

// Mission 5's lesson waits for the player's taps to pause, and the board is theirs meanwhile: eggs merged by hand then
// leave the magnet nothing to gather. The lesson goes on to the creature they hatched, the magnet button is theirs all
// the same, and no later lesson is held behind the magnet's.
TEST_F(TutorialRoadTest, EggsMergedByHandWhileMissionFivesLessonWaitsLeadOnToTheirCreatureWithTheMagnetAtHand) {
    std::string taps;
    for (int tap = 0; tap < 6; ++tap) taps += "tap 640 420\nwait 0.5\n";
    Drive(
        "lobby\nskip-lessons\nset-value TUTORIALMISSION5 \"\"\nset-value TUTORIALMISSION5_2 \"\"\n"
        "set-value TUTORIAL_MAGNET \"\"\nmission 5\nwait 0.3\n" +
        taps + "drag-cell 19 13 17 15\nwait 0.3\ndrag-cell 19 17 18 15\nwait 0.3");
    ASSERT_TRUE(CampEngine::GetCampObjects(5001, 1, false).empty()) << "the eggs were not merged by hand";
    const auto shows = [](std::string_view part) {
        return Lobby::Registered()->Object().FindDescendant(part)->IsActive();
    };
    FinishDialogue(3);
    Drive("until conversation == Tutorial_Pig_Creature within 8");
    EXPECT_TRUE(shows("magnet"));
    EXPECT_FALSE(shows("magnet/tutorialArrow"));
    EXPECT_FALSE(shows("magnetDim"));
    FinishDialogue(2);
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
    EXPECT_FALSE(Tutorials().IsLessonPointing()) << "the lessons after the magnet's would wait for good";
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    Drive("expect errors == 0");
}

TEST_F(TutorialRoadTest, TheEggLessonGivesTheBoardBackWhenAreaOneIsAlreadyOpen) {
    OpenFirstLand();
    Drive("expect engineState == \"IDLE\"");

    Tutorials().ClickTutorialMagnetOnMission5();
    EventManager::TriggerEvent(QuestEvent(QuestType::MERGE, {.targetId = 5001}));
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
    FinishDialogue(2);
    Drive("wait 1\nexpect engineState == \"IDLE\"");

    // Once the eggs are merged, pressing the magnet never points at them again.
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIAL_MAGNET", "");
    Tutorials().ClickTutorialMagnetOnMission5();
    EXPECT_FALSE(IsDone(TUTORIAL_MAGNET));
}

TEST_F(TutorialRoadTest, TheMagnetLessonDimsAllButTheMagnetUntilThePlayerPressesIt) {
    OpenFirstLand();
    Drive("put 16 15 1500101");
    const auto shows = [](std::string_view part) {
        return Lobby::Registered()->Object().FindDescendant(part)->IsActive();
    };
    Tutorials().StartMission5Tutorial();
    FinishDialogue(3);
    EXPECT_TRUE(shows("magnet"));
    EXPECT_TRUE(shows("magnet/tutorialArrow"));
    EXPECT_TRUE(shows("magnetDim"));
    Drive("click magnet/btnOff\nwait 0.5");
    EXPECT_FALSE(shows("magnet/tutorialArrow"));
    EXPECT_FALSE(shows("magnetDim"));

    // Eggs merged by hand, with no press of the magnet, end its lesson too: no dim stays over the game.
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMISSION5", "");
    Tutorials().StartMission5Tutorial();
    FinishDialogue(3);
    ASSERT_TRUE(shows("magnetDim"));
    Tutorials().StartMission5_2Tutorial();
    Drive("wait 0.5");
    Merge(QuestType::MERGE, 5001);
    EXPECT_FALSE(shows("magnet/tutorialArrow"));
    EXPECT_FALSE(shows("magnetDim"));
}

TEST_F(TutorialRoadTest, ARestartInTheMagnetLessonComesBackToTheStepThatWasNotYetDone) {
    Drive("lobby\nskip-lessons");
    const auto shows = [](std::string_view part) {
        return Lobby::Registered()->Object().FindDescendant(part)->IsActive();
    };
    const auto eggsApart = [this] {
        Drive("expect-cell 19 13 1500101\nexpect-cell 16 15 1500101\nexpect-cell 19 17 1500101");
    };
    // Where the player quit, and what the restart must show: the magnet's button again while the eggs stand apart,
    // whether or not it had been pressed; the guided merge once the magnet has gathered them.
    struct Case {
        const char* quitAfter;
        const char* steps;
        bool magnetAgain;
    };
    for (const auto& [quitAfter, steps, magnetAgain] : {
             Case{"the gathering",
                  "click magnet/btnOff\nwait 1.3\ntap-cell 16 15\nwait 0.5\nclick btnMagnet\nwait 1.5\n"
                  "expect tutorial.dimOnly == true",
                  false},
             Case{"the talk", "", true},
             Case{"the magnet's press", "click magnet/btnOff\nwait 1\nexpect marks.arrows == [[16,15]]", true},
         }) {
        SCOPED_TRACE(quitAfter);
        // Each start of the game has the magnet off; this one, with the lessons done, resumes none.
        Drive("set-value TUTORIALMISSION5_2 99\nrelaunch\nlobby");
        for (const char* key : {"TUTORIALMISSION5", "TUTORIAL_MAGNET", "TUTORIALMISSION5_2"}) {
            Global::DataMgr().KeyValuePair()->SetValue(key, "");
        }
        Drive("mission 5\nuntil conversation == Tutorial_Start_5 within 10");
        FinishDialogue(3);
        ASSERT_TRUE(shows("magnet/tutorialArrow"));
        Drive(steps);
        Drive("relaunch\nlobby\nwait 2");
        EXPECT_EQ(shows("magnet/tutorialArrow"), magnetAgain);
        EXPECT_EQ(shows("magnetDim"), magnetAgain);
        EXPECT_EQ(State("tutorial.guiding").AsBool(), !magnetAgain) << "the guided merge of the eggs";
        if (!magnetAgain) continue;
        eggsApart();
        // The press after the restart points at the egg, as the first one did, and the lesson goes on from there.
        Drive("click magnet/btnOff\nwait 1\nexpect marks.arrows == [[16,15]]");
        EXPECT_FALSE(shows("magnetDim"));
        eggsApart();
        // The panel's magnet gathers them about the egg pointed at, once the view given back has been seen, and the
        // guided merge follows.
        Drive(
            "wait 0.3\ntap-cell 16 15\nwait 0.5\nclick btnMagnet\nwait 1.5\nexpect tutorial.dimOnly == true\n"
            "expect-cell 16 15 1500101\nexpect-cell 19 13 0\nexpect-cell 19 17 0");
    }

    // Eggs merged by hand before the button is pressed end the lesson: no dim stays, and the hatching talk comes.
    Drive("set-value TUTORIALMISSION5_2 99\nrelaunch\nlobby");
    for (const char* key : {"TUTORIALMISSION5", "TUTORIAL_MAGNET", "TUTORIALMISSION5_2"}) {
        Global::DataMgr().KeyValuePair()->SetValue(key, "");
    }
    Drive("mission 5\nuntil conversation == Tutorial_Start_5 within 10");
    FinishDialogue(3);
    Merge(QuestType::MERGE, 5001);
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
    EXPECT_FALSE(shows("magnetDim"));
    Drive("until conversation == Tutorial_Pig_Creature within 8");

    // A quit while area 1's clouds clear keeps the area open: its talk, which gives back the board, comes after the
    // restart.
    ASSERT_TRUE(Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, 1));
    Drive("set-value TUTORIALAREA01_0 \"\"\nrelaunch\nlobby\nuntil conversation == UnLockArea_1 within 5");
}

TEST_F(TutorialRoadTest, ARestartInALessonMarkedAsItBeganBringsBackWhatItStillAsked) {
    // Pages through whatever talk shows until none does.
    const auto closeTalks = [this] {
        for (int page = 0; page < 12 && !State("popup").AsString().empty(); ++page) {
            Drive("click-if next\nclick-if check\nwait 0.5");
        }
    };
    const auto restart = [this] { Drive("relaunch\nlobby\nwait 2"); };

    // Mission 1, marked only as its talk closes, starts as its island rises: a quit in that talk brings it again
    // after the restart, with its hand over the eggs.
    Drive("lobby\nuntil conversation == FirstMeet within 20");
    restart();
    Drive("until conversation == FirstMeet within 5");
    closeTalks();
    Drive("follow-hand\nwait 1\nexpect-cell 19 16 0\nskip-lessons");
    restart();

    // Mission 2, quit in its talk: none of its merges made, it starts again from the talk. Quit after its first merge:
    // the hand of the second comes back, not the talk, and the lesson goes on from there.
    Drive(
        "set-value TUTORIALMISSION2 \"\"\nset-value TUTORIALMISSION2CLEAR \"\"\nmission 2\n"
        "until conversation == Merge within 10");
    restart();
    Drive("until conversation == Merge within 5");
    closeTalks();
    Drive("until tutorial.from == [18,14] within 5\nfollow-hand\nuntil tutorial.from == [18,18] within 5");
    restart();
    Drive("until tutorial.from == [18,18] within 5\nexpect conversation == null\nexpect tutorial.to == [16,17]");
    EXPECT_EQ(State("barLine").AsString(),
              "Follow the hand: three alike make one, and three of those make the next. Grow a Tree of Life!");
    Drive("follow-hand\nwait 2\nexpect-cell 16 17 1100101");

    // Mission 4, quit while its hand shows the five: the hand comes back, and the talk follows the merge; quit in that
    // talk: it comes again.
    restart();
    Drive("set-value TUTORIALMISSION4_0 \"\"\nmission 4\nuntil tutorial.from == [18,17] within 10");
    restart();
    Drive("until tutorial.guiding == true within 5\nexpect tutorial.from == [18,17]\nexpect tutorial.to == [18,16]");
    EXPECT_EQ(State("barLine").AsString(),
              "Five alike make two! Merge in fives whenever you can, and keep healing the dead land.");
    Drive("follow-hand\nuntil conversation == Tutorial_Start_4 within 8");
    restart();
    Drive("until conversation == Tutorial_Start_4 within 8\nexpect tutorial.guiding == false");
    closeTalks();
    restart();
    Drive("expect tutorial.guiding == false\nexpect conversation == null");

    // A quit in a mission's opening talk: the lesson starts again from that talk; once it has closed, a restart
    // brings it no more.
    struct Case {
        int mission;
        /// The lessons, by name, that have not played yet.
        std::array<const char*, 2> notPlayed;
        const char* talk;
    };
    for (const auto& [mission, notPlayed, talk] : {
             Case{3, {"TUTORIALMISSION3"}, "Harvest"},
             Case{5, {"TUTORIALMISSION5", "TUTORIALMISSION5_2"}, "Tutorial_Start_5"},
             Case{8, {"TUTORIALMISSION8"}, "Tutorial_Start_8"},
         }) {
        SCOPED_TRACE(talk);
        restart();
        for (const char* name : notPlayed) {
            if (name) Drive(fmt::format("set-value {} \"\"", name));
        }
        Drive(fmt::format("mission {}\nuntil conversation == {} within 10", mission, talk));
        restart();
        Drive(fmt::format("until conversation == {} within 5", talk));
        closeTalks();
        restart();
        Drive("wait 2\nexpect conversation == null");
    }

    // Missions 7 and 10, quit in the opening talk and then while the hand shows the merge onto grey land: the talk
    // comes again, and then the hand without the talk; the merge goes on to the lesson's next talk.
    struct GreyMerge {
        int mission;
        const char* lesson;
        const char* talk;
        const char* from;
        const char* afterMerge;
    };
    for (const auto& [mission, lesson, talk, from, afterMerge] : {
             GreyMerge{7, "TUTORIALMISSION7", "Tutorial_Start_7", "[16,16]", "Tutorial_Start_7_Merge"},
             GreyMerge{10, "TUTORIALMISSION10", "Tutorial_Start_10", "[20,17]", "Tutorial_HealByMerge_10"},
         }) {
        SCOPED_TRACE(talk);
        restart();
        Drive(fmt::format("set-value {} \"\"\nmission {}\nuntil conversation == {} within 10", lesson, mission, talk));
        restart();
        Drive(fmt::format("until conversation == {} within 5", talk));
        closeTalks();
        Drive(fmt::format("until tutorial.from == {} within 5", from));
        restart();
        Drive(fmt::format("until tutorial.from == {} within 5\nexpect conversation == null\nfollow-hand", from));
        Drive(fmt::format("until conversation == {} within 8", afterMerge));
        closeTalks();
    }

    // Mission 5, quit before the Forgotten Statue that the new area pointed at was tapped: its arrow, and the line
    // that tells of it, come back; once tapped, a restart brings neither.
    restart();
    Drive("set-value TUTORIALMISSION5_2 99\nset-value TUTORIALAREA01_0 \"\"\nmission 5\nwait 4");
    closeTalks();
    Drive("open-area 1\nuntil conversation == UnLockArea_1 within 10");
    closeTalks();
    const Json arrows = State("marks.arrows");
    ASSERT_EQ(arrows.Elements().size(), 1u) << "the statue's arrow";
    // In a tall window the camp opens on a view without the statue: the view goes to it.
    Drive("relaunch\nresize 720 1280\nlobby\nwait 2");
    EXPECT_EQ(State("marks.arrows"), arrows);
    EXPECT_EQ(State("barLine").AsString(), "Tap the Forgotten Statue to see what it asks of you.");
    const Json::Array& statue = arrows.Elements().front().Elements();
    Drive(fmt::format("tap-cell {} {}\nwait 1\nexpect marks.arrows == []\ntap-cell {} {}\nwait 1", statue[0].AsInt(),
                      statue[1].AsInt(), statue[0].AsInt(), statue[1].AsInt()));
    restart();
    Drive("expect marks.arrows == []\nexpect errors == 0");
}

TEST_F(TutorialRoadTest, ARestartBeforeALaterTalkOrArrowWasFollowedBringsItBackAndNothingMore) {
    const auto closeTalks = [this] {
        for (int page = 0; page < 12 && !State("popup").AsString().empty(); ++page) {
            Drive("click-if next\nclick-if check\nwait 0.5");
        }
    };
    // The quit and the start again must neither lose nor give anything.
    const auto restart = [this] {
        const std::string before = fmt::format("{} {} {} {}", State("coin").AsInt(), State("diamond").AsInt(),
                                               State("pearl").AsInt(), State("objects").AsInt());
        Drive("relaunch\nlobby\nwait 2");
        EXPECT_EQ(fmt::format("{} {} {} {}", State("coin").AsInt(), State("diamond").AsInt(), State("pearl").AsInt(),
                              State("objects").AsInt()),
                  before);
    };
    Drive("lobby\nskip-lessons");

    // Missions 7 and 10, quit in the talk that follows the guided merge: the talk comes again, once.
    for (const auto& [mission, lesson, talk, afterMerge] : {
             std::tuple{7, "TUTORIALMISSION7", "Tutorial_Start_7", "Tutorial_Start_7_Merge"},
             std::tuple{10, "TUTORIALMISSION10", "Tutorial_Start_10", "Tutorial_HealByMerge_10"},
         }) {
        SCOPED_TRACE(afterMerge);
        Drive(fmt::format("set-value {} \"\"\nmission {}\nuntil conversation == {} within 10", lesson, mission, talk));
        closeTalks();
        Drive(fmt::format("until tutorial.guiding == true within 5\nfollow-hand\nuntil conversation == {} within 8",
                          afterMerge));
        const std::string line = State("barLine").AsString();
        restart();
        Drive(fmt::format("until conversation == {} within 5", afterMerge));
        EXPECT_EQ(State("barLine").AsString(), line);
        closeTalks();
        restart();
        Drive("expect conversation == null");
        // Mission 7's talk asks for a double tap on the bone pile: its hand stays until that is done.
        if (mission != 7) continue;
        Drive("expect marks.hands == [[18,14]]\ntap-cell 18 14\nwait 0.1\ntap-cell 18 14\nwait 0.5");
        restart();
        Drive("expect marks.hands == []");
    }

    // Mission 8, quit in the talk of the first chest from the chest island: it comes again over the chest.
    Drive(
        "mission 8\nwait 6\nset-value TutorialChestIslandCollect \"\"\nchest-island activate\nchest-island mana 7\n"
        "until chestIsland.state == COMPLET within 3\nwait 1\ntap-chest-island\n"
        "until conversation == Tutorial_ConsumeManaStone within 5");
    restart();
    Drive("until conversation == Tutorial_ConsumeManaStone within 5\nexpect engineState == SUSPEND");
    closeTalks();
    Drive("expect engineState == IDLE");
    restart();
    Drive("expect conversation == null");

    // Mission 6, quit before the first coins were tapped: their arrow, and the line that asks for the tap, come back,
    // on the coin that wears it; once that coin is moved or tapped, neither does. The spark and the droplet that the
    // healing finds keep their own arrows throughout, as nothing is done with them.
    Drive(
        "mission 6\nwait 5\nlook-at-cell 19 15 600\nwait 1\nheal-cell 19 13\nwait 0.5\nexpect marks.arrows has "
        "[19,13]");
    restart();
    Drive("expect marks.arrows has [19,13]");
    EXPECT_EQ(State("barLine").AsString(),
              "Tap the coins to collect them, or merge them first: merged, they're worth more.");
    // Pushed aside by a coin dropped on its cell, the coin takes its arrow along.
    Drive(
        "heal-cell 20 14\nheal-cell 20 15\nwait 0.5\ndrag-cell 20 15 19 13\nwait 1.5\nexpect-cell 18 13 1210102\n"
        "expect marks.arrows has [18,13]");
    restart();
    Drive("expect marks.arrows == [[18,13],[17,14],[18,18]]");
    // Picked up and put back where it lay, the coin has had its arrow followed, though it stands on a noted cell.
    Drive("drag-cell 18 13 17 13\nwait 1\ndrag-cell 17 13 18 13\nwait 1\nexpect-cell 18 13 1210102");
    restart();
    Drive("expect marks.arrows == [[17,14],[18,18]]");
    Drive("tap-cell 18 13\nwait 0.5\nexpect-cell 18 13 0");
    restart();
    Drive("expect marks.arrows == [[17,14],[18,18]]\nexpect errors == 0");
}

TEST_F(TutorialRoadTest, TheTreesCallForADoubleTapGivesWayToTheMagnetLesson) {
    OpenFirstLand();
    Drive("put 16 15 1500101");
    CampObjectBase& tree = PutSapling(EmptyCell(4));
    // Shown as an idle player's hint before the mission's talk.
    tree.ShowDoubleTabGuideGuid(1);

    Tutorials().StartMission5Tutorial();
    FinishDialogue(3);
    EXPECT_FALSE(tree.IsDoubleTabGuideShown()) << "the tree's hand stayed beside the magnet's arrow";
    // An idle player's hint waits for the magnet lesson, its arrow on the button and then on the egg.
    Drive("wait 12");
    EXPECT_FALSE(tree.IsDoubleTabGuideShown());
    Drive("click magnet/btnOff\nwait 12");
    EXPECT_FALSE(tree.IsDoubleTabGuideShown());
    EXPECT_EQ(State("marks")["arrows"].Elements().size(), 1u) << "only the egg's arrow";
}

TEST_F(TutorialRoadTest, TheTreesCallForADoubleTapWaitsForAnArrowOnTheBoardAndComesAFullWaitAfterIt) {
    Drive("lobby");
    MarkDone(TUTORIALMISSION1);
    MarkDone(TUTORIALAREA01_0);
    MarkDone(TUTORIALMISSION3);
    Drive("open-area 1\nwait 4");
    Global::DataMgr().CurUserData()->SetMissionlevel(3);
    const Json empty = State("emptyCells");
    const auto cellAt = [&](int index) {
        const Json::Array& at = empty.Elements()[index].Elements();
        return Vec2Int{at[0].AsInt(), at[1].AsInt()};
    };
    const Vec2Int treeCell = cellAt(4);
    const Vec2Int markedCell = cellAt(8);
    Drive(fmt::format("put {} {} {}\nput {} {} {}", treeCell.x, treeCell.y, LifeSapling, markedCell.x, markedCell.y,
                      LeafTent));
    CampObjectBase& tree = *CampEngine::GetCampCellOnCoordinate(treeCell)->Campobject();
    GiveRestedCreature();
    CampObjectBase& marked = *CampEngine::GetCampCellOnCoordinate(markedCell)->Campobject();
    ASSERT_EQ(tree.GetHarvestCount(), 0);
    // Touches keep the idle player's own hint away, so that only the trees' watch may call.
    const auto waitTouching = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) Drive("tap 4 4\nwait 1");
    };

    // The watch that a restart during mission three's talk brings back.
    Tutorials().ResumeTutorialObserver();
    marked.ShowArrowGuid();
    waitTouching(7);
    EXPECT_FALSE(tree.IsDoubleTabGuideShown()) << "the tree's hand came beside the arrow";

    marked.HideArrowGuide();
    waitTouching(3);
    EXPECT_FALSE(tree.IsDoubleTabGuideShown()) << "the hand came before a full wait";
    waitTouching(3);
    EXPECT_TRUE(tree.IsDoubleTabGuideShown()) << "the hand never came once the arrow had gone";
}

TEST_F(TutorialRoadTest, ARestartBringsBackTheTreesCallInEachMissionWhoseLessonHadStartedIt) {
    OpenFirstLand();
    CampObjectBase& tree = PutSapling(EmptyCell(4));
    ASSERT_EQ(tree.GetHarvestCount(), 0);
    GiveRestedCreature();
    const auto callsAfterRestart = [&](int level) {
        tree.HideDoubleTabGuide();
        Global::DataMgr().CurUserData()->SetMissionlevel(level);
        Tutorials().DisposeTutorialObserver();
        Tutorials().ResumeTutorialObserver();
        // Touches keep the idle player's own hint away, so that only the trees' watch may call.
        for (int second = 0; second < 7; ++second) Drive("tap 4 4\nwait 1");
        return tree.IsDoubleTabGuideShown();
    };

    EXPECT_FALSE(callsAfterRestart(4)) << "mission four's lesson had not started";
    struct Case {
        int level;
        eTutorialType lesson;
    };
    for (const auto [level, lesson] :
         {Case{3, TUTORIALMISSION3}, Case{4, TUTORIALMISSION4_0}, Case{5, TUTORIALAREA01_0}}) {
        MarkDone(lesson);
        EXPECT_TRUE(callsAfterRestart(level)) << "mission " << level;
    }
}

TEST_F(TutorialRoadTest, TheMagnetLessonLightsItsButtonWithNothingBehindItAndTheEggInView) {
    OpenFirstLand();
    Drive("look-at-cell 16 15 500\nwait 0.5");
    Lobby& lobby = *Lobby::Registered();
    lobby.SetMagnetUI(true);
    const Rect button = lobby.MagnetScreenArea();
    ASSERT_FALSE(button.IsEmpty());
    lobby.SetMagnetUI(false);

    // A tent on an open cell that the view puts behind the button, and an egg on one well inside the screen.
    const Camera& camera = CampEngine::WorldCamera();
    const float worldPerPixel = 2 * camera.OrthographicSize() / World::Current().ScreenSize().y;
    const Vec2 screen(World::Current().ScreenSize());
    const Rect inside{screen * 0.2f, screen * 0.8f};
    const Json empty = State("emptyCells");
    std::vector<Vec2Int> open;
    for (const Json& cell : empty.Elements()) open.push_back({cell.Elements()[0].AsInt(), cell.Elements()[1].AsInt()});
    const auto at = [](Vec2Int cell) { return Vec2(CampEngine::CellPositionToWorldPosition(cell)); };
    std::optional<std::pair<Vec2Int, Vec2Int>> cells;
    for (const Vec2Int behind : open) {
        for (const Vec2Int egg : open) {
            if (!cells && inside.Contains(button.Centre() + (at(egg) - at(behind)) / worldPerPixel))
                cells = {behind, egg};
        }
    }
    ASSERT_TRUE(cells);
    const auto [behind, egg] = *cells;
    const Vec2 view = Vec2(camera.Object().Position()) + at(behind) - camera.ScreenToWorld(button.Centre());
    CampEngine::SetWorldCameraModuleProperty(view.x, view.y, camera.OrthographicSize());
    Drive(fmt::format("put {} {} {}\nput {} {} 1500101\nwait 0.5", behind.x, behind.y, LeafTent, egg.x, egg.y));
    const auto covered = [&] {
        const SpriteRenderer& picture =
            *CampEngine::GetCampCellOnCoordinate(behind)->Campobject()->NewSkin()->GetSpriteRenderer();
        const Rect bounds = *picture.Bounds();
        const Vec2 corner = camera.WorldToScreen(bounds.min);
        const Vec2 opposite = camera.WorldToScreen(bounds.max);
        return Rect{glm::min(corner, opposite), glm::max(corner, opposite)}.Overlaps(button);
    };
    ASSERT_TRUE(covered());

    Tutorials().StartMission5Tutorial();
    FinishDialogue(3);
    Drive("wait 1");
    ASSERT_TRUE(lobby.Object().FindDescendant("magnetDim")->IsActive());
    EXPECT_FALSE(covered()) << "the tent stays behind the lit button";
    const Vec2 eggOnScreen = camera.WorldToScreen(at(egg));
    EXPECT_TRUE(Rect::FromSize(Vec2(0), screen).Contains(eggOnScreen)) << "the egg that the lesson speaks of";
}

// With nothing behind the button, an egg that the lesson speaks of may still lie under the top bars: the view glides
// by the least that brings it into the lesson's frame.
TEST_F(TutorialRoadTest, TheMagnetLessonBringsAnEggUnderTheBarsIntoItsFrame) {
    OpenFirstLand();
    Drive("look-at-cell 16 15 500\nwait 0.5");
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 screen(World::Current().ScreenSize());
    const Json empty = State("emptyCells");
    ASSERT_FALSE(empty.Elements().empty());
    const Json& first = empty.Elements().front();
    const Vec2Int egg{first.Elements()[0].AsInt(), first.Elements()[1].AsInt()};
    // The egg's cell at the middle of the screen's top edge, where the bars stand.
    const Vec2 top = camera.ScreenToWorld({screen.x / 2, 0}).y > camera.ScreenToWorld({screen.x / 2, screen.y}).y
                         ? Vec2(screen.x / 2, screen.y * 0.03f)
                         : Vec2(screen.x / 2, screen.y * 0.97f);
    const Vec2 middle = Vec2(CampEngine::CellPositionToWorldPosition(egg)) + CampEngine::CellMiddle;
    const Vec2 view = Vec2(camera.Object().Position()) + middle - camera.ScreenToWorld(top);
    CampEngine::SetWorldCameraModuleProperty(view.x, view.y, camera.OrthographicSize());
    Drive(fmt::format("put {} {} 1500101\nwait 0.5", egg.x, egg.y));
    const auto eggShows = [&] {
        const LessonView now{Vec2(camera.Object().Position()), camera.OrthographicSize()};
        return ShowsWhole(now, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), AreaOfCells(std::span(&egg, 1)));
    };
    ASSERT_FALSE(eggShows());

    Tutorials().StartMission5Tutorial();
    FinishDialogue(3);
    Drive("wait 1");
    ASSERT_TRUE(Lobby::Registered()->Object().FindDescendant("magnetDim")->IsActive());
    EXPECT_TRUE(eggShows()) << "the egg that the lesson speaks of stays under the bars";
}

// A side button is a control in itself: an arrow that would run under it is stood for by one in the open, so the
// button stays whole and keeps its tap, as the Shop button and the diamond bar do; the player pans to reach what the
// arrow points at.
TEST_F(TutorialRoadTest, AnArrowUnderASideButtonIsStoodForInTheOpenAndTheButtonKeepsItsTap) {
    Drive("lobby\nskip-lessons\nwait 2");
    SceneObject& found = *Lobby::Registered()->Object().FindDescendant("btnDiscovery");
    found.SetActive(true);
    Drive("wait 0.2");
    const Widget& widget = *found.GetComponent<Widget>();
    const Canvas& canvas = *found.GetComponentInParents<Canvas>();
    const Vec2 middle = *canvas.ToScreen(widget.WorldRect().Centre());
    const auto covers = [&] {
        for (Handle<SceneObject> hit = WidgetSystem::Current().HitTest(middle); hit; hit = hit->Parent()) {
            if (hit.Get() == &found) return true;
        }
        return false;
    };
    ASSERT_TRUE(covers());

    // An arrow over an object of the board, which the view puts right under the button.
    const Json board = State("board");
    const Json::Array& first = board.Elements()[0].Elements();
    CampObjectBase& object = *CampEngine::GetCampCellOnCoordinate({first[0].AsInt(), first[1].AsInt()})->Campobject();
    object.ShowArrowGuid();
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 view =
        Vec2(camera.Object().Position()) + Vec2(*object.ShownGuidePosition()) - camera.ScreenToWorld(middle);
    CampEngine::SetWorldCameraModuleProperty(view.x, view.y, camera.OrthographicSize());
    Drive("wait 0.2");
    EXPECT_FALSE(object.IsGuideInSight()) << "the arrow runs under the button";
    EXPECT_FALSE(found.GetComponent<GivesWayToBubbles>()->IsGivingWay())
        << "the button thins to show the land through itself, where no arrow shows";
    EXPECT_TRUE(covers()) << "the button lets its tap through";

    object.HideArrowGuide();
    Drive("wait 0.2");
    EXPECT_TRUE(covers());
}

TEST_F(TutorialRoadTest, EachLessonWaitsForItsOwnKindOfMerge) {
    OpenFirstLand();

    // Mission 4's hand asks for a merge of five sprouts. Where they are no longer all there, as after a merge that a
    // finger down while the island rose had under way, it talks at once, rather than hold the board for a merge that
    // cannot come.
    Tutorials().StartMission4Tutorial();
    Drive("wait 1\nexpect dialogue != null");
    FinishDialogue(3);
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    Drive("wait 0.5\nexpect engineState == \"IDLE\"");

    // With the five there, it talks only after a merge of five.
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMISSION4_0", "");
    // Five alike of what already stands on some of those cells.
    const std::array<Vec2Int, 5> five{{{18, 17}, {16, 16}, {17, 16}, {19, 16}, {20, 16}}};
    const auto there = [](Vec2Int at) { return CampEngine::GetCampCellOnCoordinate(at)->Campobject(); };
    const Handle<CampObjectBase> first = there(five.front());
    const int alike = first ? first->ObjectID() : LifeSprout;
    for (const Vec2Int at : five) {
        if (!there(at)) Drive(fmt::format("put {} {} {}", at.x, at.y, alike));
        ASSERT_EQ(there(at)->ObjectID(), alike) << at.x << "," << at.y;
    }
    Tutorials().StartMission4Tutorial();
    Drive("wait 1");
    Merge(QuestType::MERGE, LifeSprout);
    Drive("wait 0.5\nexpect dialogue == null");
    Merge(QuestType::MERGE_5, LifeSprout);
    FinishDialogue(3);
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());

    // The magnet lesson ends with a merge of three of the pig's eggs, and no other.
    Tutorials().ClickTutorialMagnetOnMission5();
    Merge(QuestType::MERGE, 4001);
    Merge(QuestType::MERGE_5, 5001);
    EXPECT_FALSE(IsDone(TUTORIALMISSION5_2));
    Merge(QuestType::MERGE, 5001);
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
    FinishDialogue(2);

    // The guided merge of the eggs takes a merge of five as well.
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIALMISSION5_2", "");
    Tutorials().StartMission5_2Tutorial();
    Merge(QuestType::MERGE, 4001);
    EXPECT_FALSE(IsDone(TUTORIALMISSION5_2));
    Merge(QuestType::MERGE_5, 5001);
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
    FinishDialogue(2);
    Drive("wait 1\nexpect engineState == \"IDLE\"\nexpect errors == 0");
}

TEST_F(TutorialRoadTest, TheGuidedMergeOfTheEggsBlinksUnderEachEgg) {
    OpenFirstLand();
    const Json empty = State("emptyCells");
    std::vector<Vec2Int> eggs;
    for (int i = 0; i < 3; ++i) {
        const Json& cell = empty.Elements()[i * 2];
        eggs.push_back(
            {static_cast<int>(cell.Elements()[0].AsDouble()), static_cast<int>(cell.Elements()[1].AsDouble())});
        Drive(fmt::format("put {} {} 1500101", eggs.back().x, eggs.back().y));
    }

    Tutorials().StartMission5_2Tutorial();
    Drive("wait 1.5\nexpect tutorial.dimOnly == true");
    std::vector<Vec2> guides;
    for (const auto& guide : World::Current().Scenes().FindAll<MergeGuide>()) {
        if (guide->Object().IsActive()) guides.push_back(Vec2(guide->Object().Position()));
    }
    ASSERT_EQ(guides.size(), eggs.size());
    for (const Vec2Int egg : eggs) {
        const Vec2 ground(CampEngine::GetCampCellOnCoordinate(egg)->DisplayPos());
        EXPECT_TRUE(std::ranges::any_of(guides, [&](Vec2 at) { return glm::distance(at, ground) < 0.01f; }))
            << "no guide under the egg on " << egg.x << "," << egg.y;
    }
}

TEST_F(TutorialRoadTest, TheHandOfTheEggMergeShowsADropThatMergesThem) {
    OpenFirstLand();
    // Three eggs in a corner: only a drop onto the corner, or beside it from the far end, joins all three.
    std::set<std::pair<int, int>> empty;
    const Json cells = State("emptyCells");
    for (const Json& cell : cells.Elements()) {
        empty.insert(
            {static_cast<int>(cell.Elements()[0].AsDouble()), static_cast<int>(cell.Elements()[1].AsDouble())});
    }
    const auto corner = std::ranges::find_if(empty, [&](const auto& cell) {
        return empty.contains({cell.first + 1, cell.second}) && empty.contains({cell.first, cell.second + 1});
    });
    ASSERT_NE(corner, empty.end());
    const auto [x, y] = *corner;
    Drive(fmt::format("put {} {} 1500101\nput {} {} 1500101\nput {} {} 1500101", x, y, x + 1, y, x, y + 1));

    Tutorials().StartMission5_2Tutorial();
    Drive("wait 1.5\nexpect tutorial.dimOnly == true\nfollow-hand\nwait 1");
    EXPECT_EQ(State("tutorial.guiding").AsBool(), false) << "the drop that the hand shows merges the eggs";
    EXPECT_TRUE(IsDone(TUTORIALMISSION5_2));
}

TEST_F(TutorialRoadTest, TheDimOfTheEggMergeNeverShowsWithoutItsHand) {
    OpenFirstLand();
    const Json empty = State("emptyCells");
    for (int i = 0; i < 3; ++i) {
        const Json& cell = empty.Elements()[i * 2];
        Drive(fmt::format("put {} {} 1500101", cell.Elements()[0].AsInt(), cell.Elements()[1].AsInt()));
    }

    Tutorials().StartMission5_2Tutorial();
    // Over two rounds of the hand, from the moment the dim comes: the longest time that the dim shows with no hand in
    // plain sight is the blink between one round's letting go and the next's coming back over the egg.
    constexpr float Step = 0.05f;
    float seen = 0;
    float withoutHand = 0;
    float longestWithoutHand = 0;
    int waitedForDim = 0;
    while (seen < 5) {
        Drive("wait 0.05");
        const Json lesson = State("tutorial");
        if (!lesson["shown"].IsString()) {
            ASSERT_EQ(seen, 0) << "the dim went away before the eggs were merged";
            ASSERT_LT(++waitedForDim, 100) << "the dim never came";
            continue;
        }
        seen += Step;
        withoutHand = lesson["handInSight"].AsBool() ? 0 : withoutHand + Step;
        longestWithoutHand = std::max(longestWithoutHand, withoutHand);
    }
    EXPECT_LE(longestWithoutHand, 0.45f);
}

TEST_F(TutorialRoadTest, AHandThatAsksForTheViewComesOnceTheViewHasSettled) {
    Drive("lobby\nuntil popup == Popup_Dialogue within 6\nwait 0.5\nclick next\nclick next\nclick check");
    Tutorials().DisableAnimation();
    TutorialAnimationController& step = Tutorials().AnimationController();
    step.ShowAnimationOnTargetCell({19, 16}, {18, 16}, "TutorialAnimation_1", {}, ModuleTutorialManager::FocusSize);
    EXPECT_TRUE(step.LimitControl());
    EXPECT_FALSE(step.AnimationObject());
    Drive("wait 0.5");
    EXPECT_FALSE(step.AnimationObject());
    Drive("wait 0.5");
    ASSERT_TRUE(step.AnimationObject());
    const Vec3 cell = CampEngine::CellPositionToWorldPosition({19, 16});
    EXPECT_EQ(State("camera.x").AsDouble(), cell.x);
    EXPECT_EQ(State("camera.y").AsDouble(), cell.y);
    EXPECT_EQ(State("engineState").AsString(), "IDLE");

    // A step that ends while the view still moves shows nothing when it arrives.
    step.ShowAnimationOnTargetCell({19, 16}, {18, 16}, "TutorialAnimation_1", {}, ModuleTutorialManager::FocusSize);
    step.Reset();
    Drive("wait 1");
    EXPECT_FALSE(step.AnimationObject());
    EXPECT_FALSE(step.LimitControl());
}

// An island's lesson opens with a look at its cells, and comes on its own while the player may be working the board:
// it waits for the finger to lift and for the taps to pause, so that no tap hits something else in a view that moved
// under it.
TEST_F(TutorialRoadTest, AnIslandsLessonWaitsForTheFingerOnTheBoardToLiftAndTheTapsToPause) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION4_0 ""
        mission 4
        wait 2
        press 640 300
        wait 3)");
    // The lesson has its turn from the rise; only what it shows waits.
    const std::string before = State("camera").Dump();
    EXPECT_TRUE(Tutorials().IsTutorialPlaying());
    EXPECT_NE(CampEngine::WorldCamera().OrthographicSize(), ModuleTutorialManager::FocusSize)
        << "the lesson's look came under the finger";
    Drive("release 640 300\nwait 0.4");
    EXPECT_EQ(State("camera").Dump(), before) << "the lesson's look came as the tap landed";
    EXPECT_FALSE(State("tutorial")["guiding"].AsBool());
    Drive("until tutorial.guiding == true within 4.5\nexpect camera.size == 500\nexpect errors == 0");
}

/// A view of the main land that holds none of the island, so that the angel has no cell in sight to come on and the
/// view must go to her.
constexpr char AwayFromTheIsland[] = "look-at-cell 8 10 500\nwait 0.5";

// The angel comes on a timer, here at the screen's right edge while the player's finger rests on the board: the view
// glides to show her only once the finger has lifted.
TEST_F(TutorialRoadTest, TheViewGlidesToTheAngelOnlyOnceTheFingerOnTheBoardHasLiftedAndHoldsTheBoard) {
    Drive(std::string("lobby\nskip-lessons\nwait 1\n") + AwayFromTheIsland + "\npress 640 300");
    const Camera& camera = CampEngine::WorldCamera();
    const Rect view = camera.ViewRect();
    const Vec3 before = camera.Object().Position();
    CampEngine::ShowAngel(Vec3(view.max.x - 20, view.Centre().y, 0));
    Drive("wait 1");
    EXPECT_EQ(camera.Object().Position(), before) << "the view moved under the finger";
    // The glide starts once the tap has landed, and holds the board while the view moves.
    Drive("release 640 300\nwait 0.65");
    EXPECT_NE(camera.Object().Position(), before);
    EXPECT_EQ(CampEngine::EngineState(), eEngineState::SUSPEND) << "the board was open while the view glided";
    Drive("wait 0.55");
    EXPECT_GT(camera.Object().Position().x, before.x);
    EXPECT_NE(CampEngine::EngineState(), eEngineState::SUSPEND);
    Drive("expect errors == 0");
}

// A lesson's next step may take the view while the finger that ended the step before is still down: the view goes to
// the angel only once no step holds it and the finger has lifted.
TEST_F(TutorialRoadTest, TheViewGlidesToTheAngelOnlyOnceNoLessonStepHoldsItAndTheFingerHasLifted) {
    Drive(std::string("lobby\nskip-lessons\nwait 1\n") + AwayFromTheIsland);
    TutorialAnimationController& step = Tutorials().AnimationController();
    const Camera& camera = CampEngine::WorldCamera();
    const Rect view = camera.ViewRect();
    const Vec2Int middle = CampEngine::WorldPositionToCellPosition(Vec3(view.Centre(), 0));
    step.SetDimAndIgnore({middle}, 0);
    Drive("wait 0.5");
    const Vec3 before = camera.Object().Position();
    CampEngine::ShowAngel(Vec3(view.max.x - 20, view.Centre().y, 0));
    Drive("wait 1\npress 640 300");
    step.Reset();
    Drive("wait 0.3");
    EXPECT_EQ(camera.Object().Position(), before) << "the view moved under the finger";
    step.SetDimAndIgnore({middle}, 0);
    Drive("release 640 300\nwait 1.2");
    EXPECT_EQ(camera.Object().Position(), before) << "the view left the lesson's step";
    step.Reset();
    Drive("wait 1.2");
    EXPECT_GT(camera.Object().Position().x, before.x) << "the view never went to her";
    Drive("expect errors == 0");
}

// While the angel shows, the back key keeps the quit question for later and says why; once she has gone it asks.
TEST_F(TutorialRoadTest, TheBackKeyWhileTheAngelShowsSaysWhyTheQuitQuestionWaits) {
    Drive("lobby\nskip-lessons\nwait 1");
    CampEngine::ShowAngel(Vec3(CampEngine::WorldCamera().ViewRect().Centre(), 0));
    Drive(R"(
        until island.angelReady == true within 10
        key escape
        wait 0.3
        expect popup == ""
        expect-text screenToastMessage The Spring Angel is here! Tap her or wait a moment, then you can leave.)");
    CampEngine::HideMissionAngel();
    Drive(R"(
        until island.angelShown == false within 10
        wait 2
        key escape
        expect popup == PopupSystemNotice
        expect errors == 0)");
}

// A press on the board holds a move of the view back only while it lasts, however it ends: dragged off onto the HUD's
// top bar, as a pinch whose fingers lift in either order, or as the window loses the pointer before its release.
TEST_F(TutorialRoadTest, AMoveOfTheViewThatWaitsForTheFingerComesHoweverThePressEnds) {
    using enum FingerEvent::Action;
    constexpr std::int64_t Second = 7;
    const auto pinch = [this] {
        Drive("press 500 400");
        Game().Send(FingerEvent{Press, {800, 400}, Second});
        Game().Send(FingerEvent{Move, {900, 400}, Second});
    };
    const auto lift = [this](std::int64_t finger, Vec2 at) { Game().Send(FingerEvent{Release, at, finger}); };
    struct Ending {
        const char* name;
        std::function<void()> press;
        std::function<void()> end;
    };
    const Ending endings[] = {
        {"a drag onto the top bar", [this] { Drive("press 640 300"); },
         [this] { Drive("move 640 500\nmove 640 790\nrelease 640 790"); }},
        {"a pinch, the first finger first", pinch,
         [&] {
             lift(FingerEvent::Mouse, {500, 400});
             lift(Second, {900, 400});
         }},
        {"a pinch, the second finger first", pinch,
         [&] {
             lift(Second, {900, 400});
             lift(FingerEvent::Mouse, {500, 400});
         }},
        {"the window losing the pointer", [this] { Drive("press 640 300"); },
         [this] { Game().Send(ReleaseAllEvent{}); }},
    };
    Drive(std::string("lobby\nskip-lessons\nwait 1\n") + AwayFromTheIsland);
    const Camera& camera = CampEngine::WorldCamera();
    // She comes beyond the right edge and the left by turns, so that the view never runs into the camp's bounds.
    float side = 1;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ending.press();
        const float pressed = camera.Object().Position().x;
        const Rect view = camera.ViewRect();
        const float beyond = side > 0 ? view.max.x + 150 : view.min.x - 150;
        CampEngine::ShowAngel(Vec3(beyond, view.Centre().y, 0));
        Drive("wait 1");
        EXPECT_EQ(camera.Object().Position().x, pressed) << "the view moved under the finger";
        ending.end();
        Drive("wait 1.5");
        EXPECT_GT((camera.Object().Position().x - pressed) * side, 50) << "the view stayed after the press ended";
        side = -side;
    }
    Drive("expect errors == 0");
}

// The look after the first clear is the 0.3 s move to cell (16,16) at zoom 500 in an upright window as in a wide one:
// it is not sent far out to bring in the next island or the chest island.
TEST_F(TutorialRoadTest, TheFirstClearsLookIsAtZoom500OverItsCellInATallWindow) {
    options.size = {720, 1280};
    Drive("lobby");
    FinishDialogue(3);
    Drive("follow-hand");
    FinishDialogue(3);
    Drive("until floating == 1 within 8\ntap-floating\nwait 1.5\nexpect engineState == IDLE");
    const Vec3 cell = CampEngine::CellPositionToWorldPosition(Vec2Int(16, 16));
    const Camera& camera = CampEngine::WorldCamera();
    EXPECT_EQ(camera.OrthographicSize(), 500);
    EXPECT_NEAR(camera.Object().Position().x, cell.x, 0.5);
    EXPECT_NEAR(camera.Object().Position().y, cell.y, 0.5);
    Drive(
        "until island.angelReady == true within 10\ntap-angel\nuntil missionLevel == 2 within 15\nexpect errors == 0");
}

// The first clear comes with the tap that pops the tree's bubble, and its look at the next island moves the view:
// it waits for that tap to land, so that a second one hits what the player saw.
TEST_F(TutorialRoadTest, TheFirstClearsLookAtTheNextIslandWaitsForThePoppingTapToLand) {
    Drive("lobby");
    FinishDialogue(3);
    Drive("follow-hand");
    FinishDialogue(3);
    Drive("until floating == 1 within 8");
    const std::string before = State("camera").Dump();
    Drive("tap-floating\nwait 0.4");
    EXPECT_EQ(State("camera").Dump(), before) << "the view moved as the tap landed";
    Drive("wait 1");
    EXPECT_NE(State("camera").Dump(), before);
    Drive("expect camera.size == 500\nexpect errors == 0");
}

// The talk after a merge of five comes once its reward has been seen; a player already tapping what the merge made
// keeps those taps: the talk waits for the finger to lift and the tap to land.
TEST_F(TutorialRoadTest, TheTalkAfterAMergesRewardWaitsForTheFingerOnTheBoard) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION4_0 ""
        mission 4
        until tutorial.guiding == true within 10)");
    Merge(QuestType::MERGE_5, 1100101);
    Drive("wait 2.5\npress 640 300\nwait 1.5\nexpect popup == \"\"\nrelease 640 300\nwait 0.3");
    EXPECT_EQ(State("popup").AsString(), "") << "the talk came as the tap landed";
    Drive("until popup == Popup_Dialogue within 1\nexpect conversation == Tutorial_Start_4\nexpect errors == 0");
}

// Area 1's clouds part while the player may still be tapping the board: the talk that follows waits for the finger
// to lift and its tap to land, rather than putting its dim under it.
TEST_F(TutorialRoadTest, TheTalkAfterAreaOneOpensWaitsForTheFingerOnTheBoard) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALAREA01_0 ""
        mission 5
        wait 4
        open-area 1
        press 640 300
        wait 12
        expect skillsRunning == false
        expect popup == ""
        release 640 300
        wait 0.3
        expect popup == ""
        until conversation == UnLockArea_1 within 1
        expect errors == 0)");
}

// The last creature falls asleep from the player's own taps: the view goes to the house for the nap's talk once the
// finger on the board has lifted and its tap has landed.
TEST_F(TutorialRoadTest, TheNapsLookAtTheHouseWaitsForTheFingerOnTheBoard) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTO_19 ""
        wait 3
        put 17 17 1110101
        give-creature 2500201 18 16
        wait 1
        press 640 300
        stamina 1 0
        until tutorial.playing == true within 60)");
    const std::string before = State("camera").Dump();
    Drive("wait 3\nrelease 640 300\nwait 0.3");
    EXPECT_EQ(State("camera").Dump(), before) << "the view moved under the finger";
    Drive("until conversation == FreeIslandUnlock within 10\nexpect errors == 0");
    EXPECT_NE(State("camera").Dump(), before);
}

// A player tapping the board every 0.7 s across a lesson's look cannot have aimed a tap that comes just after the view
// settled at what the new view shows: that tap picks nothing, and the next one is the board's again.
TEST_F(TutorialRoadTest, ATapJustAfterALookThatCameAmidTapsPicksNothingInTheNewView) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION4_0 ""
        mission 4
        wait 2)");
    for (int taps = 0; CampEngine::EngineState() != eEngineState::SUSPEND; ++taps) {
        ASSERT_LT(taps, 20) << "no look came";
        Drive("tap 700 450\nwait 0.6");
    }
    Drive(R"(
        until engineState == IDLE within 1
        expect tutorial.guiding == true
        tap-cell 18 17
        wait 0.05
        expect selected == null
        wait 0.4
        tap-cell 18 17
        wait 0.05
        expect selected == 1100101
        expect errors == 0)");
}

// Only a look that gives the board back within a beat of the rhythm can carry a tap across it: after a look that held
// the new view still for a second, the player taps what they have seen, and the tap is the board's.
TEST_F(TutorialRoadTest, ThePressAfterALookAmidTapsPicksNothingOnlyWhenTheLookWasShort) {
    Drive(R"(
        lobby
        skip-lessons
        mission 4
        wait 2
        clear-cell 16 15
        clear-cell 18 17
        put 18 17 1100101
        wait 0.5)");
    struct Case {
        float hold;
        bool isSwallowed;
    };
    for (const Case& look : {Case{0.3f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(look.hold);
        Drive("tap-cell 16 15\nwait 0.1");
        const Vec3 to = CampEngine::CellPositionToWorldPosition(Vec2Int(look.isSwallowed ? 17 : 18, 16));
        CampEngine::SetCameraFocusOnPoint(0.3f, look.hold, to.x, to.y, CampEngine::KeepZoom);
        Drive("until engineState == IDLE within 3\ntap-cell 18 17\nwait 0.05");
        EXPECT_EQ(static_cast<bool>(CampEngine::SelectedObject()), !look.isSwallowed);
        Drive("wait 1.5");
    }
    Drive("expect errors == 0");
}

// A press that comes just after such a look picks nothing in the new view; one that goes on into a drag from a thing
// there does not slide the land away under it either: the thing and the view both stay. On open land it pans.
TEST_F(TutorialRoadTest, ADragJustAfterALookAmidTapsMovesNeitherTheThingNorTheView) {
    Drive(R"(
        lobby
        skip-lessons
        mission 4
        wait 2
        clear-cell 16 15
        wait 0.5)");
    struct Case {
        const char* name;
        Vec2Int from;
        bool isViewKept;
    };
    for (const Case& c : {Case{"from a thing", {18, 17}, true}, Case{"from open land", {16, 15}, false}}) {
        SCOPED_TRACE(c.name);
        Drive("tap-cell 16 15\nwait 0.1");
        const Vec3 to = CampEngine::CellPositionToWorldPosition(Vec2Int(17, 16));
        CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, to.x, to.y, CampEngine::KeepZoom);
        Drive("until engineState == IDLE within 3");
        const Camera& camera = CampEngine::WorldCamera();
        const Vec3 before = camera.Object().Position();
        Drive(fmt::format("drag-cell {} {} {} {} 0.3\nwait 0.1", c.from.x, c.from.y, c.from.x - 2, c.from.y));
        EXPECT_EQ(camera.Object().Position() == before, c.isViewKept);
        Drive(fmt::format("expect-cell {} {} {}", c.from.x, c.from.y, c.from == Vec2Int(18, 17) ? 1100101 : 0));
        Drive("wait 1.5");
    }
    Drive("expect errors == 0");
}

// The five that mission 4's hand asks the player to merge can be merged while its lesson waits for the finger to lift:
// the lesson then ends as after its merge, rather than waiting for good with harvesting off.
TEST_F(TutorialRoadTest, MissionFoursLessonEndsWhenItsFiveWereMergedBeforeItStarted) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION4_0 ""
        mission 4
        wait 2
        press 640 300
        wait 3
        release 640 300
        drag-cell 18 17 18 16 0.2
        until tutorial.playing == true within 2
        until conversation == Tutorial_Start_4 within 8
        expect tutorial.guiding == false
        expect-cell 18 16 1100102)");
    FinishDialogue(3);
    Drive("expect tutorial.playing == false\nexpect engineState == IDLE\nexpect errors == 0");
}

TEST_F(TutorialRoadTest, TheScreenLockLessonShowsItsTwoPicturesOnceAndThenGivesTheBoardBack) {
    Drive("lobby");
    MarkDone(TUTORIALMISSION1);
    Tutorials().ShowTutorialLockedScreen();
    Drive(R"(
        until popup == PopupTutorial within 2
        wait 0.8
        expect engineState == "SUSPEND"
        expect-text buttonPlay/caption Okay
        click buttonPlay
        until popup == PopupTutorial within 2
        wait 0.8
        expect-text buttonPlay/caption Okay
        key escape
        wait 0.5
        expect popup == ""
        expect engineState == "IDLE")");
    EXPECT_FALSE(Tutorials().IsTutorialPlaying());
    Tutorials().ShowTutorialLockedScreen();
    Drive("wait 0.5\nexpect popup == \"\"");
}

// A press that lands in the talk's first moments, on the board it holds or on the panel that came up under the
// finger, was aimed before the player could see the talk: it says so. One well after it opened, on the panel away from
// its buttons or on the dim, was aimed at what the talk covers: it is told how the talk goes on, for as long as that
// takes to read and off the talk's buttons, since a player tapping on looks up only later.
TEST_F(TutorialRoadTest, APressJustAfterATalkOpensOnNoButtonIsToldTheTalkTookIt) {
    options.size = {1280, 800};
    bool isFirst = true;
    for (const char* where : {"600 620", "700 250"}) {
        SCOPED_TRACE(where);
        if (!std::exchange(isFirst, false)) Drive("restart");
        Drive(fmt::format(R"(
            lobby
            until popup == Popup_Dialogue within 6
            expect engineState == SUSPEND
            wait 0.45
            tap {0}
            wait 0.1
            expect-text screenToastMessage The talk opened just as you tapped: tap again once it closes.
            until toast == null within 5
            tap {0}
            wait 3
            expect-text screenToastMessage Tap the green arrow to hear the rest.
            expect toastOverControls == 0
            expect popup == Popup_Dialogue)",
                          where));
    }
}

TEST_F(TutorialRoadTest, ACreatureCampPageSaysWhetherAnotherFollows) {
    Drive("lobby");
    const auto page = PopupManager::Instance().Show<PopupTutorial>(E_Resource::CC_tutorial);
    page->SetImage("Img_CC_tutorial_002", false);
    Drive("wait 0.8\nexpect-text buttonPlay/label Next");
    page->SetImage("Img_CC_tutorial_005", true);
    Drive("expect-text buttonPlay/label Okay");
}

/// The dialogue after a reward talks about what the merge made, in a wide window and in one held upright, where the
/// panel covers more of the board.
class RewardTalkTest : public TutorialRoadTest, public testing::WithParamInterface<Vec2Int> {
protected:
    /// How far above the top of the dialogue's panel a point of the board is seen, in pixels.
    static float AbovePanel(Vec3 point) {
        const auto dialogue =
            PopupManager::Instance().Get<Quillmara::UI::Dialogue::PopupDialogue>(E_Resource::Popup_Dialogue);
        return CampEngine::WorldCamera().WorldToScreen(Vec2(point)).y - dialogue->PanelReach() * Canvas::ScreenScale();
    }

    /// Where the view stands.
    static Vec3 View() { return CampEngine::WorldCamera().Object().Position(); }

    /// Each cell on or beside `cell` that holds an object, with the object's id.
    static std::vector<std::pair<Vec2Int, int>> StandingAround(Vec2Int cell) {
        std::vector<std::pair<Vec2Int, int>> standing;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const CampCell* each = CampEngine::GetCampCellOnCoordinate(cell + Vec2Int{dx, dy});
                if (each && each->Campobject()) standing.emplace_back(each->Pos(), each->Campobject()->ObjectID());
            }
        }
        return standing;
    }
};

// Each talk after a lesson's merge opens in the view that the player watched the merge in: the view keeps still as it
// opens, so that nothing moves under a tap begun as it shows.
TEST_P(RewardTalkTest, OpensInTheViewTheMergeWasWatchedIn) {
    options.size = GetParam();
    Drive(R"(
        lobby
        until popup == Popup_Dialogue within 6
        wait 0.5
        click next
        click next
        click check
        follow-hand
        until popup == Popup_Dialogue within 5
        wait 0.5
        click next
        click next
        click check
        until floating == 1 within 8
        tap-floating
        until island.angelReady == true within 10
        tap-angel
        until missionLevel == 2 within 15
        until popup == Popup_Dialogue within 20
        wait 0.5
        click next
        click next
        click check
        follow-hand
        wait 1.5
        follow-hand
        wait 2.5
        follow-hand
        wait 0.2)");
    Vec3 watched = View();
    Drive("until conversation == TreeOfLife within 5\nwait 0.4");
    ASSERT_EQ(CampEngine::GetCampObjectsFromChainType(eChainType::TREE_OF_LIFE, 2, false).size(), 1u)
        << "the merge made the first tree of the second level";
    EXPECT_EQ(View(), watched) << "the tree of life's talk";

    // The merge of five makes two, on the cell that the hand points at and beside it.
    Drive(R"(
        wait 0.5
        click next
        click check
        until island.angelReady == true within 15
        tap-angel
        autoplay mission 4 within 900
        until tutorial.guiding == true within 20
        until tutorial.shown != null within 3)");
    const Json lesson = State("tutorial");
    const Json::Array& to = lesson["to"].Elements();
    ASSERT_EQ(to.size(), 2u);
    const Vec2Int pivot{to[0].AsInt(), to[1].AsInt()};
    const auto before = StandingAround(pivot);
    Drive("follow-hand\nwait 0.2");
    watched = View();
    Drive("until conversation == Tutorial_Start_4 within 4\nwait 0.4");
    const auto made = std::ranges::count_if(
        StandingAround(pivot), [&before](const auto& each) { return std::ranges::find(before, each) == before.end(); });
    EXPECT_EQ(made, 2) << "the merge of five made two";
    EXPECT_EQ(View(), watched) << "the merge of five's talk";

    // The pig's eggs, merged by hand away from the egg that the magnet lesson points at: the creature hatches where
    // they met.
    Drive(R"(
        wait 0.5
        click next
        click next
        click check
        autoplay mission 5 within 1200
        until conversation == Tutorial_Start_5 within 10
        wait 0.5
        click next
        click next
        click check
        wait 0.5
        click magnet
        wait 1
        expect-cell 19 13 1500101
        expect-cell 16 15 1500101
        expect-cell 19 17 1500101
        look-at-cell 18 15 700
        wait 0.5
        drag-cell 19 13 19 16
        wait 0.5
        drag-cell 16 15 19 15
        wait 0.2)");
    watched = View();
    Drive("until conversation == Tutorial_Pig_Creature within 5");
    ASSERT_FALSE(CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().empty()) << "the eggs hatched";
    EXPECT_EQ(View(), watched) << "the hatching's talk";
}

// Mission 10's talk after its merge, cut by a quit, comes back over the land that the merge healed, which the view
// that the camp opens on leaves out of a window held upright.
TEST_P(RewardTalkTest, TheMergeTalkThatAQuitCutComesBackWithTheHealedLandAboveItsPanel) {
    options.size = GetParam();
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION10 ""
        mission 10
        until conversation == Tutorial_Start_10 within 10
        wait 0.5
        click next
        click-if next
        click check
        wait 0.5
        until tutorial.guiding == true within 5
        follow-hand
        until conversation == Tutorial_HealByMerge_10 within 8
        relaunch 5
        lobby
        until conversation == Tutorial_HealByMerge_10 within 8)");
    const Vec2 screen = World::Current().ScreenSize();
    for (const Vec2Int cell : {Vec2Int{21, 17}, Vec2Int{22, 17}, Vec2Int{23, 17}, Vec2Int{21, 16}, Vec2Int{21, 15}}) {
        SCOPED_TRACE(fmt::format("{},{}", cell.x, cell.y));
        const Vec3 point = CampEngine::CellPositionToWorldPosition(cell);
        const Vec2 seen = CampEngine::WorldCamera().WorldToScreen(Vec2(point));
        EXPECT_GT(AbovePanel(point), 0);
        EXPECT_TRUE(seen.x > 0 && seen.x < screen.x && seen.y < screen.y) << seen.x << "," << seen.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RewardTalkTest, testing::Values(Vec2Int{1280, 800}, Vec2Int{720, 1280}));

TEST_F(TutorialRoadTest, TheBonePilesHandComesAloneAfterTheMergeLessonAndGoesWithItsDoubleTap) {
    Drive(R"(
        lobby
        skip-lessons
        set-value TUTORIALMISSION7 ""
        mission 7
        until conversation == Tutorial_Start_7 within 30)");
    FinishDialogue(2);
    // While the hand asks for the merge, nothing else on the board asks for anything.
    Drive("wait 1\nexpect tutorial.guiding == true");
    EXPECT_EQ(State("marks").Dump(), R"({"arrows":[],"hands":[]})");

    Drive("follow-hand\nuntil conversation == Tutorial_Start_7_Merge within 10");
    EXPECT_EQ(State("marks").Dump(), R"({"arrows":[],"hands":[]})") << "the pile's hand came before its words";
    FinishDialogue(2);
    EXPECT_EQ(State("marks").Dump(), R"({"arrows":[],"hands":[[18,14]]})");
    // The lesson itself is over with its last words: the hand waits on the player, not the lesson on the hand.
    EXPECT_FALSE(State("tutorial")["playing"].AsBool());
    EXPECT_TRUE(IsDone(TUTORIALMISSION7));

    Drive("tap-cell 18 14\nwait 0.1\ntap-cell 18 14\nwait 0.5");
    EXPECT_EQ(State("marks")["hands"].Dump(), "[]") << "the double tap that the hand asks for leaves it standing";
    Drive("expect errors == 0");
}

// Two grown trees on open land, one on land still dead, and a tree in a bubble that asks for a tap: the watch calls
// with one hand, and only once the bubble is gone, over a tree that a double tap sends a creature to.
TEST_F(TutorialRoadTest, TheTreesCallForADoubleTapIsOneHandOverATreeThatCanAnswer) {
    Drive("lobby");
    MarkDone(TUTORIALMISSION1);
    MarkDone(TUTORIALAREA01_0);
    MarkDone(TUTORIALMISSION3);
    Drive("open-area 1\nwait 4");
    Global::DataMgr().CurUserData()->SetMissionlevel(3);
    CampBase& camp = *CampEngine::GetCamp();
    CampCell* dead = nullptr;
    for (CampCell* cell : camp.Cells()) {
        if (cell && cell->IsRequiredHeal() && cell->Celldata() && !cell->Campobject()) dead = cell;
    }
    ASSERT_NE(dead, nullptr);
    const Handle<CampObjectBase> onDead = CampEngine::Mod_ObjectFct().Make(LifeSapling);
    ASSERT_TRUE(onDead->TryForceAttachToCampCell(dead, eAttachType::RELEASE_FLOATING_OBJECT));
    onDead->RefreshPosition();
    ASSERT_FALSE(onDead->IsHarvestable());
    const Json empty = State("emptyCells");
    for (const int index : {4, 8}) {
        const Json::Array& at = empty.Elements()[index].Elements();
        Drive(fmt::format("put {} {} {}", at[0].AsInt(), at[1].AsInt(), LifeSapling));
    }
    GiveRestedCreature();
    const Handle<CampObjectBase> bubbled = CampEngine::Mod_ObjectFct().Make(LifeSapling);
    const auto bubble = CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(
        bubbled, 0, CampEngine::CellPositionToWorldPosition({15, 15}));
    ASSERT_TRUE(bubble);
    bubble->SetTutorialArrow(true);
    const auto waitTouching = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) Drive("tap 4 4\nwait 1");
    };

    Tutorials().ResumeTutorialObserver();
    waitTouching(7);
    EXPECT_TRUE(State("marks")["hands"].Elements().empty()) << "a tree's hand came beside the bubble's arrow";

    CampEngine::Mod_FloatingObjectMgr().RemoveFloatingObject(*bubble);
    waitTouching(7);
    const Json::Array hands = State("marks")["hands"].Elements();
    ASSERT_EQ(hands.size(), 1u) << State("marks").Dump();
    EXPECT_NE(Vec2Int(hands[0].Elements()[0].AsInt(), hands[0].Elements()[1].AsInt()), dead->Pos())
        << "the hand points at a tree on dead land";
    waitTouching(7);
    EXPECT_EQ(State("marks")["hands"].Elements().size(), 1u) << "a second hand came with the next call";
}

// While every creature is tired, a double tap on a tree is only told that none is free: a hand shown goes as the
// last creature tires, none comes while it rests, and one comes back a full wait after a rested creature is there.
TEST_F(TutorialRoadTest, TheTreesCallForADoubleTapOnlyWhileACreatureCanGo) {
    OpenFirstLand();
    Global::DataMgr().CurUserData()->SetMissionlevel(5);
    PutSapling(EmptyCell(4));
    GiveRestedCreature();
    const auto waitTouching = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) Drive("tap 4 4\nwait 1");
    };
    const auto hands = [&] { return State("marks")["hands"].Elements().size(); };

    Tutorials().ResumeTutorialObserver();
    waitTouching(7);
    ASSERT_EQ(hands(), 1u) << State("marks").Dump();

    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        creature->SetStamina(0);
    }
    Drive("wait 0.1");
    EXPECT_EQ(hands(), 0u) << "the hand stayed as every creature tired";
    waitTouching(7);
    EXPECT_EQ(hands(), 0u) << "the hand asks for a double tap that no creature can answer";

    GiveRestedCreature();
    waitTouching(7);
    EXPECT_EQ(hands(), 1u) << "the hand did not come back for a rested creature";
    Drive("expect errors == 0");
}

// The Ancient Statue's first waking is a lesson, not a fault: its talk opens and the game's log has no error for it.
TEST_F(TutorialRoadTest, TheFirstAncientStatuesTalkLogsNoError) {
    Drive("lobby\nskip-lessons\nwait 3");
    Global::DataMgr().KeyValuePair()->SetValue("TUTORIAL_FIRST_ANCIENT_STATUE", "");
    CampObjectBase& statue = PutSapling({17, 17});
    const Installed<LogSink, CapturedLog> log;
    Tutorials().StartFirstAncientStatue(statue);
    Drive("until conversation == Tutorial_Ancient within 5");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
