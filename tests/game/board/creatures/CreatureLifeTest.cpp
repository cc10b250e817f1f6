#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "base/files/TemporaryFolder.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/CreatureWakeCostCalculator.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/creatures/fever/FeverBoostController.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleCreatureFactory.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/HarvestBehaviour.h"
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"
#include "board/objects/skins/CreatureHarvestGauge.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UIRemainTimer.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/SystemLanguage.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/effects/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSearch.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/camps/CampCellData.h"
#include "save/creatures/MPCreature.h"
#include "save/creatures/SCreatureData.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "save/player/SUserData.h"
#include "support/CapturedLog.h"
#include "support/PlayTest.h"
#include "support/SentEvents.h"
#include "support/ShippedObjects.h"
#include "tutorial/dialogue/DialogueManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupRoruzeAwake.h"
#include "ui/popups/notices/NoticePopups.h"
#include "ui/world/UIAreaUnlock.h"

namespace {

using STATE = RoruzeBase::STATE;

constexpr int Emberkit = 2500201;
constexpr int EmberkitSleepSeconds = 300;
constexpr int NightHouse = 1130101;

/// The main camp of a new player, whose three lesson eggs stand ready to hatch.
class CreatureLifeTest : public PlayTest {
protected:
    CreatureLifeTest() { Drive("lobby\nskip-lessons\nwait 3"); }

    static ModuleCreatureManager& Creatures() { return CampEngine::Mod_CreatureMgr(); }

    static CampCell& EmptyCell() {
        for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (cell->IsEmptyAndActive()) return *cell;
        }
        throw std::runtime_error("no empty cell");
    }

    Handle<CreatureHouse> PutHouse() {
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LeafTent));
        return cell.Campobject().As<CreatureHouse>();
    }

    Handle<RoruzeBase> Give() {
        Drive(fmt::format("give-creature {}", Emberkit));
        return Creatures().TryGetAllCreatureList().back();
    }

    /// Puts the clocks past the time that the naps of a name just spoken of keep quiet.
    void PassTheNapWordsQuiet() {
        Drive(fmt::format("clock {}", (DateTime::Now() + TimeSpan::FromMinutes(21)).ToIso()));
    }

    /// A creature with one fetch left, sent to harvest a sapling while the options stand open, and back idle a second
    /// later: its tiring words are kept back under the window. Gives the creature and the sapling's cell.
    std::pair<Handle<RoruzeBase>, const CampCell*> TiredUnderTheOptions() {
        const Handle<RoruzeBase> creature = Give();
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}\nwait 4", cell.PosX(), cell.PosY(), LifeSapling));
        creature->SetStamina(2);
        EXPECT_TRUE(PopupManager::Instance().Show(E_Resource::PopupOption));
        creature->OnOrderHarvest(*cell.Campobject());
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
        Drive("wait 1");
        return {creature, &cell};
    }

    /// The Life Spark that the creature carries to its drop cell, a moment into the walk there from a sapling far off,
    /// long enough to tap into; none if it did not get so far.
    Handle<CampObjectBase> SparkCarriedBy(const Handle<RoruzeBase>& creature) {
        creature->SetPosition(Vec3(0));
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
        creature->OnOrderHarvest(*cell.Campobject());
        if (!PlayUntilState(creature, STATE::HARVEST_MOVE_DROP)) return nullptr;
        Drive("wait 0.2");
        const Handle<CampObjectBase> spark = creature->CarriedResult();
        return spark && !spark->IsAssignedToCell() ? spark : nullptr;
    }

    /// Plays until the creature is in the state, at most `seconds`.
    template <typename Condition>
    bool PlayUntil(Condition condition, double seconds = 40) {
        for (double played = 0; played < seconds; played += 0.25) {
            if (condition()) return true;
            Drive("wait 0.25");
        }
        return condition();
    }
    bool PlayUntilState(const Handle<RoruzeBase>& creature, STATE state, double seconds = 40) {
        return PlayUntil([&] { return creature && creature->CurrentStateID() == state; }, seconds);
    }

    Handle<RoruzeBase> PutToSleep(const Handle<RoruzeBase>& creature) {
        creature->SetStamina(0);
        EXPECT_TRUE(PlayUntilState(creature, STATE::SLEEP_ING)) << creature->ToString();
        return creature;
    }

    Handle<RoruzeBase> SendToWait(const Handle<RoruzeBase>& creature) {
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE)) << creature->ToString();
        creature->OrderWaiting();
        EXPECT_TRUE(PlayUntilState(creature, STATE::WAIT_ING)) << creature->ToString();
        return creature;
    }

    /// Given a house and time, every one wakes: nobody sleeps for good, and nothing was logged as an error.
    void ExpectEveryoneWakesInTime() {
        const auto goingToSleep = [] {
            const auto all = Creatures().TryGetAllCreatureList();
            return std::ranges::any_of(all, [](const auto& c) {
                return c->GetCurrentStemina() < 1 && c->CurrentStateID() != STATE::SLEEP_ING;
            });
        };
        EXPECT_TRUE(PlayUntil([&] { return !goingToSleep(); }, 90));
        Drive("skip 3000\nwait 2");
        for (const Handle<RoruzeBase>& creature : Creatures().TryGetAllCreatureList()) {
            EXPECT_TRUE(creature->IsAwakeState()) << creature->ToString();
        }
        Drive("expect errors == 0");
    }

    static bool IsShown(const RoruzeBase& creature) {
        return creature.Skin() && creature.Skin()->Object().IsActiveSelf();
    }
};

TEST_F(CreatureLifeTest, AnEggHatchesRoamsSleepsInAHouseAndWakesByTimeAcrossAQuit) {
    Drive("drag-cell 19 16 18 16\nwait 3");
    ASSERT_EQ(Creatures().CountRoruze(), 1);
    Handle<RoruzeBase> creature = Creatures().GetFirstCreature();
    EXPECT_EQ(creature->GetCreatureData()->CreatureID, Emberkit);
    EXPECT_GT(Creatures().Totalpower(), 0);

    const Vec3 hatchedAt = creature->GetPosition();
    EXPECT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    EXPECT_TRUE(PlayUntil([&] { return creature->GetPosition() != hatchedAt; }));
    EXPECT_EQ(creature->GetPosition().z, creature->GetPosition().y);

    const Handle<CreatureHouse> house = PutHouse();
    // Its timer stands a little above the roof as the roof is drawn.
    const Rect drawn = *house->NewSkin()->GetSpriteRenderer()->Bounds();
    EXPECT_NEAR(house->Pivot().FindDescendant("pivotUI")->Position().y - drawn.max.y, 30 * house->Pivot().Scale().y,
                0.5f);
    PutToSleep(creature);
    EXPECT_EQ(house->InSleepingCount(), 1);
    Drive("wait 1");
    EXPECT_FALSE(IsShown(*creature));
    EXPECT_EQ(creature->GetCreatureData()->HouseUID, house->Data()->UID);
    EXPECT_TRUE(creature->GetCreatureData()->AwakeTimeInTicks.has_value());
    EXPECT_EQ(house->CalcSleepingTime(*creature), EmberkitSleepSeconds);

    // A third of the sleep passes with the game closed: it goes on sleeping after the load.
    Drive("relaunch 100\nlobby\nwait 7");
    creature = Creatures().GetFirstCreature();
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->CurrentStateID(), STATE::SLEEP_ING);
    EXPECT_EQ(creature->GetCurrentStemina(), 0);

    Drive("relaunch 400\nlobby\nwait 9");
    creature = Creatures().GetFirstCreature();
    ASSERT_TRUE(creature);
    EXPECT_TRUE(creature->IsAwakeState()) << creature->ToString();
    EXPECT_EQ(creature->GetCurrentStemina(), creature->MaxStemina());
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, TheNapsPanelShowsWhoseNapItCountsAndATapOnItOffersToWakeThatSleeper) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> first = PutToSleep(Give());
    Drive("wait 10");
    const Handle<RoruzeBase> second = PutToSleep(Give());
    Drive("wait 1");
    ASSERT_EQ(house->InSleepingCount(), 2);
    const Handle<UIRemainTimer> timer = house->Pivot().FindDescendant("uiRemainTimer")->GetComponent<UIRemainTimer>();
    ASSERT_TRUE(timer);
    // The first sleeper has the shorter time left: the time and the face are its own.
    EXPECT_EQ(timer->Sleeper(), first->UID());
    const auto face = timer->Object().FindDescendant("imgSleeper");
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->IsActive());
    EXPECT_FALSE(timer->Object().FindDescendant("clock")->IsActiveSelf());

    Drive(fmt::format("look-at-cell {} {} 600\nwait 1.5\nclick btnPlate\nwait 1\nexpect popup == PopupRoruzeAwake",
                      house->Campcell()->PosX(), house->Campcell()->PosY()));
    const Handle<PopupRoruzeAwake> popup = PopupManager::Instance().Get<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->AwakeRoruzeUID(), first->UID());
    Drive("key Escape\nwait 1");
    // "Nap ends in" over the time is the panel too: a tap on those words offers the same. The driver counts window
    // pixels from the top.
    const Vec2 words = CampEngine::WorldCamera().WorldToScreen(
        Widget::Of(*timer->Object().FindDescendant("caption")).WorldRect().Centre());
    Drive(fmt::format("tap {} {}\nwait 1\nexpect popup == PopupRoruzeAwake", words.x,
                      World::Current().ScreenSize().y - words.y));
    EXPECT_EQ(popup->AwakeRoruzeUID(), first->UID());
    Drive("key Escape\nwait 1");

    // The heal of an island wakes one of them: the time goes on for the nap that is left, under that sleeper's face.
    CampEngine::Mod_CreatureMgr().WakeAllRoruzeUp(1, false);
    Drive("wait 0.5");
    ASSERT_EQ(house->InSleepingCount(), 1);
    EXPECT_EQ(timer->Sleeper(), house->SleepingInfos().back().creatureUID);
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, AWakeButtonWhoseVideoWakesAnotherThanThePanelsSleeperWearsThatOnesFaceAndItsPopupNamesIt) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> first = PutToSleep(Give());
    Drive("wait 10");
    const Handle<RoruzeBase> second = PutToSleep(Give());
    Drive("wait 1");
    ASSERT_EQ(house->InSleepingCount(), 2);
    const Handle<UIRemainTimer> timer = house->Pivot().FindDescendant("uiRemainTimer")->GetComponent<UIRemainTimer>();
    ASSERT_TRUE(timer);
    const Handle<SceneObject> face = timer->Object().FindDescendant("imgWakes");
    ASSERT_TRUE(face);
    struct Offer {
        const Handle<RoruzeBase>& wakes;
        bool wearsAFace;
    };
    // The panel counts the first one's nap; a video that wakes it needs no face, one that wakes the other does.
    for (const Offer offer : {Offer{first, false}, Offer{second, true}}) {
        offer.wakes->SetAdAwakeRoruze();
        Drive("wait 0.2");
        ASSERT_EQ(timer->Sleeper(), first->UID());
        EXPECT_EQ(face->IsActive(), offer.wearsAFace);
        // The face sits whole on the button, where it reads as the button's, not over the land beside it.
        const auto within = [](const Rect& part, const Rect& whole) { return part.Intersection(whole) == part; };
        const Rect button = Widget::Of(*timer->Object().FindDescendant("btnAd")).WorldRect();
        EXPECT_TRUE(within(Widget::Of(*face).WorldRect(), button));
        Drive(fmt::format("look-at-cell {} {} 600\nwait 1.5\nclick btnAd\nwait 1\nexpect popup == PopupRoruzeAwake",
                          house->Campcell()->PosX(), house->Campcell()->PosY()));
        const auto popup = PopupManager::Instance().Get<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->AwakeRoruzeUID(), offer.wakes->UID());
        Drive("key Escape\nwait 1");
    }
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, TheWakePriceTakenIsTheOneShownAsItFallsAtTheMomentOfThePress) {
    const Handle<CreatureHouse> house = PutHouse();
    PutToSleep(Give());
    Drive(
        fmt::format("network off\nset-diamonds 500\nlook-at-cell {} {} 600\nwait 1.5\nclick btnAd\nwait 1\n"
                    "expect popup == PopupRoruzeAwake",
                    house->Campcell()->PosX(), house->Campcell()->PosY()));
    const auto popup = PopupManager::Instance().Get<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->ShownPanel(), PopupRoruzeAwake::Panel::DIAMOND_ONLY);
    const auto shown = [&] {
        return std::stoi(popup->Object().FindDescendant("btnDiamondOnly")->GetComponentInChildren<Label>()->Text());
    };
    const auto untilThePriceFallsBelow = [this](int price) {
        for (int frame = 0; frame < 5000 && CreatureWakeCostCalculator().Result() >= price; ++frame) {
            Drive("wait 0.02");
        }
        return CreatureWakeCostCalculator().Result() < price;
    };
    // The button follows the price down past a first step...
    const int opened = shown();
    ASSERT_TRUE(untilThePriceFallsBelow(opened)) << "the price never fell";
    Drive("wait 0.02");
    ASSERT_EQ(shown(), CreatureWakeCostCalculator().Result());
    // ...and at the next, the naps run down after the popup has drawn its price in a frame: the finger lifts on the
    // frame where the price worked out afresh has fallen and the drawn one has not yet, and the press takes what the
    // player saw.
    const int before = shown();
    const Vec2 button = *WidgetSearch::ScreenCentre(Widget::Of(*popup->Object().FindDescendant("btnDiamondOnly")));
    const auto press = fmt::format("{} {}", button.x, World::Current().ScreenSize().y - button.y);
    Drive("press " + press);
    ASSERT_TRUE(untilThePriceFallsBelow(before)) << "the price fell only once";
    const int price = shown();
    EXPECT_LE(price, opened - 1);
    const int held = Global::DataMgr().CurUserData()->Diamond;
    Drive("release " + press + "\nwait 1");
    EXPECT_EQ(held - Global::DataMgr().CurUserData()->Diamond, price);
    EXPECT_EQ(Creatures().TryGetSleepCreatureList().size(), 0u);
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, AWakePaidForAfterEveryNapHasEndedTakesNoDiamonds) {
    const Handle<CreatureHouse> house = PutHouse();
    PutToSleep(Give());
    Drive(
        fmt::format("network off\nset-diamonds 500\nlook-at-cell {} {} 600\nwait 1.5\nclick btnAd\nwait 1\n"
                    "expect popup == PopupRoruzeAwake",
                    house->Campcell()->PosX(), house->Campcell()->PosY()));
    // The naps end while the popup stands open, its last price still on the button.
    Creatures().WakeAllRoruzeUp(ModuleCreatureManager::WakeEveryone, false);
    Drive("wait 1");
    ASSERT_EQ(Creatures().TryGetSleepCreatureList().size(), 0u);
    const int held = Global::DataMgr().CurUserData()->Diamond;
    Drive("click btnDiamondOnly\nwait 1");
    EXPECT_EQ(Global::DataMgr().CurUserData()->Diamond, held) << "diamonds went on a wake with nobody to wake";
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::PopupRoruzeAwake));
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, TheNapsPanelStepsAsideOffAThingBehindTheHouseAndStillStandsOverIt) {
    // The house on 17 17, and a young tree on the cell behind it, up the screen, where the panel stands.
    Drive("put 17 18 1100103\nput 17 17 1110101\nwait 1");
    const Handle<CreatureHouse> house = CampEngine::GetCamp()->GetCell(17, 17)->Campobject().As<CreatureHouse>();
    const Handle<CampObjectBase> tree = CampEngine::GetCamp()->GetCell(17, 18)->Campobject();
    ASSERT_TRUE(house && tree);
    PutToSleep(Give());
    // Looked away from until it is out of view and brought back, it steps aside as one that stayed in view does.
    struct Look {
        int size;
        bool fromAway;
    };
    for (const auto [size, fromAway] : {Look{500, false}, Look{700, false}, Look{500, true}}) {
        const Handle<SceneObject> timer = house->Pivot().FindDescendant("uiRemainTimer");
        if (fromAway) {
            Drive(fmt::format("look-at-cell 3 3 {}\nwait 2", size));
            ASSERT_TRUE(timer && timer->IsActive());
            ASSERT_FALSE(Widget::Of(*timer->FindDescendant("pill")).WorldRect().Overlaps(Camera::Main()->ViewRect()));
        }
        Drive(fmt::format("look-at-cell 17 16 {}\nwait 2", size));
        ASSERT_TRUE(timer && timer->IsActive());
        const Rect panel = Widget::Of(*timer->FindDescendant("pill")).WorldRect();
        const Rect drawn = *tree->NewSkin()->GetSpriteRenderer()->Bounds();
        const Vec2 common = panel.Intersection(drawn).Size();
        const float covered =
            common.x > 0 && common.y > 0 ? common.x * common.y / (drawn.Size().x * drawn.Size().y) : 0;
        EXPECT_LT(covered, 0.25f) << "the panel hides the tree behind the house at " << size
                                  << (fromAway ? " from away" : "");
        // Still over its house: the house's middle is under the panel or its button.
        Rect over = panel;
        if (const auto button = timer->FindDescendant("btnAd"); button && button->IsActive()) {
            const Rect pressed = Widget::Of(*button).WorldRect();
            over = over.Including(pressed.min).Including(pressed.max);
        }
        const float middle = house->Object().Position().x;
        EXPECT_TRUE(over.min.x <= middle && middle <= over.max.x) << "the panel left its house at " << size;
    }
    Drive("expect errors == 0");
}

// Two trees behind the house leave the panel no way to step off both: the crown that shows through it is still the
// tree's to tap, while the green button keeps its own tap.
TEST_F(CreatureLifeTest, APressOnAThingThatShowsUnderTheNapsPanelReachesTheThing) {
    Drive("put 17 18 1100103\nput 18 18 1100103\nput 17 17 1110101\nwait 1");
    const Handle<CreatureHouse> house = CampEngine::GetCamp()->GetCell(17, 17)->Campobject().As<CreatureHouse>();
    ASSERT_TRUE(house);
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    house->SetSleepAd(true, sleeper->UID());
    Drive("look-at-cell 17 16 600\nwait 2");
    const Handle<SceneObject> timer = house->Pivot().FindDescendant("uiRemainTimer");
    ASSERT_TRUE(timer && timer->IsActive());
    const Rect panel = Widget::Of(*timer->FindDescendant("pill")).WorldRect();
    const Rect button = Widget::Of(*timer->FindDescendant("btnAd")).WorldRect();
    const auto tap = [&](Vec2 world) {
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(world);
        Drive(fmt::format("tap {} {}\nwait 1", screen.x, World::Current().ScreenSize().y - screen.y));
    };
    std::optional<Vec2> crown;
    for (const int x : {17, 18}) {
        const Handle<CampObjectBase> tree = CampEngine::GetCamp()->GetCell(x, 18)->Campobject();
        const Rect common = panel.Intersection(*tree->NewSkin()->GetSpriteRenderer()->Bounds());
        if (common.Size().x > 10 && common.Size().y > 10 && !button.Contains(common.Centre())) crown = common.Centre();
        if (!crown) continue;
        tap(*crown);
        EXPECT_EQ(CampEngine::SelectedObject(), tree) << "the panel took the press on the tree at " << x << " 18";
        Drive("expect popup == \"\"");
        break;
    }
    ASSERT_TRUE(crown) << "the panel covers neither tree";
    tap(button.Centre());
    Drive("expect popup == PopupRoruzeAwake\nkey Escape\nwait 1\nexpect errors == 0");
}

TEST_F(CreatureLifeTest, WhenTheShortestNapEndsOutsideTheHouseTheClockCountsTheNextOneRatherThanStandStill) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> first = PutToSleep(Give());
    Drive("wait 1");
    const Handle<RoruzeBase> second = PutToSleep(Give());
    Drive("wait 1");
    ASSERT_EQ(house->InSleepingCount(), 2);
    // The first is a few seconds from waking when it leaves the house another way, as a creature woken by a tap or
    // a heal does.
    const float left = 3;
    house->AddDebugDeltaTime(house->SleepingInfos().back().remainSec - left);
    Drive("wait 0.5");
    ASSERT_EQ(house->SleepingInfos().back().creatureUID, first->UID());
    ASSERT_TRUE(house->RemoveSleepingCreature(first->UID()));
    Drive("wait 2");
    const Handle<Label> time = house->Pivot().FindDescendant("txtTimer")->GetComponent<Label>();
    ASSERT_TRUE(time);
    ASSERT_EQ(house->InSleepingCount(), 1);
    EXPECT_EQ(time->Text(),
              UIRemainTimer::TimerText(static_cast<int>(std::ceil(house->SleepingInfos().back().remainSec))))
        << "the clock still shows the nap that has ended";
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, TheArrowAtTheWakeButtonFollowsThePanelWhereItStepsAside) {
    // The tree behind the house sends the panel sideways; the arrow that asks for its green button goes with it.
    Drive("put 17 18 1100103\nput 17 17 1110101\nwait 1");
    const Handle<CreatureHouse> house = CampEngine::GetCamp()->GetCell(17, 17)->Campobject().As<CreatureHouse>();
    ASSERT_TRUE(house);
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    house->SetSleepAd(true, sleeper->UID());
    const Handle<SceneObject> arrow = house->ShowArrowGuidForAdButton();
    ASSERT_TRUE(arrow);
    for (const int size : {500, 700}) {
        Drive(fmt::format("look-at-cell 17 16 {}\nwait 2", size));
        const Handle<SceneObject> button = house->Pivot().FindDescendant("btnAd");
        ASSERT_TRUE(button && button->IsActive());
        const Rect pressed = Widget::Of(*button).WorldRect();
        const Handle<SceneObject> tip = arrow->FindDescendant("arrow");
        ASSERT_TRUE(tip);
        const Rect drawn = *tip->GetComponent<SpriteRenderer>()->Bounds();
        EXPECT_TRUE(pressed.min.x <= drawn.Centre().x && drawn.Centre().x <= pressed.max.x)
            << "the arrow at " << drawn.Centre().x << " misses the button from " << pressed.min.x << " to "
            << pressed.max.x << " at " << size;
        EXPECT_GE(drawn.min.y, pressed.max.y) << "and stands over it, clear of it, at " << size;
    }
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, OverNoLandACreatureFliesWithoutAShadowAndSettlesOnLandAgain) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    SceneObject& pivot = creature->Pivot();
    SceneObject& shadow = *creature->Object().FindDescendant("shadow");
    const float rest = pivot.LocalPosition().y;

    // Far past the camp's edge: over the sky.
    creature->SetPosition(creature->GetPosition() + Vec3(-8000, 0, 0));
    Drive("wait 0.6");
    EXPECT_FALSE(shadow.IsActiveSelf());
    EXPECT_GT(pivot.LocalPosition().y, rest + 15) << "it rises off the ground";

    const CampCell& land = EmptyCell();
    const Vec3 onLand = CampEngine::CellPositionToWorldPosition(land.PosX(), land.PosY());
    creature->SetPosition(Vec3(onLand.x, onLand.y, onLand.y));
    Drive("wait 0.6");
    EXPECT_TRUE(shadow.IsActiveSelf());
    EXPECT_FLOAT_EQ(pivot.LocalPosition().y, rest) << "and stands on the land again";
}

// A walk about keeps to open land: from the land's edge beside the sky and the clouds it never leads off it nor under
// the clouds drawn over its edge, and one left over the sky, as where an island sank, walks back onto the land.
TEST_F(CreatureLifeTest, AWalkAboutKeepsToOpenLandAndOneLeftOverTheSkyComesBack) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const auto landUnder = [](Vec3 point) -> const CampCell* {
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(point), 0)));
        return cell && cell->Celldata() && cell->IsActiveGrid() && !cell->IsLocked() && !cell->IsDeactivated()
                   ? cell
                   : nullptr;
    };
    const auto at = [](const CampCell& cell) {
        const Vec3 world = CampEngine::CellPositionToWorldPosition(cell.PosX(), cell.PosY());
        return Vec3(world.x, world.y, world.y);
    };
    // The open cells with a neighbour off the land: sky, a cloud, a locked area.
    std::vector<const CampCell*> edges;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (!landUnder(at(*cell))) continue;
        const bool isEdge = std::ranges::any_of(
            std::array{Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, -1), Vec2Int(0, 1)}, [&](Vec2Int side) {
                const CampCell* next = CampEngine::GetCampCellOnCoordinate(cell->Pos() + side);
                return !next || !landUnder(at(*next));
            });
        if (isEdge) edges.push_back(cell);
    }
    ASSERT_GE(edges.size(), 4u);
    int offLand = 0, footOff = 0, rimOff = 0, onSomething = 0, underCloud = 0, walks = 0;
    for (size_t i = 0; i < edges.size(); i += std::max<size_t>(edges.size() / 8, 1)) {
        const Vec3 start = at(*edges[i]);
        for (int walk = 0; walk < 25; ++walk, ++walks) {
            creature->SetPosition(start);
            const Vec3 target = creature->GetRoamingTargetPosition();
            const CampCell* cell = landUnder(target);
            offLand += cell == nullptr;
            // Both feet: a walk that ends with one of them over the sky at the land's edge reads as falling off.
            footOff += cell && (!landUnder(target - Vec3(20, 0, 0)) || !landUnder(target + Vec3(20, 0, 0)));
            // Nor at the front rim of the land, its shadow over the sky or a gap in the island below it.
            rimOff += cell && !landUnder(target - Vec3(0, 15, 0));
            onSomething += cell && !cell->IsEmpty();
            // The cloud over a locked area is drawn out over the edge of the open land: one that ends under it
            // reads as standing on the cloud.
            creature->SetPosition(target);
            underCloud += creature->IsUnderACloud();
        }
        creature->SetPosition(start);
    }
    EXPECT_EQ(offLand, 0) << "of " << walks;
    EXPECT_EQ(footOff, 0) << "of " << walks;
    EXPECT_EQ(rimOff, 0) << "of " << walks;
    EXPECT_EQ(underCloud, 0) << "of " << walks;
    EXPECT_LT(onSomething, walks / 25) << "a walk about ends on a free cell where there is one";

    // Left over the sky a little way off the land's edge, it walks back.
    const Vec3 edge = at(*edges.front());
    Vec3 sky = edge;
    for (const Vec2 away : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        const Vec3 point = edge + Vec3(away * 500.0f, away.y * 500.0f);
        if (!Utils::TryGetIsUnderCampCell(point)) {
            sky = point;
            break;
        }
    }
    ASSERT_NE(sky, edge) << "no sky beside the edge";
    creature->SetPosition(sky);
    EXPECT_TRUE(landUnder(creature->GetRoamingTargetPosition()));
    ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE, 60)) << creature->ToString();
    EXPECT_TRUE(landUnder(creature->GetPosition())) << "it stands on land again";

    // Far below the land, where no short step reaches it, a creature at rest that is told its land is gone walks to
    // the nearest cell and stands in it with both feet, not on the cell's tip at the land's edge.
    const CampCell& lowest = **std::ranges::min_element(edges, {}, [&](const CampCell* cell) { return at(*cell).y; });
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE, 60));
    creature->SetPosition(at(lowest) - Vec3(0, 600, 600));
    creature->LeaveSinkingLand();
    ASSERT_TRUE(creature->IsWalking());
    ASSERT_TRUE(PlayUntil([&] { return !creature->IsWalking(); }, 10));
    for (const float side : {-20.0f, 20.0f}) {
        EXPECT_TRUE(landUnder(creature->GetPosition() + Vec3(side, 0, 0))) << "a foot over the sky at " << side;
    }
}

/// Where a creature's feet stand on a cell, and where most of its body is drawn from there.
Vec3 FeetOn(const CampCell& cell) {
    const Vec3 world = CampEngine::CellPositionToWorldPosition(cell.PosX(), cell.PosY());
    return {world.x, world.y, world.y};
}

Rect BodyAt(Vec3 feet) {
    return {Vec2(feet) + Vec2(-30, 15), Vec2(feet) + Vec2(30, 75)};
}

/// The empty open cell with the most open land around it, where a walk about has room on every side.
const CampCell& MiddleOfTheLand() {
    const CampCell* best = nullptr;
    int bestCount = -1;
    const auto& cells = CampEngine::GetCamp()->Cells();
    for (const CampCell* cell : cells) {
        if (!cell->IsEmptyAndActive() || !cell->IsActiveGrid()) continue;
        const int count = static_cast<int>(std::ranges::count_if(cells, [&](const CampCell* other) {
            return other->IsActiveGrid() && !other->IsLocked() &&
                   glm::distance(Vec2(FeetOn(*other)), Vec2(FeetOn(*cell))) < 450;
        }));
        if (count > bestCount) {
            best = cell;
            bestCount = count;
        }
    }
    if (!best) throw std::runtime_error("no open land");
    return *best;
}

// What the game has just put on the board shows: a creature at rest where it lands steps aside, clear of it, and rests
// on; one at rest elsewhere stays where it is.
TEST_F(CreatureLifeTest, ACreatureAtRestWhereAThingComesDownStepsAsideAndOneElsewhereStays) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& spot = MiddleOfTheLand();
    creature->SetPosition(FeetOn(spot));
    Drive(fmt::format("put {} {} {}\nwait 1.5", spot.PosX(), spot.PosY(), Twigs));
    EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE) << "its rest goes on";
    const Rect body = BodyAt(creature->GetPosition());
    for (const Handle<SpriteRenderer>& renderer : spot.Campobject()->NewSkin()->TryGetAllSpriteRenderers()) {
        const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
        EXPECT_FALSE(drawn && drawn->Overlaps(body)) << creature->ToString();
    }

    // At its next rest, once any step into sight is over, a thing put away from it leaves it there.
    ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    Drive("wait 1.5");
    const CampCell* far = nullptr;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        const auto away = [&](const CampCell* of) {
            return glm::distance(Vec2(FeetOn(*of)), Vec2(creature->GetPosition()));
        };
        if (cell->IsEmptyAndActive() && (!far || away(cell) > away(far))) far = cell;
    }
    ASSERT_TRUE(far && glm::distance(Vec2(FeetOn(*far)), Vec2(creature->GetPosition())) > 250);
    const Vec3 resting = creature->GetPosition();
    Drive(fmt::format("put {} {} {}\nwait 0.5", far->PosX(), far->PosY(), Twigs));
    EXPECT_EQ(creature->GetPosition(), resting);
}

// Something that comes down where a walk about is going leaves the walk as it was, one walk to the point it drew; the
// rest that follows begins with a step aside from it.
TEST_F(CreatureLifeTest, AWalkAboutWhoseEndIsTakenEndsThereAndItsRestBeginsWithAStepAside) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    const Vec3 from = creature->GetPosition();
    creature->GiveWayTo({Vec2(from) - Vec2(1000), Vec2(from) + Vec2(1000)});
    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() != STATE::ROAMING; }, 10));
    ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE);
    const Vec3 arrived = creature->GetPosition();
    EXPECT_LE(glm::distance(Vec2(arrived), Vec2(from)), 400.5f) << "one walk about";
    Drive("wait 1.5");
    EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE) << "its rest goes on";
    EXPECT_NE(creature->GetPosition(), arrived) << "it steps aside as its rest begins";
}

// A walk about ends where the player sees the whole creature: clear of the HUD's bands in the view that the camera is
// on its way to, not the one it leaves, and out from under the widgets that hang over the board.
TEST_F(CreatureLifeTest, AWalkAboutEndsClearOfTheHudOfTheComingViewAndOfTheBoardsWidgets) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const Vec3 feet = FeetOn(MiddleOfTheLand());
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    const float aspect = cameras.GetMainCamera().Aspect();
    // Open land ranks first: a few walks find none but where the view or the gauge covers it.
    constexpr int Walks = 100;
    constexpr int HiddenAtMost = 20;
    const auto countHidden = [&](const std::function<bool(const Rect&)>& isHidden) {
        int hidden = 0;
        for (int walk = 0; walk < Walks; ++walk) {
            creature->SetPosition(feet);
            hidden += isHidden(BodyAt(creature->GetRoamingTargetPosition()));
        }
        return hidden;
    };

    // The view sets out to a near view of the land, where the creature stands just inside its right-hand column of
    // buttons.
    constexpr float Size = 600;
    const float worldPerUnit = 2 * Size / Canvas::ScreenSize().y;
    const Vec2 centre(feet.x - aspect * Size + HudBands::Side * worldPerUnit - 100, feet.y);
    cameras.SetTweenZoomMainCamera(3, Size);
    cameras.SetTweenMoveMainCamera(3, centre.x, centre.y);
    const float size = cameras.ComingSize();
    const Rect coming = Rect::Around(cameras.ComingPosition(), Vec2(aspect, 1) * (2 * size));
    const Rect open = HudBands::OpenPartOf(coming);
    ASSERT_FALSE(open.Contains(Vec2(feet)));
    const int underHud =
        countHidden([&](const Rect& body) { return body.Overlaps(coming) && body.Intersection(open) != body; });
    EXPECT_LE(underHud, HiddenAtMost) << "of " << Walks << " walks about, under the HUD of the coming view";
    Drive("wait 3.5");

    // A gauge over the land to the creature's left, as the board's widgets are laid out each frame.
    const Rect gauge{Vec2(feet) + Vec2(-450, -450), Vec2(feet) + Vec2(-20, 450)};
    ShownBoardWidgets::Current().SetAreas({gauge});
    const int underGauge = countHidden([&](const Rect& body) { return body.Overlaps(gauge); });
    EXPECT_LE(underGauge, HiddenAtMost) << "of " << Walks << " walks about, under a widget";
}

// While a lesson's hand shows a move, a creature's walks about end off the move's cells: standing there it would hide
// what the hand points at, under the player's finger. Once the hand goes, the cells are land like any other.
TEST_F(CreatureLifeTest, AWalkAboutEndsOffTheCellsOfTheMoveThatALessonsHandShows) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const Vec3 feet = FeetOn(MiddleOfTheLand());
    const Rect move{Vec2(feet) + Vec2(-60, -40), Vec2(feet) + Vec2(400, 300)};
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    constexpr int Walks = 100;
    const auto countOnMove = [&] {
        int on = 0;
        for (int walk = 0; walk < Walks; ++walk) {
            creature->SetPosition(feet);
            on += BodyAt(creature->GetRoamingTargetPosition()).Overlaps(move);
        }
        return on;
    };

    const int withoutHand = countOnMove();
    ASSERT_GE(withoutHand, Walks / 4) << "the move's cells lie on the way of its walks";
    floating.MarkLessonMove(move);
    EXPECT_LE(countOnMove(), Walks / 10) << "while the hand shows";
    floating.ForgetLessonMove();
    EXPECT_GE(countOnMove(), Walks / 4) << "once the hand has gone";
}

// A thing that wears an arrow is what the player is asked to tap: a creature at rest on it would hide it and take the
// tap. Walks about end off the thing, its arrow and its name while the arrow shows, and one at rest there when the
// arrow comes steps off; once the arrow goes, the thing is land like any other.
TEST_F(CreatureLifeTest, ACreatureKeepsOffAThingThatWearsAnArrowWhileTheArrowShows) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 feet = FeetOn(spot);
    Drive(fmt::format("put {} {} {}\nwait 1.5", spot.PosX(), spot.PosY(), Twigs));
    const Handle<CampObjectBase>& twigs = spot.Campobject();
    ASSERT_TRUE(twigs);
    twigs->ShowArrowGuid();
    const std::optional<Rect> marked = twigs->MarkedArea();
    ASSERT_TRUE(marked);
    constexpr int Walks = 100;
    const auto countOnMark = [&] {
        int on = 0;
        for (int walk = 0; walk < Walks; ++walk) {
            creature->SetPosition(feet);
            on += BodyAt(creature->GetRoamingTargetPosition()).Overlaps(*marked);
        }
        return on;
    };
    EXPECT_EQ(countOnMark(), 0) << "while the arrow shows";
    twigs->HideArrowGuide();
    EXPECT_GE(countOnMark(), Walks / 10) << "once the arrow has gone";

    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() == STATE::IDLE && !creature->IsWalking(); }, 20));
    creature->SetPosition(feet);
    Drive("wait 1");
    ASSERT_EQ(creature->GetPosition(), feet) << "it rests on the thing while nothing asks for it";
    twigs->ShowArrowGuid();
    Drive("wait 2");
    EXPECT_FALSE(BodyAt(creature->GetPosition()).Overlaps(*twigs->MarkedArea())) << creature->ToString();
    EXPECT_FALSE(creature->IsOnAMarkedThing());

    // Picked up on its way off and put back on the twigs, it steps off again in its new rest: what its last rest saw
    // does not hold it there.
    creature->SetPosition(feet);
    ASSERT_TRUE(PlayUntil([&] { return creature->IsWalking(); }, 3)) << "it steps off the twigs";
    creature->OnSelect();
    creature->OnDeSelect();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    creature->SetPosition(feet);
    EXPECT_TRUE(PlayUntil([&] { return creature->IsWalking(); }, 1.5f));
    EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE) << "it steps off at rest, before its rest is over";
    Drive("expect errors == 0");
}

// A walk that the creature's own wandering did not choose may end where the player cannot see it: at the angel's side,
// over a thing or past the screen's edge. Its rest then begins with a step into sight; where it is seen, it stays.
TEST_F(CreatureLifeTest, ARestAfterAWalkToAGivenPointBeginsWithAStepIntoSight) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 feet = FeetOn(spot);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    constexpr float Size = 600;
    const float halfWidth = cameras.GetMainCamera().Aspect() * Size;
    const auto drawnOver = [&](const Rect& body) {
        const Handle<CampObjectBase>& thing = spot.Campobject();
        if (!thing) return false;
        return std::ranges::any_of(thing->NewSkin()->TryGetAllSpriteRenderers(), [&](const auto& renderer) {
            const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
            return drawn && drawn->Overlaps(body);
        });
    };
    // Seen whole where the HUD leaves the screen open, or not at all.
    const auto isWholeOrGone = [&](const Rect& body) {
        const Rect view = Rect::Around(cameras.ComingPosition(), Vec2(halfWidth, Size) * 2.0f);
        return !body.Overlaps(view) || HudBands::OpenPartOf(view).Intersection(body) == body;
    };
    struct Case {
        const char* name;
        bool withThing;
        float viewShift;  // how far the view's middle lies right of the spot
        bool staysPut;
    };
    for (const Case& row : {Case{"in sight", false, 0, true}, Case{"over a thing", true, 0, false},
                            Case{"at the screen's edge", false, halfWidth - 10, false}}) {
        SCOPED_TRACE(row.name);
        if (row.withThing) Drive(fmt::format("put {} {} {}", spot.PosX(), spot.PosY(), Twigs));
        cameras.SetTweenZoomMainCamera(0.1f, Size);
        cameras.SetTweenMoveMainCamera(0.1f, feet.x + row.viewShift, feet.y + 100);
        Drive("wait 0.3");
        ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
        creature->MoveToAngel(false, feet, false);
        ASSERT_TRUE(PlayUntilState(creature, STATE::MOVE_TO_ANGEL, 1));
        ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE, 10));
        Drive("wait 1.5");
        EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE) << "its rest goes on";
        const Rect body = creature->BodyArea();
        if (row.staysPut) {
            EXPECT_EQ(creature->GetPosition(), feet);
        } else {
            EXPECT_NE(creature->GetPosition(), feet);
            EXPECT_FALSE(drawnOver(body)) << creature->ToString();
            EXPECT_TRUE(isWholeOrGone(body)) << creature->ToString();
        }
    }
}

// A bubble hides a creature under it and takes the taps meant for it. One that hatches under a resting bubble, and one
// at rest that a bubble drifts over, step out from under it; a rest away from bubbles stays where it is.
TEST_F(CreatureLifeTest, ACreatureThatHatchesUnderABubbleOrThatABubbleComesOverStepsOutFromUnderIt) {
    ModuleFloatingObjectManager& floating = CampEngine::Mod_FloatingObjectMgr();
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 feet = FeetOn(spot);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    cameras.SetTweenZoomMainCamera(0.1f, 700);
    cameras.SetTweenMoveMainCamera(0.1f, feet.x, feet.y + 100);
    Drive(fmt::format("wait 0.3\nbubble {} 1", Twigs));
    ASSERT_FALSE(floating.GetBubbles().empty());
    const Handle<FloatingObj> bubble = floating.GetBubbles().back();
    ASSERT_TRUE(PlayUntil([&] { return !bubble->IsFlying(); }, 10));
    // Over the body of a creature whose feet stand at `at`, and off it.
    const auto cover = [&](Vec3 at) { bubble->SetPosition(Vec3(Vec2(BodyAt(at).Centre()), bubble->Position().z)); };
    const auto uncover = [&] { bubble->SetPosition(bubble->Position() + Vec3(0, 2000, 0)); };

    cover(feet);
    Drive(fmt::format("give-creature {} {} {}", Emberkit, spot.PosX(), spot.PosY()));
    const Handle<RoruzeBase> hatched = Creatures().TryGetAllCreatureList().back();
    ASSERT_TRUE(hatched->IsUnderABubble());
    ASSERT_TRUE(PlayUntilState(hatched, STATE::IDLE, 2));
    Drive("wait 1.5");
    EXPECT_EQ(hatched->CurrentStateID(), STATE::IDLE) << "its first rest goes on";
    EXPECT_FALSE(hatched->IsUnderABubble()) << "it stays in the bubble it hatched in";

    // At rest clear of the bubble, it stays; once the bubble comes over it, it steps out.
    uncover();
    ASSERT_TRUE(PlayUntilState(hatched, STATE::ROAMING, 10));
    ASSERT_TRUE(PlayUntil([&] { return hatched->CurrentStateID() == STATE::IDLE && !hatched->IsWalking(); }, 20));
    const Vec3 resting = hatched->GetPosition();
    Drive("wait 0.5");
    ASSERT_EQ(hatched->CurrentStateID(), STATE::IDLE);
    EXPECT_EQ(hatched->GetPosition(), resting) << "a rest clear of bubbles stays";
    cover(resting);
    Drive("wait 0.6");
    EXPECT_NE(hatched->GetPosition(), resting) << "it stays under the bubble that came over it";
    Drive("wait 1");
    EXPECT_FALSE(hatched->IsUnderABubble()) << hatched->ToString();
}

// A plate that comes to show over a creature at rest while the view stands still, as the clock of a nap that begins
// beside it, hides the creature as a bubble does: it steps out from under the plate.
TEST_F(CreatureLifeTest, ACreatureAtRestThatAPlateComesOverStepsOutFromUnderIt) {
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 feet = FeetOn(spot);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    cameras.SetTweenZoomMainCamera(0.1f, 700);
    cameras.SetTweenMoveMainCamera(0.1f, feet.x, feet.y + 100);
    Drive(fmt::format("wait 0.3\ngive-creature {} {} {}", Emberkit, spot.PosX(), spot.PosY()));
    const Handle<RoruzeBase> creature = Creatures().TryGetAllCreatureList().back();
    ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING, 10));
    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() == STATE::IDLE && !creature->IsWalking(); }, 20));
    const Vec3 resting = creature->GetPosition();
    Drive("wait 0.5");
    ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE);
    ASSERT_EQ(creature->GetPosition(), resting);

    UIAreaUnlock& plate = Template::Get("UIAreaUnlock").Instantiate<UIAreaUnlock>(SceneObject::Create());
    plate.Object().SetPosition(Vec3(BodyAt(resting).Centre(), 0));
    Drive("wait 0.1");
    ASSERT_TRUE(creature->IsUnderAWidget()) << "the plate does not show over the creature";
    Drive("wait 0.6");
    EXPECT_NE(creature->GetPosition(), resting) << "it stays under the plate that came over it";
    Drive("wait 1");
    EXPECT_FALSE(creature->IsUnderAWidget()) << creature->ToString();
    plate.Object().Destroy();
    Drive("expect errors == 0");
}

// Creatures that come to rest at one place, as several hatched there together do, do not stand on one another where
// none could be told apart or tapped: each first rest ends with every body clear of the others, whether the place is
// in sight, under a thing, or one of many under things around the only cell left free in sight.
TEST_F(CreatureLifeTest, CreaturesThatComeToRestAtOnePlaceSpreadOutRatherThanStandOnOneAnother) {
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 feet = FeetOn(spot);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    cameras.SetTweenZoomMainCamera(0.1f, 700);
    cameras.SetTweenMoveMainCamera(0.1f, feet.x, feet.y + 100);
    Drive("wait 0.3");
    struct Case {
        const char* name;
        const char* setUp;
        std::vector<Vec2Int> hatchedOn;  // from the spot
    };
    const std::string onSpot = fmt::format("put {} {} {}", spot.PosX(), spot.PosY(), Twigs);
    // Close in, where the free cell is the only one that shows whole.
    const std::string allButSpot = fmt::format("fill {}\nclear-cell {} {}\nlook-at-cell {} {} 250\nwait 0.5", Twigs,
                                               spot.PosX(), spot.PosY(), spot.PosX(), spot.PosY());
    const std::vector<Vec2Int> together(4, Vec2Int(0, 0));
    for (const Case& row : {Case{"in sight", "", together}, Case{"under a thing", onSpot.c_str(), together},
                            Case{"around the one free cell", allButSpot.c_str(), {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}}) {
        SCOPED_TRACE(row.name);
        for (const Handle<RoruzeBase>& creature : Creatures().TryGetAllCreatureList()) {
            Creatures().DeleteRoruze(*creature);
        }
        if (*row.setUp) Drive(row.setUp);
        std::string hatch;
        for (const Vec2Int& on : row.hatchedOn) {
            hatch += fmt::format("give-creature {} {} {}\n", Emberkit, spot.PosX() + on.x, spot.PosY() + on.y);
        }
        Drive(hatch);
        const std::vector<Handle<RoruzeBase>> all = Creatures().TryGetAllCreatureList();
        ASSERT_EQ(all.size(), row.hatchedOn.size());
        ASSERT_TRUE(PlayUntil(
            [&] { return std::ranges::all_of(all, [](const auto& c) { return c->CurrentStateID() == STATE::IDLE; }); },
            3));
        Drive("wait 1.5");
        for (std::size_t a = 0; a < all.size(); ++a) {
            EXPECT_EQ(all[a]->CurrentStateID(), STATE::IDLE) << "its first rest goes on";
            for (std::size_t b = a + 1; b < all.size(); ++b) {
                EXPECT_FALSE(all[a]->BodyArea().Overlaps(all[b]->BodyArea()))
                    << all[a]->ToString() << " stands on " << all[b]->ToString();
            }
        }
    }
}

/// The main camp played to mission 5, whose first island has grown and healed.
class CreatureOnTheGrownIslandTest : public PlayTest {
protected:
    CreatureOnTheGrownIslandTest() {
        Drive("lobby\nautoplay mission 5 within 900\nwait 5");
        PopupManager::Instance().HideAll();
        Drive("wait 0.5");
    }

    template <typename Condition>
    bool PlayUntil(Condition condition, double seconds) {
        for (double played = 0; played < seconds; played += 0.25) {
            if (condition()) return true;
            Drive("wait 0.25");
        }
        return condition();
    }
};

// The cloud over a closed cell is drawn over the cells beside it. A rest that begins beside one, though in sight and
// clear of things, begins with a step to where no cloud stands beside it.
TEST_F(CreatureOnTheGrownIslandTest, ARestThatBeginsBesideACloudBeginsWithAStepAwayFromIt) {
    const auto creatures = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList();
    ASSERT_FALSE(creatures.empty());
    const Handle<RoruzeBase>& creature = creatures.front();
    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() == STATE::IDLE; }, 40)) << creature->ToString();
    const auto isOpen = [](const CampCell* cell) {
        return cell && cell->Celldata() && cell->IsActiveGrid() && !cell->IsLocked() && !cell->IsDeactivated() &&
               !cell->IsClouded() && !cell->Isdisabled();
    };
    const auto isClearAround = [&](const CampCell& cell, const CampCell* cloud) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* next = CampEngine::GetCampCellOnCoordinate(cell.Pos() + Vec2Int(dx, dy));
                if (next && (next == cloud || next->Isdisabled() || next->IsClouded() || next->IsDeactivated())) {
                    return false;
                }
            }
        }
        return true;
    };
    // No thing drawn over it, and out from under the bubbles and the widgets over the board.
    std::vector<Rect> over = ShownBoardWidgets::Current().Areas();
    for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().GetBubbles()) {
        const Vec2 rest(bubble->RestingPosition());
        over.push_back({rest + bubble->Extent().min, rest + bubble->Extent().max});
    }
    const auto isUncovered = [&](const CampCell& cell) {
        const Rect body = BodyAt(CampEngine::CellMiddlePosition(cell.Pos()));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const CampCell* next = CampEngine::GetCampCellOnCoordinate(cell.Pos() + Vec2Int(dx, dy));
                const Handle<CampObjectBase> thing = next ? next->Campobject() : nullptr;
                if (!thing || !thing->NewSkin()) continue;
                for (const Handle<SpriteRenderer>& renderer : thing->NewSkin()->TryGetAllSpriteRenderers()) {
                    const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
                    if (drawn && drawn->Overlaps(body)) return false;
                }
            }
        }
        return std::ranges::none_of(over, [&](const Rect& area) { return area.Overlaps(body); });
    };
    // The spot, and the cell beside it to cloud over, with the most room within a step that no cloud stands beside.
    const auto& cells = CampEngine::GetCamp()->Cells();
    const CampCell* spot = nullptr;
    CampCell* cloud = nullptr;
    long room = 0;
    for (const CampCell* cell : cells) {
        if (!cell->IsEmptyAndActive() || !isOpen(cell) || !isUncovered(*cell)) continue;
        for (const Vec2Int side : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
            CampCell* next = CampEngine::GetCampCellOnCoordinate(cell->Pos() + side);
            if (!isOpen(next) || !next->IsEmpty()) continue;
            const long count = std::ranges::count_if(cells, [&](const CampCell* other) {
                const float away = glm::distance(Vec2(FeetOn(*other)), Vec2(FeetOn(*cell)));
                return away > 120 && away < 280 && other->IsEmptyAndActive() && isOpen(other) && isUncovered(*other) &&
                       isClearAround(*other, next);
            });
            if (count > room) {
                spot = cell;
                cloud = next;
                room = count;
            }
        }
    }
    ASSERT_GE(room, 2) << "no room beside a cloud";
    cloud->Celldata()->SetDeactivated(true);
    cloud->ApplyData();
    // Its feet in the middle of the spot, both of them on it.
    const Vec2 middle(CampEngine::CellMiddlePosition(spot->Pos()));
    const Vec3 feet(middle, middle.y);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    cameras.SetTweenZoomMainCamera(0.1f, 600);
    cameras.SetTweenMoveMainCamera(0.1f, feet.x, feet.y + 100);
    Drive("wait 0.3");
    creature->MoveToAngel(false, feet, false);
    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() == STATE::MOVE_TO_ANGEL; }, 1));
    ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() == STATE::IDLE; }, 10));
    Drive("wait 1.5");

    const Vec3 rest = creature->GetPosition();
    ASSERT_NE(rest, feet) << "it stays beside the cloud at (" << spot->PosX() << ", " << spot->PosY() << ")";
    const CampCell* under =
        CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(rest), 0)));
    ASSERT_TRUE(under);
    EXPECT_TRUE(isClearAround(*under, cloud)) << "from (" << spot->PosX() << ", " << spot->PosY() << ") to ("
                                              << under->PosX() << ", " << under->PosY() << ")";
}

// Grey land holds a creature, but reads as land not yet its own. From grey land with healed land within a walk, a
// walk about ends on the healed side, though clouds stand beside the healed land there and none beside the grey.
TEST_F(CreatureLifeTest, AWalkAboutFromGreyLandEndsOnHealedLandWithinReach) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const Vec3 middle = FeetOn(MiddleOfTheLand());
    std::vector<CampCell*> land;
    for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (cell->Celldata() && cell->IsActiveGrid() && !cell->IsLocked() && cell->IsEmpty() &&
            glm::distance(Vec2(FeetOn(*cell)), Vec2(middle)) < 600) {
            land.push_back(cell);
        }
    }
    // Grey land on one side of the middle; on the side with the more land, a strip of healed land with clouds beyond.
    const auto along = [&](const CampCell& cell, Vec2 side) {
        return glm::dot(Vec2(FeetOn(cell)) - Vec2(middle), side);
    };
    Vec2 side(1, 0);
    long most = -1;
    for (const Vec2 each : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const long count = std::ranges::count_if(land, [&](const CampCell* cell) { return along(*cell, each) > 60; });
        if (count > most) {
            side = each;
            most = count;
        }
    }
    const CampCell* start = nullptr;
    int healed = 0;
    for (CampCell* cell : land) {
        const float at = along(*cell, side);
        if (at < 0) {
            cell->Celldata()->SetRequiredHeal(true);
            if (at > -150 && (!start || glm::distance(Vec2(FeetOn(*cell)), Vec2(middle)) <
                                            glm::distance(Vec2(FeetOn(*start)), Vec2(middle)))) {
                start = cell;
            }
        } else if (at > 200) {
            cell->Celldata()->SetDeactivated(true);
        } else if (at > 60) {
            ++healed;
        }
        cell->ApplyData();
    }
    ASSERT_TRUE(start);
    ASSERT_GE(healed, 2) << land.size() << " cells, " << most << " on the healed side";
    int onGrey = 0, walks = 0;
    for (; walks < 100; ++walks) {
        creature->SetPosition(FeetOn(*start) + Vec3(0, 20, 20));
        const Vec3 target = creature->GetRoamingTargetPosition();
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(target), 0)));
        onGrey += cell && cell->IsRequiredHeal();
    }
    EXPECT_EQ(onGrey, 0) << "of " << walks << " walks from grey cell (" << start->PosX() << ", " << start->PosY()
                         << ")";
}

// A creature asked to speak walks into the view to say it, though only grey land lies there and healed land lies
// beside it out of the view: the healed land comes first on a walk about, not where it must be seen.
TEST_F(CreatureLifeTest, ACreatureToSpeakOverGreyLandWalksIntoTheViewAndSpeaks) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const Vec3 middle = FeetOn(MiddleOfTheLand());
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    // A near view of the land to the right of its middle, the land left of the middle out of it.
    cameras.SetTweenZoomMainCamera(0.1f, 200);
    cameras.SetTweenMoveMainCamera(0.1f, middle.x + 150, middle.y);
    Drive("wait 0.3");
    const Rect view = CampEngine::WorldCamera().ViewRect();
    // Grey land all over the view; healed land around it, the creature on the healed cell nearest the view's edge.
    const CampCell* start = nullptr;
    const auto outside = [&](const CampCell& cell) {
        const Vec2 feet(FeetOn(cell));
        return std::max({view.min.x - feet.x, feet.x - view.max.x, view.min.y - feet.y, feet.y - view.max.y});
    };
    for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (!cell->Celldata() || !cell->IsActiveGrid() || cell->IsLocked()) continue;
        const float away = outside(*cell);
        if (away < 60) {
            cell->Celldata()->SetRequiredHeal(true);
            cell->ApplyData();
        } else if (cell->IsEmpty() && away < 300 && (!start || away < outside(*start))) {
            start = cell;
        }
    }
    ASSERT_TRUE(start) << "no land beside the view";
    creature->SetPosition(FeetOn(*start));
    creature->StartSpeech(510709, 2);
    ASSERT_EQ(creature->CurrentStateID(), STATE::SPEECH_BUBBLE);
    bool seen = false;
    EXPECT_TRUE(PlayUntil(
        [&] {
            seen = seen || view.Contains(Vec2(creature->GetPosition()));
            return creature->CurrentStateID() != STATE::SPEECH_BUBBLE;
        },
        20))
        << "still on its way to speak: " << creature->ToString();
    EXPECT_TRUE(seen) << "it spoke out of the view";
}

// A creature loaded with the camp is put about its house, which may be over the sky, on a thing or under the HUD, and
// shows nothing until its first rest. Where it first shows, it stands on the land in sight, put there rather than
// walking into view; one already in sight stays where it was put.
TEST_F(CreatureLifeTest, ACreatureLoadedWithTheCampFirstShowsOnTheLandInSight) {
    Give();
    Give();
    Give();
    Drive("save\nrelaunch 1\nlobby");
    const auto creatures = Creatures().TryGetAllCreatureList();
    ASSERT_EQ(creatures.size(), 3u);
    const CampCell& spot = MiddleOfTheLand();
    const Vec3 middle = FeetOn(spot);
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    constexpr float Size = 600;
    cameras.SetTweenZoomMainCamera(0.1f, Size);
    cameras.SetTweenMoveMainCamera(0.1f, middle.x, middle.y + 100);
    Drive("wait 0.3");
    const auto landUnder = [](Vec3 point) -> const CampCell* {
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(point), 0)));
        return cell && cell->Celldata() && cell->IsActiveGrid() && !cell->IsDeactivated() && !cell->IsClouded() &&
                       !cell->Isdisabled()
                   ? cell
                   : nullptr;
    };
    // The sky nearest the middle of the view, a little way off the land's edge.
    std::optional<Vec3> sky;
    for (float reach = 100; reach < 1200 && !sky; reach += 25) {
        for (const Vec2 away : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
            const Vec3 point = middle + Vec3(away * reach, away.y * reach);
            if (!Utils::TryGetIsUnderCampCell(point) && !landUnder(point)) {
                sky = point + Vec3(away * 60.0f, away.y * 60.0f);
                break;
            }
        }
    }
    ASSERT_TRUE(sky) << "no sky near the land";
    // A thing on a cell beside the middle, and the creature's feet just below it, where the thing is drawn over it.
    const CampCell* thingCell = nullptr;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (cell != &spot && cell->IsEmptyAndActive() && cell->IsActiveGrid() &&
            glm::distance(Vec2(FeetOn(*cell)), Vec2(middle)) > 200 &&
            glm::distance(Vec2(FeetOn(*cell)), Vec2(middle)) < 400) {
            thingCell = cell;
            break;
        }
    }
    ASSERT_TRUE(thingCell);
    Drive(fmt::format("put {} {} {}", thingCell->PosX(), thingCell->PosY(), Twigs));
    const Handle<CampObjectBase> thing = thingCell->Campobject();
    ASSERT_TRUE(thing);
    struct Case {
        const char* name;
        Vec3 place;
        bool staysPut;
    };
    const std::array rows{Case{"in sight", middle, true}, Case{"over the sky", *sky, false},
                          Case{"on a thing", FeetOn(*thingCell) + Vec3(0, 10, 10), false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(creatures[i]->CurrentStateID(), STATE::INIT_IDLE) << "still hidden";
        creatures[i]->SetPosition(rows[i].place);
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const Handle<RoruzeBase>& creature = creatures[i];
        ASSERT_TRUE(PlayUntil([&] { return creature->CurrentStateID() != STATE::INIT_IDLE; }, 8));
        ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE);
        EXPECT_TRUE(IsShown(*creature));
        EXPECT_FALSE(creature->IsWalking()) << "it is put there, not seen walking in";
        const Vec3 feet = creature->GetPosition();
        if (rows[i].staysPut) {
            EXPECT_EQ(feet, rows[i].place);
            continue;
        }
        EXPECT_NE(feet, rows[i].place);
        for (const float side : {-20.0f, 20.0f}) {
            EXPECT_TRUE(landUnder(feet + Vec3(side, 0, 0))) << "a foot off the land at " << side;
        }
        const Rect body = creature->BodyArea();
        const Rect view = CampEngine::WorldCamera().ViewRect();
        EXPECT_EQ(HudBands::OpenPartOf(view).Intersection(body), body) << creature->ToString();
        EXPECT_FALSE(std::ranges::any_of(thing->NewSkin()->TryGetAllSpriteRenderers(), [&](const auto& renderer) {
            const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
            return drawn && drawn->Overlaps(body);
        })) << "the thing is drawn over it";
    }
}

// A view that moves while a creature rests can leave it under the left column of the HUD. Once the view stands still
// it steps back into sight and rests on; a move that leaves it in the open leaves it be.
TEST_F(CreatureLifeTest, ACreatureAtRestThatAMoveOfTheViewLeftUnderTheHudStepsIntoSight) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const Vec3 middle = FeetOn(MiddleOfTheLand());
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    constexpr float Size = 600;
    const float halfWidth = cameras.GetMainCamera().Aspect() * Size;
    struct Case {
        const char* name;
        float viewShift;  // how far the view's middle lies right of the creature
        bool staysPut;
    };
    for (const Case& row :
         {Case{"left in the open", 150, true}, Case{"left under the column", halfWidth - 50, false}}) {
        SCOPED_TRACE(row.name);
        cameras.SetTweenZoomMainCamera(0.1f, Size);
        cameras.SetTweenMoveMainCamera(0.1f, middle.x, middle.y + 100);
        creature->SetPosition(middle);
        // A walk about ends in a rest of 5 s, which may begin with a short step into sight.
        ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING));
        ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
        ASSERT_TRUE(PlayUntil([&] { return !creature->IsWalking(); }, 3));
        const Vec3 rest = creature->GetPosition();
        cameras.SetTweenMoveMainCamera(0.2f, rest.x + row.viewShift, rest.y + 100);
        Drive("wait 1");
        ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE) << "its rest goes on";
        const Rect view = CampEngine::WorldCamera().ViewRect();
        if (row.staysPut) {
            EXPECT_EQ(creature->GetPosition(), rest);
        } else {
            EXPECT_NE(creature->GetPosition(), rest);
            Drive("wait 2");
            const Rect later = creature->BodyArea();
            // Into sight: whole in the open part of the view, not off the screen, where it would be lost again.
            EXPECT_EQ(HudBands::OpenPartOf(view).Intersection(later), later) << creature->ToString();
        }
    }
}

// A creature that a move of the view left under the left column, with a strip of clouded land between it and the
// open part of the view, does not cut across the clouds to get into sight: it keeps to the land.
TEST_F(CreatureLifeTest, ACreatureSteppingIntoSightKeepsToTheLand) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    ASSERT_TRUE(cameras.HasCamera());
    constexpr float Size = 600;
    const float halfWidth = cameras.GetMainCamera().Aspect() * Size;
    const auto middleX = [](const CampCell& cell) { return CampEngine::CellMiddlePosition(cell.Pos()).x; };
    std::vector<CampCell*> land;
    for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (cell->IsActiveGrid() && !cell->IsLocked()) land.push_back(cell);
    }
    ASSERT_FALSE(land.empty());
    const CampCell& leftmost =
        **std::ranges::min_element(land, {}, [&](const CampCell* cell) { return middleX(*cell); });
    // Clouds over the land just right of the leftmost cell, with open land beyond them.
    const float left = middleX(leftmost);
    int beyond = 0;
    for (CampCell* cell : land) {
        const float x = middleX(*cell) - left;
        if (x > 60 && x < 200) {
            cell->Celldata()->SetDeactivated(true);
            cell->ApplyData();
        } else if (x >= 200) {
            ++beyond;
        }
    }
    ASSERT_GT(beyond, 0) << "open land lies beyond the clouds";
    // At the start of a rest after a walk about (5 s), on the leftmost cell; then the view moves and leaves it under
    // the column at the screen's left edge.
    cameras.SetTweenZoomMainCamera(0.1f, Size);
    ASSERT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    ASSERT_TRUE(PlayUntil([&] { return !creature->IsWalking(); }, 2));
    const Vec3 rest = FeetOn(leftmost);
    creature->SetPosition(rest);
    cameras.SetTweenMoveMainCamera(0.2f, rest.x + halfWidth - 50, rest.y + 100);
    Drive("wait 1");
    ASSERT_TRUE(PlayUntil([&] { return !creature->IsWalking(); }, 2));
    ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE) << "its rest goes on";
    // Where it stands now, it got to over the land, or it stayed where it was.
    const Vec3 later = creature->GetPosition();
    for (int step = 0; step <= 40; ++step) {
        const Vec3 feet = glm::mix(rest, later, step / 40.0f);
        const CampCell* under =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(feet), 0)));
        EXPECT_TRUE(under && under->IsActiveGrid() && !under->IsDeactivated() && !under->Isdisabled()) << fmt::format(
            "over no land at {}/40 of its way from ({}, {}) to ({}, {})", step, rest.x, rest.y, later.x, later.y);
    }
}

TEST_F(CreatureLifeTest, AnOrderedHarvestWalksWorksAndPutsTheResultDownForOneStamina) {
    const Handle<RoruzeBase> creature = Give();
    // From afar, so that it walks to the tree and carries the result off to a free cell, rather than stand by them.
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const int stamina = creature->GetCurrentStemina();
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = cell.Campobject();
    const int objects = State("objects").AsInt();

    creature->OnOrderHarvest(*tree);
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
    EXPECT_EQ(creature->GetCurrentStemina(), stamina - 1);
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    EXPECT_EQ(State("objects").AsInt(), objects + 1);
    Drive("expect errors == 0");
}

// A creature with two stamina left says at the end of its fetch that one more is left before its nap; while a talk
// that lets the creatures work on is open, it says nothing, as the words would lie over the talk.
TEST_F(CreatureLifeTest, ACreatureSaysByNameThatOneFetchIsLeftBeforeItsNapInItsTurnAfterWordsBeingReadAndATalk) {
    const Handle<RoruzeBase> creature = Give();
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = cell.Campobject();
    const auto fetchWithTwoLeft = [&](bool isQuietBefore = true) {
        creature->SetStamina(2);
        creature->OnOrderHarvest(*tree);
        EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
        if (isQuietBefore) EXPECT_EQ(State("toast"), Json()) << "the words came before the fetch was done";
        EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
        EXPECT_EQ(creature->GetCurrentStemina(), 1);
    };

    constexpr char Tiring[] =
        "expect-text screenToastMessage Baby Emberkit is tiring: one more fetch, then a nap at home.";
    fetchWithTwoLeft();
    Drive(Tiring);
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    Drive("wait 4");
    PassTheNapWordsQuiet();

    // Words that the player is reading stay; the creature's words come once they have gone.
    constexpr int PairDoesNotMergeText = 511833;
    ToastMessage::ShowWordsToRead(PairDoesNotMergeText, Vec2(300, 300));
    fetchWithTwoLeft(false);
    Drive(
        "wait 0.5\nexpect-text screenToastMessage Two alike don't merge: it takes three. The one already there moves "
        "aside.");
    for (int frame = 0; frame < 500 && ToastMessage::IsStillReading(PairDoesNotMergeText); ++frame) Drive("wait 0.05");
    Drive("wait 0.3");
    Drive(Tiring);
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    Drive("wait 4");
    PassTheNapWordsQuiet();

    // Under a talk that lets the creatures work on they wait, and say it once the talk is done.
    for (int frame = 0; frame < 500 && State("toast") != Json(); ++frame) Drive("wait 0.05");
    Quillmara::UI::Dialogue::DialogueManager::Instance().ShowDialogue(Quillmara::UI::Dialogue::DialogueType::Merge, {},
                                                                      /*isHarvestable=*/true, /*isDim=*/true);
    Drive("until popup == Popup_Dialogue within 3");
    fetchWithTwoLeft(false);
    Drive("wait 1");
    EXPECT_EQ(State("toast"), Json()) << "the words came over the talk";
    for (int page = 0; page < 10 && PopupManager::Instance().IsShow(E_Resource::Popup_Dialogue); ++page) {
        Drive(WidgetSearch::FindVisible("check") ? "click check\nwait 0.5" : "click next\nwait 0.5");
    }
    ASSERT_FALSE(PopupManager::Instance().IsShow(E_Resource::Popup_Dialogue));
    Drive("wait 0.5");
    Drive(Tiring);
    Drive("expect errors == 0");
}

// Under any window, such as the options, the words wait for it to close, since they would lie over it; and a
// creature that has said it tires says nothing more as it goes home: one line for each nap.
TEST_F(CreatureLifeTest, NapWordsWaitUnderAnyWindowAndComeOnceForEachNap) {
    const auto [creature, cell] = TiredUnderTheOptions();
    EXPECT_EQ(State("toast"), Json()) << "the words came over the options";
    PopupManager::Instance().Hide(E_Resource::PopupOption);
    Drive("wait 0.3\nexpect-text screenToastMessage Baby Emberkit is tiring: one more fetch, then a nap at home.");
    for (int frame = 0; frame < 500 && State("toast") != Json(); ++frame) Drive("wait 0.05");

    creature->OnOrderHarvest(*cell->Campobject());
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
    ASSERT_EQ(creature->GetCurrentStemina(), 0);
    Drive("wait 1");
    EXPECT_EQ(State("toast"), Json()) << "told twice of one nap";
    Drive("expect errors == 0");
}

// Several creatures of one kind nap in turn: the player hears of the first, and then nothing more about that name for a
// while, though another of it tires; a creature of another name is still spoken of, and the first name once the quiet
// is past.
TEST_F(CreatureLifeTest, NapWordsKeepQuietAboutANameJustSpokenOf) {
    const Handle<RoruzeBase> first = Give();
    const Handle<RoruzeBase> second = Give();
    EXPECT_TRUE(PlayUntilState(second, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}\nwait 4", cell.PosX(), cell.PosY(), LifeSapling));
    const auto tire = [&](const Handle<RoruzeBase>& creature) {
        for (int frame = 0; frame < 500 && State("toast") != Json(); ++frame) Drive("wait 0.05");
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
        creature->SetStamina(2);
        creature->OnOrderHarvest(*cell.Campobject());
        EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
        ASSERT_EQ(creature->GetCurrentStemina(), 1);
        Drive("wait 0.3");
    };
    constexpr char Tiring[] =
        "expect-text screenToastMessage Baby Emberkit is tiring: one more fetch, then a nap at home.";
    tire(first);
    Drive(Tiring);
    tire(second);
    EXPECT_EQ(State("toast"), Json()) << "the same words again about the same name";
    PassTheNapWordsQuiet();
    tire(first);
    Drive(Tiring);
    Drive("expect errors == 0");
}

// Words that wait under a window speak the language of the moment they show: a player who switches languages in the
// options meanwhile reads them in the new one.
TEST_F(CreatureLifeTest, NapWordsKeptBackUnderTheOptionsSpeakTheLanguageChosenThere) {
    LocalizationManager& languages = Global::LocalizationMgr();
    languages.SetCurrentLanuage(SystemLanguage::German);
    TiredUnderTheOptions();
    ASSERT_EQ(State("toast"), Json()) << "the words came over the options";
    languages.SetCurrentLanuage(SystemLanguage::English);
    PopupManager::Instance().Hide(E_Resource::PopupOption);
    Drive("wait 0.3\nexpect-text screenToastMessage Baby Emberkit is tiring: one more fetch, then a nap at home.");
    Drive("expect errors == 0");
}

// Words kept back under a talk say what was so when they were meant: one more fetch left is no longer so once that
// fetch is done.
TEST_F(CreatureLifeTest, ACreatureThatTiresOutUnderATalkSaysOnlyThatItIsWornOutOnceTheTalkEnds) {
    const Handle<RoruzeBase> creature = Give();
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}\nwait 4", cell.PosX(), cell.PosY(), LifeSapling));
    Quillmara::UI::Dialogue::DialogueManager::Instance().ShowDialogue(Quillmara::UI::Dialogue::DialogueType::Merge, {},
                                                                      /*isHarvestable=*/true, /*isDim=*/true);
    Drive("until popup == Popup_Dialogue within 3");
    creature->SetStamina(2);
    for (const int left : {1, 0}) {
        creature->OnOrderHarvest(*cell.Campobject());
        EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
        ASSERT_EQ(creature->GetCurrentStemina(), left);
        if (left > 0) EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    }
    EXPECT_EQ(State("toast"), Json()) << "the words came over the talk";
    for (int page = 0; page < 10 && PopupManager::Instance().IsShow(E_Resource::Popup_Dialogue); ++page) {
        Drive(WidgetSearch::FindVisible("check") ? "click check\nwait 0.1" : "click next\nwait 0.1");
    }
    ASSERT_FALSE(PopupManager::Instance().IsShow(E_Resource::Popup_Dialogue));
    ASSERT_NE(creature->CurrentStateID(), STATE::SLEEP_ING) << "asleep before the words could be said";
    Drive("wait 0.1\nexpect-text screenToastMessage Baby Emberkit is worn out: off home for a nap.");
    Drive("expect errors == 0");
}

// The night visitor spends stamina on its fetches too, but it goes home when its visit is over, not when its stamina
// runs out: words of a nap after its last fetch would be false.
TEST_F(CreatureLifeTest, TheNightVisitorSaysNothingOfANapAsItsStaminaRunsOut) {
    const Handle<RoruzeBase> visitor = Creatures().MakeCreatureByID(CreatureSpec::ID_CREATURE_FRIEND_NIGHT);
    visitor->ActivateFSM(STATE::INIT_HATCH);
    EXPECT_TRUE(PlayUntilState(visitor, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    Drive("wait 4");
    visitor->SetStamina(1);
    visitor->OnOrderHarvest(*cell.Campobject());
    EXPECT_TRUE(PlayUntilState(visitor, STATE::HARVEST_MOVE_DROP));
    EXPECT_EQ(visitor->GetCurrentStemina(), 0);
    EXPECT_EQ(State("toast"), Json()) << "the visitor spoke of a nap that its stamina does not bring";
    Drive("expect errors == 0");
}

// Sent to a tree, a creature goes four times its walking pace. It must be seen to run there, hopping, or it seems to
// glide or jump across the island; a walk about and the work itself keep the calm bob.
TEST_F(CreatureLifeTest, ACreatureSentToATreeRunsThereAndWalksWhenItRoams) {
    const Handle<RoruzeBase> creature = Give();
    EXPECT_TRUE(PlayUntilState(creature, STATE::ROAMING));
    Drive("wait 0.2");
    EXPECT_FALSE(creature->IsHurrying());
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));

    // From afar, so that the run lasts.
    creature->SetPosition(Vec3(0));
    creature->OnOrderHarvest(*cell.Campobject());
    Drive("wait 0.1");
    ASSERT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    EXPECT_TRUE(creature->IsHurrying());
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
    Drive("wait 0.1");
    EXPECT_FALSE(creature->IsHurrying());
}

// A creature that comes to a tree from in front of it works there, in front of the trunk: its gauge stands over the
// creature's head, beside the tree rather than across it, whichever side it came from. The gauge goes with the work,
// and the bubbles and creatures that keep from under the board's widgets need not keep from under it.
TEST_F(CreatureLifeTest, AHarvestGaugeInFrontOfATreeStandsBesideItsPictureOverTheCreature) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}\nlook-at-cell {} {} 500", cell.PosX(), cell.PosY(), LifeSapling, cell.PosX(),
                      cell.PosY()));
    const Handle<CampObjectBase> tree = cell.Campobject();
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "from the left" : "from the right");
        creature->SetPosition(tree->Object().Position() + Vec3(side * 200, -150, 0));
        creature->OnOrderHarvest(*tree);
        ASSERT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
        ASSERT_LT(creature->GetPosition().y, tree->Object().Position().y) << "it works in front of the tree";
        Drive("wait 0.3");
        const Rect gauge = Widget::Of(creature->Skin()->GaugeController().Object().Child(0)).WorldRect();
        const Rect picture = *tree->NewSkin()->GetSpriteRenderer()->Bounds();
        const Vec2 across = gauge.Intersection(picture).Size();
        EXPECT_FALSE(across.x > 1 && across.y > 1) << "the gauge lies across the tree";
        const float at = creature->GetPosition().x;
        EXPECT_LE(std::abs(gauge.Centre().x - at), gauge.Size().x / 2 + 1)
            << "the gauge left the creature: " << gauge.min.x << " to " << gauge.max.x << ", creature at " << at;
        EXPECT_FALSE(std::ranges::any_of(ShownBoardWidgets::Current().Areas(), [&](const Rect& area) {
            return area.Overlaps(gauge);
        })) << "the board keeps bubbles and creatures from under a gauge that goes with its work";
    }
}

// The Spring Angel descends among the creatures, and one at work beside her keeps at it: its gauge stands aside while
// it would come over her, whom the player is to see whole, and shows again once she is gone.
TEST_F(CreatureLifeTest, AHarvestGaugeStandsAsideWhileItWouldComeOverTheAngel) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}\nlook-at-cell {} {} 500", cell.PosX(), cell.PosY(), LifeSapling, cell.PosX(),
                      cell.PosY()));
    creature->OnOrderHarvest(*cell.Campobject());
    ASSERT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
    const SceneObject& bar = *creature->Skin()->GaugeController().Object().FindDescendant("back");
    Drive("wait 0.2");
    ASSERT_TRUE(bar.IsActive());

    CampEngine::ShowAngel(creature->GetPosition());
    Drive("wait 0.2");
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_ING);
    EXPECT_FALSE(bar.IsActive()) << "the gauge stands over the angel";
    CampEngine::MissionAngel()->Init();
    Drive("wait 0.2");
    EXPECT_TRUE(bar.IsActive());
}

// While a lesson or a clear holds the creatures' harvesting, a double tap on a tree still sends a creature, which can
// start only once harvesting is let go: the board says so over the tree. With harvesting on, no such word.
TEST_F(CreatureLifeTest, ADoubleTapOnATreeWhileHarvestingIsHeldSaysSo) {
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const int stamina = creature->GetCurrentStemina();
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const std::string doubleTap = fmt::format("tap-cell {0} {1}\nwait 0.1\ntap-cell {0} {1}", cell.PosX(), cell.PosY());

    Creatures().SetHarvest(false);
    Drive(doubleTap);
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    Drive("expect-text screenToastMessage The creatures are busy just now: they'll harvest again soon.");
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    EXPECT_EQ(creature->GetCurrentStemina(), stamina);
    Drive("wait 3");

    Creatures().SetHarvest(true);
    Drive(doubleTap);
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    EXPECT_THROW(Drive("expect-text screenToastMessage The creatures are busy just now: they'll harvest again soon."),
                 std::exception);
    Drive("expect errors == 0");
}

// Open land at the edge lies partly under the cloud of the locked land beside it. What a harvest puts down, beside its
// like or else on a free cell near the creature, goes where no cloud hides it while there is such a cell.
TEST_F(CreatureLifeTest, AHarvestsResultLandsWhereNoCloudHidesIt) {
    constexpr int Spark = 1200101;
    CampBase& camp = *CampEngine::GetCamp();
    const auto isFree = [](const CampCell* cell) { return cell && cell->IsEmptyAndActive(); };
    const auto isHidden = [&](const CampCell* cell) { return !camp.AreaCloudsOver(*cell).empty(); };
    const auto sides = [&](const CampCell& cell) {
        std::vector<CampCell*> found;
        for (const Vec2Int side : {Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
            if (CampCell* near = camp.GetCell(cell.Pos() + side); isFree(near)) found.push_back(near);
        }
        return found;
    };
    const Handle<CampObjectBase> result = CampEngine::Mod_ObjectFct().Make(Spark);
    ASSERT_TRUE(result);

    // Beside its like: a spark whose free sides lie some under a cloud and some not.
    const auto like = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        const std::vector<CampCell*> free = sides(*cell);
        return isFree(cell) && std::ranges::any_of(free, isHidden) && !std::ranges::all_of(free, isHidden);
    });
    ASSERT_NE(like, camp.Cells().end()) << "no free land beside a cloud's edge";
    const CampCell& likeCell = **like;
    Drive(fmt::format("put {} {} {}\nlook-at-cell {} {} 500", likeCell.PosX(), likeCell.PosY(), Spark, likeCell.PosX(),
                      likeCell.PosY()));
    for (int draw = 0; draw < 20; ++draw) {
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_FALSE(isHidden(put)) << "put beside its like under a cloud at " << put->PosX() << ", " << put->PosY();
    }
    likeCell.Campobject()->Despawn();

    // With no like on the board, near the creature: from a free cell under a cloud whose nearest free cell is under
    // one too.
    const auto under = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        const CampCell* nearest = isFree(cell) ? camp.FindNearestCellToPutDown(cell, {1, 1}) : nullptr;
        return nearest && isHidden(cell) && isHidden(nearest);
    });
    ASSERT_NE(under, camp.Cells().end()) << "no free land deep under a cloud's edge";
    result->Object().SetPosition((*under)->DisplayPos());
    const CampCell* put = camp.FindHarvestObjectDropZone(*result);
    ASSERT_TRUE(put);
    EXPECT_FALSE(isHidden(put)) << "put near the creature under a cloud at " << put->PosX() << ", " << put->PosY();
    EXPECT_LE(std::abs(put->PosX() - (*under)->PosX()) + std::abs(put->PosY() - (*under)->PosY()), 4)
        << "the result goes to land near the creature";
    Drive("expect errors == 0");
}

// What a creature digs up joins the first of its likes in the board's order, wherever it was dug up, so that likes
// gather in one place to be merged; the creature carries it there, even to a like far off.
TEST_F(CreatureLifeTest, AHarvestsResultGoesBesideTheFirstOfItsLikesWhereverItWasDug) {
    constexpr int GrassBlades = 1110301;
    CampBase& camp = *CampEngine::GetCamp();
    const auto isFree = [](const CampCell* cell) { return cell && cell->IsEmptyAndActive(); };
    const std::array<Vec2Int, 4> sides{Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)};
    const auto roomy = [&](const CampCell* cell) {
        return isFree(cell) &&
               std::ranges::any_of(sides, [&](Vec2Int side) { return isFree(camp.GetCell(cell->Pos() + side)); });
    };
    std::vector<const CampCell*> cells;
    std::ranges::copy_if(camp.Cells(), std::back_inserter(cells), roomy);
    ASSERT_GE(cells.size(), 2u);
    const CampCell& first = *cells.front();
    const CampCell& last = **std::ranges::max_element(cells, {}, [&](const CampCell* cell) {
        return std::abs(cell->PosX() - first.PosX()) + std::abs(cell->PosY() - first.PosY());
    });
    const int apart = std::abs(last.PosX() - first.PosX()) + std::abs(last.PosY() - first.PosY());
    ASSERT_GE(apart, 4) << "no two free places far apart";
    Drive(fmt::format("put {} {} {}\nput {} {} {}", first.PosX(), first.PosY(), GrassBlades, last.PosX(), last.PosY(),
                      GrassBlades));

    for (const CampCell* near : {&first, &last}) {
        const Handle<CampObjectBase> result = CampEngine::Mod_ObjectFct().Make(GrassBlades);
        ASSERT_TRUE(result);
        result->Object().SetPosition(near->DisplayPos());
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_LE(std::abs(put->PosX() - first.PosX()) + std::abs(put->PosY() - first.PosY()), 1)
            << "dug up by " << near->PosX() << ", " << near->PosY() << " and put at " << put->PosX() << ", "
            << put->PosY();
        result->Despawn();
    }
    Drive("expect errors == 0");
}

// What hangs over the board hides a spark as a crown does: a bubble at rest, a widget such as a creature's nap clock,
// and the HUD over the part of the view it stands along. What a harvest puts beside its like goes to a side that none
// of them hides, and to a later like's side rather than to a first like's under the HUD.
TEST_F(CreatureLifeTest, AHarvestsResultLandsWhereNoBubbleWidgetOrHudHidesIt) {
    constexpr int Spark = 1200101;
    constexpr int Bubbled = 1110401;
    constexpr Vec2 SparkShows{0, 25};
    CampBase& camp = *CampEngine::GetCamp();
    const auto isFree = [](const CampCell* cell) { return cell && cell->IsEmptyAndActive(); };
    const auto middle = [](const CampCell& cell) { return Vec2(cell.DisplayPos()) + CampEngine::CellMiddle; };
    const std::array<Vec2Int, 4> sides{Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)};
    const auto freeSides = [&](const CampCell& cell) {
        std::vector<CampCell*> found;
        for (const Vec2Int side : sides) {
            if (CampCell* near = camp.GetCell(cell.Pos() + side); isFree(near)) found.push_back(near);
        }
        return found;
    };
    const auto isOpen = [&](const CampCell* cell) {
        return cell && cell->IsActiveGrid() && !cell->IsClouded() && !cell->IsRequiredHeal() &&
               camp.AreaCloudsOver(*cell).empty();
    };
    const auto roomy = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        return isOpen(cell) &&
               std::ranges::all_of(sides, [&](Vec2Int side) { return isOpen(camp.GetCell(cell->Pos() + side)); });
    });
    ASSERT_NE(roomy, camp.Cells().end()) << "no open land with four open sides";
    const CampCell& like = **roomy;
    Drive(fmt::format("clear-cell {} {}", like.PosX(), like.PosY()));
    for (const Vec2Int side : sides) Drive(fmt::format("clear-cell {} {}", like.PosX() + side.x, like.PosY() + side.y));
    Drive(fmt::format("put {} {} {}\nlook-at-cell {} {} 500\nbubble {} 1\nwait 3", like.PosX(), like.PosY(), Spark,
                      like.PosX(), like.PosY(), Bubbled));
    const std::vector<CampCell*> open = freeSides(like);
    ASSERT_EQ(open.size(), 4u);

    // A bubble comes to rest over one side, a widget stands over another.
    const CampCell& underBubble = *open[0];
    const CampCell& underWidget = *open[1];
    const auto bubble = std::ranges::find_if(CampEngine::Mod_FloatingObjectMgr().FloatingObjs(),
                                             [](const Handle<FloatingObj>& obj) { return obj && obj->IsBubble(); });
    ASSERT_NE(bubble, CampEngine::Mod_FloatingObjectMgr().FloatingObjs().end());
    ASSERT_FALSE((*bubble)->IsFlying());
    const Vec2 glass = (*bubble)->Extent().Centre();
    const Vec2 at = middle(underBubble) + SparkShows - glass;
    (*bubble)->Object().SetPosition(Vec3(at, (*bubble)->Position().z));
    ShownBoardWidgets::Current().SetAreas({Rect::Around(middle(underWidget) + SparkShows, Vec2(80, 60))});

    const Handle<CampObjectBase> result = CampEngine::Mod_ObjectFct().Make(Spark);
    ASSERT_TRUE(result);
    for (int draw = 0; draw < 20; ++draw) {
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_NE(put, &underBubble) << "put under a bubble at rest";
        EXPECT_NE(put, &underWidget) << "put under a widget on the board";
    }

    // The first like, in the board's order, has its free sides in view under the HUD; a later one has a side in the
    // open.
    like.Campobject()->Despawn();
    (*bubble)->Object().SetPosition(Vec3(middle(like) + Vec2(5000, 5000), (*bubble)->Position().z));
    ShownBoardWidgets::Current().SetAreas({});
    Drive(fmt::format("look-at-cell {} {} 250", like.PosX(), like.PosY()));
    const auto hidden = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        const std::vector<CampCell*> free = freeSides(*cell);
        return isFree(cell) &&
               std::ranges::any_of(free, [](const CampCell* side) { return CampBase::IsUnderTheHud(*side); });
    });
    ASSERT_NE(hidden, camp.Cells().end()) << "no free land under the HUD in view";
    for (const CampCell* side : freeSides(**hidden)) {
        if (!CampBase::IsUnderTheHud(*side)) Drive(fmt::format("put {} {} {}", side->PosX(), side->PosY(), Bubbled));
    }
    const auto seen = std::find_if(std::next(hidden), camp.Cells().end(), [&](const CampCell* cell) {
        const std::vector<CampCell*> free = freeSides(*cell);
        return isFree(cell) &&
               std::abs(cell->PosX() - (*hidden)->PosX()) + std::abs(cell->PosY() - (*hidden)->PosY()) > 2 &&
               std::ranges::any_of(free, [](const CampCell* side) { return CampEngine::ShowsInTheOpen(*side); });
    });
    ASSERT_NE(seen, camp.Cells().end()) << "no later free land in the open";
    Drive(fmt::format("put {} {} {}\nput {} {} {}", (*hidden)->PosX(), (*hidden)->PosY(), Spark, (*seen)->PosX(),
                      (*seen)->PosY(), Spark));
    for (int draw = 0; draw < 20; ++draw) {
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_FALSE(CampBase::IsUnderTheHud(*put)) << "put under the HUD at " << put->PosX() << ", " << put->PosY();
    }
    Drive("expect errors == 0");
}

// A harvest's result that lands beside its like goes where it shows: not on a side that a tree's crown in front of it
// is drawn over, nor on one where a creature's body stands, while the like has a side that shows.
TEST_F(CreatureLifeTest, AHarvestsResultLandsWhereNoCrownOrCreatureHidesIt) {
    constexpr int Spark = 1200101;
    constexpr Vec2 SparkShows{0, 25};
    CampBase& camp = *CampEngine::GetCamp();
    const auto isFree = [](const CampCell* cell) { return cell && cell->IsEmptyAndActive(); };
    const auto middle = [](const CampCell& cell) { return Vec2(cell.DisplayPos()) + CampEngine::CellMiddle; };
    const std::array<Vec2Int, 4> sides{Vec2Int(-1, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(0, -1)};
    const auto freeSides = [&](const CampCell& cell) {
        int count = 0;
        for (const Vec2Int side : sides) count += isFree(camp.GetCell(cell.Pos() + side));
        return count;
    };
    // A patch of open land, cleared: the tree goes in front of a cell, the like beside the cell behind it.
    const auto isOpen = [&](Vec2Int at) {
        const CampCell* cell = camp.GetCell(at);
        return cell && cell->IsActiveGrid() && !cell->IsClouded() && !cell->IsRequiredHeal() &&
               camp.AreaCloudsOver(*cell).empty();
    };
    constexpr std::array<Vec2Int, 6> patch{Vec2Int(0, -1), Vec2Int(0, 0), Vec2Int(1, 0),
                                           Vec2Int(2, 0),  Vec2Int(1, 1), Vec2Int(1, -1)};
    const auto behind = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        return std::ranges::all_of(patch, [&](Vec2Int at) { return isOpen(cell->Pos() + at); });
    });
    ASSERT_NE(behind, camp.Cells().end()) << "no open land for a tree and a like";
    const CampCell& hidden = **behind;
    for (const Vec2Int at : patch) Drive(fmt::format("clear-cell {} {}", hidden.PosX() + at.x, hidden.PosY() + at.y));
    ASSERT_GE(freeSides(*camp.GetCell(hidden.Pos() + Vec2Int(1, 0))), 3);
    const CampCell& front = *camp.GetCell(hidden.Pos() - Vec2Int(0, 1));
    const CampCell& like = *camp.GetCell(hidden.Pos() + Vec2Int(1, 0));
    Drive(fmt::format("put {} {} {}\nput {} {} {}\nlook-at-cell {} {} 500", front.PosX(), front.PosY(),
                      FruitingLifeTree, like.PosX(), like.PosY(), Spark, like.PosX(), like.PosY()));
    // The art here is drawn smaller than the game's: drawn larger, as the game's is, its crown reaches over the cell
    // behind.
    front.Campobject()->NewSkin()->Object().SetLocalScale(Vec3(1.5f, 1.5f, 1));
    Drive("wait 0.1");
    const Handle<SpriteRenderer> crown = front.Campobject()->NewSkin()->GetSpriteRenderer();
    ASSERT_TRUE(ShowsAt(*crown, middle(hidden) + SparkShows)) << "the crown does not reach over the cell behind";

    const Handle<CampObjectBase> result = CampEngine::Mod_ObjectFct().Make(Spark);
    ASSERT_TRUE(result);
    for (int draw = 0; draw < 20; ++draw) {
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_NE(put, &hidden) << "put behind the tree's crown";
    }

    // A creature at rest on another side of the like hides that side as the crown does.
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const auto standsOn = std::ranges::find_if(sides, [&](Vec2Int side) {
        const CampCell* cell = camp.GetCell(like.Pos() + side);
        return cell != &hidden && isFree(cell);
    });
    ASSERT_NE(standsOn, sides.end());
    const CampCell& underCreature = *camp.GetCell(like.Pos() + *standsOn);
    const Vec2 feet = middle(underCreature);
    creature->SetPosition(Vec3(feet, feet.y));
    ASSERT_TRUE(creature->BodyArea().Contains(middle(underCreature) + SparkShows));
    for (int draw = 0; draw < 20; ++draw) {
        const CampCell* put = camp.FindHarvestObjectDropZone(*result);
        ASSERT_TRUE(put);
        EXPECT_NE(put, &underCreature) << "put behind the creature";
        EXPECT_NE(put, &hidden) << "put behind the tree's crown";
    }
    Drive("expect errors == 0");
}

// The selection ring shows on the ground around a selected creature's feet, not a cell in front of it.
TEST_F(CreatureLifeTest, TheSelectionRingLiesAroundTheCreaturesFeet) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    creature->ShowHighlight();
    Drive("wait 0.1");
    const Handle<SceneObject> ring = CampEngine::Mod_CreatureFct().Object().FindDescendant("goHighlight");
    ASSERT_TRUE(ring && ring->IsActiveSelf());
    const Vec2 feet(creature->Object().Position());
    EXPECT_LT(glm::distance(Vec2(ring->Position()), feet), 10.0f)
        << "the ring at " << ring->Position().x << ", " << ring->Position().y << ", the feet at " << feet.x << ", "
        << feet.y;
    creature->HideHighlight();
    Drive("expect errors == 0");
}

// A bubble may rest over the cloud at the edge of the open land. What a tap lets out of it goes to the nearest free
// cell that no cloud hides, rather than half under the cloud beside it.
TEST_F(CreatureLifeTest, WhatABubbleOverTheCloudsEdgeLetsOutLandsWhereNoCloudHidesIt) {
    CampBase& camp = *CampEngine::GetCamp();
    const auto isHidden = [&](const CampCell* cell) { return !camp.AreaCloudsOver(*cell).empty(); };
    const auto under = std::ranges::find_if(camp.Cells(), [&](const CampCell* cell) {
        const CampCell* nearest =
            cell->IsEmptyAndActive() ? camp.FindNearlistEmptyCellWithSize(cell, {1, 1}, false) : nullptr;
        return nearest && isHidden(cell) && isHidden(nearest);
    });
    ASSERT_NE(under, camp.Cells().end()) << "no free land deep under a cloud's edge";
    const CampCell& cell = **under;
    const CellList freeBefore = camp.FindAllEmptyCells();
    Drive(fmt::format("look-at-cell {} {} 500\nbubble-cell {} {} {}\nwait 1.5\ntap-floating\nwait 1", cell.PosX(),
                      cell.PosY(), Twigs, cell.PosX(), cell.PosY()));
    const auto landed = std::ranges::find_if(
        freeBefore, [](const CampCell* free) { return free->Campobject() && free->Campobject()->ObjectID() == Twigs; });
    ASSERT_NE(landed, freeBefore.end()) << "nothing came out of the bubble";
    EXPECT_FALSE(isHidden(*landed)) << "landed under a cloud at " << (*landed)->PosX() << ", " << (*landed)->PosY();
    EXPECT_LE(std::abs((*landed)->PosX() - cell.PosX()) + std::abs((*landed)->PosY() - cell.PosY()), 4)
        << "it lands near the bubble";
    Drive("expect errors == 0");
}

// With every creature already on its way to a harvest, a double tap on another tree finds none to send; the board
// says so in words as well as with its sign.
TEST_F(CreatureLifeTest, ADoubleTapOnATreeWithNoCreatureFreeSaysSo) {
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const auto doubleTap = [this] {
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
        Drive(fmt::format("tap-cell {0} {1}\nwait 0.1\ntap-cell {0} {1}", cell.PosX(), cell.PosY()));
    };
    constexpr std::string_view NoneFree =
        "expect-text screenToastMessage No creature can harvest just now: each one is busy or needs a rest.";

    doubleTap();
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    EXPECT_THROW(Drive(std::string(NoneFree)), std::exception);
    Drive("wait 0.5");
    doubleTap();
    EXPECT_EQ(creature->CurrentStateID(), STATE::HARVEST_MOVE_TARGET);
    Drive(std::string(NoneFree));
    Drive("expect errors == 0");
}

// A creature may set to work on a tree of its own accord just as the player double taps it: the harvest they asked
// for begins before their eyes, and no word says the tree is taken. One seen at work before the double tap is told.
TEST_F(CreatureLifeTest, ADoubleTapOnATreeThatACreatureTookAmidItsTapsSaysNothingAndOneTakenBeforeSaysSo) {
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = cell.Campobject();
    ASSERT_TRUE(tree);
    const std::string tap = fmt::format("tap-cell {} {}", cell.PosX(), cell.PosY());
    constexpr std::string_view Taken =
        "expect-text screenToastMessage It's already being harvested: there's no room for one more creature.";

    Drive(tap);
    tree->AssignHarvestCreature(creature);
    Drive("wait 0.1\n" + tap);
    EXPECT_THROW(Drive(std::string(Taken)), std::exception);

    Drive("wait 1.5\n" + tap + "\nwait 0.1\n" + tap);
    Drive(std::string(Taken));
    Drive("expect errors == 0");
}

// A harvest result is made as it is picked up and has no cell while it is carried, so a save then holds its record
// at the place a new record starts with. If the paused game is ended there, the next start has it once: on land, or
// in a bubble.
TEST_F(CreatureLifeTest, AResultCarriedWhenThePausedGameIsEndedComesBackOnceAfterTheStart) {
    constexpr int OrbChain = 12001;
    const auto savedOrbs = [] {
        int orbs = 0;
        const auto count = [&orbs](const std::shared_ptr<SCampObjectData>& record) {
            if (record && record->ObjectID / 100 == OrbChain) ++orbs;
        };
        for (const auto& record : Global::DataMgr().CampObjectData()->Datas) count(record);
        for (const auto& bubble : Global::DataMgr().FloatingData()->Datas) {
            if (!bubble) continue;
            for (const auto& record : bubble->ObjectDatas) count(record);
            for (const auto& record : bubble->OverlappingData) count(record);
        }
        return orbs;
    };
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const int orbs = savedOrbs();

    creature->OnOrderHarvest(*cell.Campobject());
    ASSERT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP)) << "carrying it";
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_ALL_FROM_PAUSE);
    // The system ends the paused game: what the quit would write is not kept.
    const Path folder = Game().LaunchOptions().desktop.dataDir;
    const TemporaryFolder paused;
    std::filesystem::copy(folder, paused.Root(), std::filesystem::copy_options::recursive);
    Game().Quit();
    std::filesystem::remove_all(folder);
    std::filesystem::copy(paused.Root(), folder, std::filesystem::copy_options::recursive);
    Game().Relaunch();
    Drive("lobby\nwait 1");

    EXPECT_EQ(savedOrbs(), orbs + 1);
    for (const Handle<CampObjectBase>& object : CampEngine::GetCamp()->GetAllCampObjects()) {
        if (!object || object->ObjectID() / 100 != OrbChain) continue;
        ASSERT_TRUE(object->IsAssignedToCell());
        EXPECT_FALSE(object->Campcell()->Isdisabled()) << object->Data()->ToString();
    }
}

TEST_F(CreatureLifeTest, WhatACreatureHasJustPutDownAnswersATapThoughTheCreatureStandsOnIt) {
    Drive("set-value consume_confirm 0");
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = cell.Campobject();
    std::set<const CampObjectBase*> before;
    for (const CampCell* each : CampEngine::GetCamp()->Cells()) before.insert(each->Campobject().Get());
    creature->OnOrderHarvest(*tree);
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const auto dropped = std::ranges::find_if(CampEngine::GetCamp()->Cells(), [&](const CampCell* each) {
        return each->Campobject() && !before.contains(each->Campobject().Get());
    });
    ASSERT_NE(dropped, CampEngine::GetCamp()->Cells().end());
    const Handle<CampObjectBase> orb = (*dropped)->Campobject();
    ASSERT_EQ(CampEngine::WorldPositionToCellPosition(creature->GetPosition()), (*dropped)->Pos()) << "on the orb";

    // As its rest begins, it steps aside from what it put down, and rests on.
    Drive("wait 1");
    EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE);
    const Rect body = BodyAt(creature->GetPosition());
    for (const Handle<SpriteRenderer>& renderer : orb->NewSkin()->TryGetAllSpriteRenderers()) {
        const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
        EXPECT_FALSE(drawn && drawn->Overlaps(body)) << creature->ToString();
    }

    // Stood on the orb's cell, the first tap is the orb's. With no grey land in the open it stays, and says so.
    creature->SetPosition((*dropped)->DisplayPos());
    Drive(fmt::format("tap-cell {} {}\nwait 0.2", (*dropped)->PosX(), (*dropped)->PosY()));
    EXPECT_FALSE(Creatures().CurrentCreature());
    EXPECT_EQ(CampEngine::SelectedObject(), orb);

    // On empty land the creature takes the touch, as before.
    Drive(fmt::format("tap-cell {} {}\nwait 0.2", (*dropped)->PosX(), (*dropped)->PosY()));
    const CampCell& open = EmptyCell();
    creature->SetPosition(open.DisplayPos());
    Drive(fmt::format("tap-cell {} {}\nwait 0.2", open.PosX(), open.PosY()));
    EXPECT_TRUE(Creatures().CurrentCreature());
    Drive("expect errors == 0");
}

// On its way to a drop cell the creature holds the spark over its head, where it looks like a spark on the land
// behind. A finger on it means the spark, not the creature nor nothing: it is put down under the finger, where it
// shows, and the tap goes on to it.
TEST_F(CreatureLifeTest, ASparkCarriedToItsDropCellAnswersATapWhereItShowsAndStaysThere) {
    Drive("set-value consume_confirm 0");
    const Handle<RoruzeBase> creature = Give();
    const Handle<CampObjectBase> spark = SparkCarriedBy(creature);
    ASSERT_TRUE(spark);
    const auto drawnMiddle = [&] {
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (const Handle<SpriteRenderer>& renderer : spark->NewSkin()->TryGetAllSpriteRenderers()) {
            if (const std::optional<Rect> bounds = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt) {
                drawn = drawn.Including(bounds->min).Including(bounds->max);
            }
        }
        return drawn.Centre();
    };
    const Vec2 shown = drawnMiddle();
    const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(shown);
    // The driver counts window pixels from the top.
    Drive(fmt::format("tap {} {}\nwait 0.5", finger.x, World::Current().ScreenSize().y - finger.y));

    EXPECT_FALSE(creature->CarriedResult());
    EXPECT_FALSE(Creatures().CurrentCreature()) << "the creature was not what the finger meant";
    ASSERT_TRUE(spark && spark->IsAssignedToCell());
    EXPECT_EQ(CampEngine::SelectedObject(), spark);
    // It lies on the cell under the finger, as good as where it showed.
    EXPECT_EQ(spark->Campcell()->Pos(), CampEngine::WorldPositionToCellPosition(Vec3(shown, 0)));
    EXPECT_NE(creature->CurrentStateID(), STATE::HARVEST_WAIT_DROP);
    Drive("expect errors == 0");
}

// Carried past a tree, the spark shows over the trunk. A finger on it there still means the spark, not the tree
// drawn behind it: the spark goes to the free cell nearest to where it showed, and the tap goes on to it.
TEST_F(CreatureLifeTest, ASparkCarriedOverATreeAnswersATapWhereItShows) {
    Drive("set-value consume_confirm 0");
    const Handle<RoruzeBase> creature = Give();
    const Handle<CampObjectBase> spark = SparkCarriedBy(creature);
    ASSERT_TRUE(spark);
    const Handle<SpriteRenderer> picture = spark->NewSkin()->GetSpriteRenderer();
    ASSERT_TRUE(picture && picture->Bounds());
    const Vec2 shown = picture->Bounds()->Centre();
    // A second tree on the cell behind the creature, where the spark it holds up shows.
    CampCell* behind = CampEngine::GetCamp()->GetCell(CampEngine::WorldPositionToCellPosition(Vec3(shown, 0)));
    ASSERT_TRUE(behind && behind->IsEmptyAndActive());
    Drive(fmt::format("put {} {} {}", behind->PosX(), behind->PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = behind->Campobject();
    ASSERT_TRUE(tree);
    const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(picture->Bounds()->Centre());
    Drive(fmt::format("tap {} {}\nwait 0.5", finger.x, World::Current().ScreenSize().y - finger.y));

    EXPECT_NE(CampEngine::SelectedObject(), tree) << "the tree behind was not what the finger meant";
    EXPECT_FALSE(creature->CarriedResult());
    ASSERT_TRUE(spark && spark->IsAssignedToCell());
    EXPECT_EQ(CampEngine::SelectedObject(), spark);
    Drive("expect errors == 0");
}

// A creature puts down at its feet the spark it held up in front of a tree: a finger that lands a moment later where
// the spark showed was aimed at the spark, though the tree shows there now.
TEST_F(CreatureLifeTest, ASparkJustPutDownFromOverATreeAnswersAFingerWhereItShowed) {
    Drive("set-value consume_confirm 0");
    const Handle<RoruzeBase> creature = Give();
    const Handle<CampObjectBase> spark = SparkCarriedBy(creature);
    ASSERT_TRUE(spark);
    const Handle<SpriteRenderer> picture = spark->NewSkin()->GetSpriteRenderer();
    ASSERT_TRUE(picture && picture->Bounds());
    const Rect shown = *picture->Bounds();
    // A tree on the cell behind the creature, where the spark it holds up shows, drawn over the tree's trunk.
    CampCell* behind = CampEngine::GetCamp()->GetCell(CampEngine::WorldPositionToCellPosition(Vec3(shown.Centre(), 0)));
    ASSERT_TRUE(behind && behind->IsEmptyAndActive());
    Drive(fmt::format("put {} {} {}", behind->PosX(), behind->PosY(), FruitingLifeTree));
    const Handle<CampObjectBase> tree = behind->Campobject();
    ASSERT_TRUE(tree);
    // The art here is drawn smaller than the game's: drawn larger, as the game's is, the tree reaches in under it.
    tree->NewSkin()->Object().SetLocalScale(Vec3(1.5f, 1.5f, 1));
    Drive("wait 0.02");
    std::optional<Vec2> onBoth;
    for (float y = shown.min.y; y <= shown.max.y && !onBoth; y += 2) {
        for (float x = shown.min.x; x <= shown.max.x && !onBoth; x += 2) {
            if (ShowsAt(*picture, Vec2(x, y)) && ShowsAt(*tree->NewSkin()->GetSpriteRenderer(), Vec2(x, y))) {
                onBoth = Vec2(x, y);
            }
        }
    }
    ASSERT_TRUE(onBoth) << "the spark does not show over the tree";
    const Vec2 finger = CampEngine::WorldCamera().WorldToScreen(*onBoth);
    ASSERT_TRUE(creature->PutDownCarriedResultNear(creature->GetPosition()));
    Drive(fmt::format("wait 0.05\ntap {} {}\nwait 0.3", finger.x, World::Current().ScreenSize().y - finger.y));

    EXPECT_NE(CampEngine::SelectedObject(), tree) << "the tree was not what the finger meant";
    EXPECT_EQ(CampEngine::SelectedObject(), spark);
    Drive("expect errors == 0");
}

// Held over the creature's head, a spark with its ground shadow looks as if it lay on the land or cloud behind. It
// shows without the shadow while carried, and with it again however it leaves the creature's hands.
TEST_F(CreatureLifeTest, ACarriedSparkShowsWithoutItsGroundShadowOnlyWhileCarried) {
    Drive("set-value consume_confirm 0");
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const auto pictureOf = [](const CampObjectBase& thing) { return thing.NewSkin()->GetSprite().Name(); };
    const auto showsHeldLook = [](const SceneObject& root) {
        return std::ranges::any_of(root.GetComponentsInChildren<SpriteRenderer>(Search::All), [](const auto& drawn) {
            return drawn->GetSprite().Name().ends_with(SpriteIndexEntry::HeldSuffix);
        });
    };
    const auto carry = [&] {
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
        const Handle<CampObjectBase> tree = cell.Campobject();
        // Far from the tree, so that the walk to the drop cell is long enough to look at.
        creature->SetPosition(Vec3(0));
        creature->OnOrderHarvest(*tree);
        EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
        const Handle<CampObjectBase> spark = creature->CarriedResult();
        EXPECT_TRUE(spark);
        if (spark) EXPECT_EQ(pictureOf(*spark), "Orb_1-held");
        return std::pair(spark, tree);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"put down at the drop cell", [&] { EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE)); }},
        {"put down under a finger", [&] { EXPECT_TRUE(creature->PutDownCarriedResultNear(creature->GetPosition())); }},
        {"put down as the creature is called away", [&] { creature->OnSelect(); }},
    };
    for (const auto& [way, leave] : ways) {
        const auto [spark, tree] = carry();
        ASSERT_TRUE(spark) << way;
        leave();
        ASSERT_TRUE(spark->IsAssignedToCell()) << way;
        EXPECT_EQ(pictureOf(*spark), "Orb_1") << way;
        spark->Despawn();
        tree->Despawn();
        creature->OnDeSelect();
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE)) << way;
    }

    // Gone while carried, its pooled skin shows its own picture in its next life.
    {
        const auto [spark, tree] = carry();
        ASSERT_TRUE(spark);
        const ObjectSkin* held = spark->NewSkin().Get();
        const int id = spark->ObjectID();
        spark->Despawn();
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), id));
        ASSERT_EQ(cell.Campobject()->NewSkin().Get(), held) << "the pool gives the same skin again";
        EXPECT_EQ(pictureOf(*cell.Campobject()), "Orb_1");
        cell.Campobject()->Despawn();
        tree->Despawn();
        EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    }

    // With no free cell to put it on, it floats away in a bubble, which shows it as it lies on the land.
    const auto [spark, tree] = carry();
    ASSERT_TRUE(spark);
    for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (cell->IsEmptyAndActive()) Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), Twigs));
    }
    const size_t bubbles = CampEngine::Mod_FloatingObjectMgr().GetBubbles().size();
    creature->OnSelect();
    Drive("wait 0.5");
    EXPECT_FALSE(creature->CarriedResult());
    const auto all = CampEngine::Mod_FloatingObjectMgr().GetBubbles();
    ASSERT_EQ(all.size(), bubbles + 1) << "wrapped in a bubble";
    for (const auto& bubble : all) EXPECT_FALSE(showsHeldLook(bubble->Object()));
    Drive("expect errors == 0");
}

// The Life Spark a creature carries sits on the top of its head, where the player sees that it is carried. Held higher,
// with the gap between them, it looked like a spark lying on the land, a tree's crown or the sky behind the creature.
TEST_F(CreatureLifeTest, ACarriedSparkSitsJustOverTheCreaturesHead) {
    const Handle<RoruzeBase> creature = Give();
    creature->SetPosition(Vec3(0));
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& cell = EmptyCell();
    Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
    creature->OnOrderHarvest(*cell.Campobject());
    ASSERT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
    const Handle<CampObjectBase> spark = creature->CarriedResult();
    ASSERT_TRUE(spark && !spark->IsAssignedToCell());
    const auto drawn = [](const std::vector<Handle<SpriteRenderer>>& pictures) {
        Rect all{Vec2(1e9f), Vec2(-1e9f)};
        for (const Handle<SpriteRenderer>& picture : pictures) {
            if (const std::optional<Rect> bounds = picture->IsEnabled() ? picture->Bounds() : std::nullopt) {
                all = all.Including(bounds->min).Including(bounds->max);
            }
        }
        return all;
    };
    for (const bool isLookingRight : {true, false}) {
        SCOPED_TRACE(isLookingRight ? "looking right" : "looking left");
        creature->SetLookDir(isLookingRight);
        const Rect body = drawn(creature->Skin()->TryGetAllSpriteRenderers());
        const Rect held = drawn(spark->NewSkin()->TryGetAllSpriteRenderers());
        EXPECT_NEAR(held.Centre().x, body.Centre().x, body.Size().x / 4) << "over the head, not beside it";
        EXPECT_GE(held.min.y, body.max.y - body.Size().y / 4) << "on the head, not in front of the face";
        EXPECT_LE(held.min.y, body.max.y + 15) << "on the head, not floating far above it";
    }
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, OnAFullBoardTheCarriedResultWaitsForRoomAwayFromTheInventoryIslandAndDropsOnceACellFrees) {
    const Handle<RoruzeBase> creature = Give();
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    const CampCell& treeCell = EmptyCell();
    Drive(fmt::format("put {} {} {}", treeCell.PosX(), treeCell.PosY(), LifeSapling));
    const Handle<CampObjectBase> tree = treeCell.Campobject();
    // Free land that a creature may not use: a cell of the inventory island.
    const CellList& cells = CampEngine::GetCamp()->Cells();
    const auto near = std::ranges::find_if(cells, [&](const CampCell* cell) {
        const int distance = std::abs(cell->PosX() - treeCell.PosX()) + std::abs(cell->PosY() - treeCell.PosY());
        return cell->IsEmptyAndActive() && distance == 3;
    });
    ASSERT_NE(near, cells.end());
    CampCell& island = **near;
    island.Celldata()->SetAreaid(InventoryIslandArea);
    const auto fill = [this](const CampCell* spare) {
        for (CampCell* cell : CampEngine::GetCamp()->Cells()) {
            if (cell != spare && cell->IsEmptyAndActive()) {
                Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), Twigs));
            }
        }
    };
    // One cell is left for the result, far from the tree, and taken while the creature carries the result there.
    const auto last = std::ranges::find_if(cells.rbegin(), cells.rend(),
                                           [](const CampCell* cell) { return cell->IsEmptyAndActive(); });
    ASSERT_NE(last, cells.rend());
    CampCell& spare = **last;
    fill(&spare);

    const Installed<LogSink, CapturedLog> log;
    creature->OnOrderHarvest(*tree);
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_MOVE_DROP));
    fill(nullptr);
    EXPECT_TRUE(PlayUntilState(creature, STATE::HARVEST_WAIT_DROP));
    // It keeps the result while there is no room, and never sets off for the island cell, where it could not put
    // the result down.
    int walks = 0;
    for (int step = 0; step < 80; ++step) {
        Drive("wait 0.25");
        if (creature->CurrentStateID() != STATE::HARVEST_WAIT_DROP) ++walks;
    }
    EXPECT_EQ(walks, 0);
    EXPECT_EQ(log.Count("the land is not active"), 0);
    EXPECT_EQ(log.Count("cannot put object"), 1) << "the one refusal, where the cell was taken";
    EXPECT_TRUE(log.Contains("the cell is taken"));

    const int objects = State("objects").AsInt();
    spare.Campobject()->Sell();
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    EXPECT_TRUE(spare.Campobject()) << "the result, put down where the timber was sold";
    EXPECT_EQ(State("objects").AsInt(), objects);
    Drive("expect errors == 0");
}

TEST_F(CreatureLifeTest, ATrashedOrSelectedTargetEndsTheHarvestAndIsLetGo) {
    const Handle<RoruzeBase> creature = Give();
    EXPECT_TRUE(PlayUntilState(creature, STATE::IDLE));
    for (const bool trash : {false, true}) {
        const CampCell& cell = EmptyCell();
        Drive(fmt::format("put {} {} {}", cell.PosX(), cell.PosY(), LifeSapling));
        const Handle<CampObjectBase> tree = cell.Campobject();
        creature->OnOrderHarvest(*tree);
        ASSERT_TRUE(PlayUntilState(creature, STATE::HARVEST_ING));
        if (trash) {
            // As the bin does: it tells, then shrinks the object away.
            tree->OnObjectEvt(EVT_OBJECT::DISCARD);
            tree->Trash();
        } else {
            creature->OnSelect();
            EXPECT_EQ(creature->CurrentStateID(), STATE::SELECTED);
            EXPECT_EQ(tree->GetHarvestBehaviour()->GetHarvestAmount(), 0);
            creature->OnDeSelect();
        }
        EXPECT_EQ(creature->CurrentStateID(), STATE::IDLE) << trash;
        Drive("wait 2");
    }
    Drive("expect errors == 0");
}

// A creature that lies down as the game goes into the background, and whose nap has ended when it comes back, wakes
// in the first frame back, before it has played lying down: it wakes shown, not hidden as it would be in its house.
TEST_F(CreatureLifeTest, ACreatureWokenTheFrameAfterItLayDownIsShown) {
    PutHouse();
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    creature->SetStamina(0);
    Drive(fmt::format("until sleepers == 1 within 30\nskip {}\nwait 1", EmberkitSleepSeconds + 5));
    ASSERT_EQ(creature->CurrentStateID(), STATE::IDLE);
    EXPECT_TRUE(IsShown(*creature)) << creature->ToString();
}

TEST_F(CreatureLifeTest, SleepersQueueUpAndATimeInTheBackgroundWakesThemOneAFrame) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> first = PutToSleep(Give());
    const Handle<RoruzeBase> second = PutToSleep(Give());
    ASSERT_EQ(house->InSleepingCount(), 2);
    // The newcomer's full sleep is the longer one: it waits behind the current sleeper.
    EXPECT_EQ(house->SleepingInfos().back().creatureUID, first->UID());
    EXPECT_GT(std::stoll(*second->GetCreatureData()->AwakeTimeInTicks),
              std::stoll(*first->GetCreatureData()->AwakeTimeInTicks));

    Drive(fmt::format("skip {}", 2 * EmberkitSleepSeconds + 5));
    Drive("wait 0.1");
    EXPECT_TRUE(first->IsAwakeState());
    EXPECT_TRUE(second->IsAwakeState());
    EXPECT_EQ(house->InSleepingCount(), 0);
}

TEST_F(CreatureLifeTest, AMissionClearWakesAtLeastOneSleeperTheLongestFirstWhileTheRestSleepOn) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> current = PutToSleep(Give());
    const Handle<RoruzeBase> longest = PutToSleep(Give());
    ASSERT_EQ(house->SleepingInfos().front().creatureUID, longest->UID());

    EXPECT_EQ(house->AwakeAllCreaturesByMissonClear(0, false), 1);
    EXPECT_EQ(longest->CurrentStateID(), STATE::IDLE);
    EXPECT_EQ(longest->GetCurrentStemina(), longest->MaxStemina());
    EXPECT_EQ(longest->GetCreatureData()->HouseUID, 0);
    EXPECT_EQ(current->CurrentStateID(), STATE::SLEEP_ING);
    ASSERT_EQ(house->InSleepingCount(), 1);

    // The one left goes on sleeping to the end of its own time. It wakes on its house, and steps off it rather than
    // stand over the house's picture.
    house->AddDebugDeltaTime(EmberkitSleepSeconds);
    Drive("wait 0.1");
    EXPECT_EQ(current->CurrentStateID(), STATE::IDLE);
    EXPECT_EQ(house->InSleepingCount(), 0);
    const auto isOnTheHouse = [&] {
        return std::ranges::any_of(house->NewSkin()->TryGetAllSpriteRenderers(), [&](const auto& renderer) {
            const std::optional<Rect> drawn = renderer->IsEnabled() ? renderer->Bounds() : std::nullopt;
            return drawn && drawn->Overlaps(current->BodyArea());
        });
    };
    ASSERT_TRUE(isOnTheHouse());
    Drive("wait 1.5");
    EXPECT_EQ(current->CurrentStateID(), STATE::IDLE);
    EXPECT_FALSE(isOnTheHouse()) << current->ToString();
}

TEST_F(CreatureLifeTest, ARestedSleeperStaysInAsAWaiterWhileTheBoardIsFullAndIsLetOutLater) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    std::vector<Handle<RoruzeBase>> others;
    others.reserve(8);
    for (int i = 0; i < 8; ++i) others.push_back(Give());
    ASSERT_TRUE(Creatures().IsReachMaximumActiveCreatureCount());

    house->AddDebugDeltaTime(EmberkitSleepSeconds);
    Drive("wait 0.1");
    EXPECT_EQ(sleeper->CurrentStateID(), STATE::WAIT_ING);
    EXPECT_EQ(sleeper->GetCurrentStemina(), sleeper->MaxStemina());
    EXPECT_FALSE(sleeper->GetCreatureData()->AwakeTimeInTicks.has_value());
    EXPECT_EQ(house->InWatingCount(), 1);

    house->GoOutHighestLvCreature();
    EXPECT_EQ(sleeper->CurrentStateID(), STATE::IDLE);
    EXPECT_TRUE(IsShown(*sleeper));
    EXPECT_EQ(house->InWatingCount(), 0);
}

// The set-up shortcuts: a creature needs no free cell but stands on land, and only a relic is worn.
TEST_F(CreatureLifeTest, TheDriverGivesACreatureOnAFullBoardOnLandAndWearsNothingButARelic) {
    const auto& cells = CampEngine::GetCamp()->Cells();
    for (const CampCell* cell : cells) {
        if (cell->IsEmptyAndActive()) Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), LifeSapling));
    }
    ASSERT_TRUE(std::ranges::none_of(cells, &CampCell::IsEmptyAndActive));
    const auto sky = std::ranges::find_if_not(cells, &CampCell::IsActiveGrid);
    ASSERT_NE(sky, cells.end());
    EXPECT_THROW(Drive(fmt::format("give-creature {} {} {}", Emberkit, (*sky)->PosX(), (*sky)->PosY())), DriveError);

    // With the view's middle over the sky, the nearest land takes it.
    Drive(fmt::format("look-at-cell {} {} 500", (*sky)->PosX(), (*sky)->PosY()));
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(creature);
    const auto standing = std::ranges::find_if(
        cells, [&](const CampCell* cell) { return Vec2(cell->DisplayPos()) == Vec2(creature->GetPosition()); });
    ASSERT_NE(standing, cells.end());
    EXPECT_TRUE((*standing)->IsActiveGrid()) << (*standing)->PosX() << " " << (*standing)->PosY();
    EXPECT_THROW(Drive(fmt::format("relic {}", Emberkit)), DriveError);
}

TEST_F(CreatureLifeTest, TheWaitingCheckSendsTheSurplusInAndLetsOneOutAtATimeUntilSevenAreActive) {
    const Handle<CreatureHouse> house = PutHouse();
    for (int i = 0; i < 10; ++i) Give();
    EXPECT_TRUE(PlayUntil([&] { return house->InWatingCount() == 3; }, 60)) << house->InWatingCount();
    EXPECT_EQ(Creatures().TryGetActivateCreatureList().size(), 7U);

    for (int i = 0; i < 2; ++i) Creatures().DeleteRoruze(*Creatures().TryGetActivateCreatureList().front());
    EXPECT_TRUE(PlayUntil([&] { return house->InWatingCount() == 2; }, 10));
    EXPECT_EQ(Creatures().TryGetActivateCreatureList().size(), 6U);
    EXPECT_TRUE(PlayUntil([&] { return house->InWatingCount() == 1; }, 10));
    Drive("wait 6");
    EXPECT_EQ(house->InWatingCount(), 1) << "nobody comes out once seven are active";
    EXPECT_EQ(Creatures().TryGetActivateCreatureList().size(), 7U);
}

TEST_F(CreatureLifeTest, ASoldHouseSendsOutItsSleepersWithTheirRestLeftAndItsWaiters) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    const Handle<RoruzeBase> waiter = SendToWait(Give());
    ASSERT_EQ(house->InWatingCount(), 1);

    house->Sell();
    Drive("wait 1.5");
    EXPECT_FALSE(house);
    EXPECT_NE(sleeper->CurrentStateID(), STATE::SLEEP_ING);
    EXPECT_GT(sleeper->GetSleepDistrubedRemainSec(), 0);
    EXPECT_NE(waiter->CurrentStateID(), STATE::WAIT_ING);
    EXPECT_TRUE(IsShown(*waiter));

    // The broken-off rest is all it sleeps in the next house.
    const int left = sleeper->GetSleepDistrubedRemainSec();
    const Handle<CreatureHouse> next = PutHouse();
    EXPECT_TRUE(PlayUntilState(sleeper, STATE::SLEEP_ING));
    ASSERT_EQ(next->InSleepingCount(), 1);
    EXPECT_LE(next->SleepingInfos().front().remainSec, static_cast<float>(left));
    EXPECT_EQ(sleeper->GetSleepDistrubedRemainSec(), SCreatureData::NotDisturbed);
}

TEST_F(CreatureLifeTest, ARemovedCreatureLeavesTheHouseListsAndTakesItsRecordAlong) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    const Handle<RoruzeBase> waiter = SendToWait(Give());
    const int sleeperUID = sleeper->UID();

    Creatures().DeleteRoruze(*sleeper);
    Creatures().DeleteRoruze(*waiter);
    EXPECT_EQ(house->InSleepingCount(), 0);
    EXPECT_EQ(house->InWatingCount(), 0);
    EXPECT_EQ(Creatures().CountRoruze(), 0);
    EXPECT_FALSE(Creatures().TryGetCreature(sleeperUID));
    Drive("wait 1\nexpect errors == 0");
}

TEST_F(CreatureLifeTest, AFeverBoostWakesALoneSleeperAndLetsItOut) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    ASSERT_TRUE(Creatures().TryGetActivateCreatureList().empty());

    CampEngine::FeverBoostController().WatchedRewardAd(sleeper);
    EXPECT_EQ(house->InSleepingCount(), 0);
    EXPECT_TRUE(PlayUntil(
        [&] {
            const STATE state = sleeper->CurrentStateID();
            return state != STATE::SLEEP_ING && state != STATE::WAIT_ING && sleeper->Skin() && IsShown(*sleeper);
        },
        5))
        << sleeper->ToString();
    EXPECT_TRUE(sleeper->IsSoloFever());
}

TEST_F(CreatureLifeTest, WithoutAHouseAWaiterGoesBackToIdleAndATiredCreatureKeepsLooking) {
    const Handle<RoruzeBase> waiter = Give();
    EXPECT_TRUE(PlayUntilState(waiter, STATE::IDLE));
    waiter->OrderWaiting();
    EXPECT_TRUE(PlayUntil([&] { return waiter->PrevStateID() == STATE::WAIT_MOVE_HOME; }));
    EXPECT_EQ(waiter->CurrentStateID(), STATE::IDLE);

    // Only a night house stands, which ordinary creatures do not sleep in. Loaded tired with sleep still to go, the
    // creature finds no house to go on sleeping in: it walks off to look for one instead of sleeping where it stands.
    Drive(fmt::format("put {} {} {}", EmptyCell().PosX(), EmptyCell().PosY(), NightHouse));
    const Handle<RoruzeBase> tired = Give();
    tired->SetStamina(0);
    EXPECT_TRUE(PlayUntilState(tired, STATE::SLEEP_MOVE_HOME));
    tired->SetAwakeTick(200);
    const int uid = tired->UID();
    Drive("relaunch 1\nlobby\nwait 9");
    const Handle<RoruzeBase> loaded = Creatures().TryGetCreature(uid);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CurrentStateID(), STATE::SLEEP_MOVE_HOME);

    PutHouse();
    EXPECT_TRUE(PlayUntilState(loaded, STATE::SLEEP_ING));
}

TEST_F(CreatureLifeTest, AHouseWrappedIntoABubbleLetsItsCreaturesOut) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    const Handle<RoruzeBase> waiter = SendToWait(Give());
    ASSERT_TRUE(house->TryMakeBubbleDettachSelf());
    EXPECT_NE(sleeper->CurrentStateID(), STATE::SLEEP_ING);
    EXPECT_NE(waiter->CurrentStateID(), STATE::WAIT_ING);
    Drive("wait 1\nexpect errors == 0");
}

TEST_F(CreatureLifeTest, ADespawnedCreatureComesBackFromThePoolWithoutItsFever) {
    const Handle<RoruzeBase> creature = Give();
    creature->SetSoloFever(180);
    Drive("wait 1.5");
    ASSERT_TRUE(creature->IsSoloFever());
    RoruzeBase* instance = creature.Get();
    Creatures().DeleteRoruze(*creature);

    const Handle<RoruzeBase> reused = Give();
    ASSERT_EQ(reused.Get(), instance);
    EXPECT_FALSE(reused->IsSoloFever());
}

TEST_F(CreatureLifeTest, AReleaseForARestartKeepsTheSavedCreatures) {
    Give();
    Give();
    Creatures().ReleaseAllCreatures(true);
    EXPECT_EQ(Creatures().CountRoruze(), 0);
    Drive("relaunch 1\nlobby\nwait 7");
    EXPECT_EQ(Creatures().CountRoruze(), 2);
}

TEST_F(CreatureLifeTest, TheHalfWayWaitForAdWakeUpsEndsWithinASession) {
    PutHouse();
    const Handle<RoruzeBase> sleeper = PutToSleep(Give());
    for (int i = 0; i < ModuleCreatureManager::AD_AWAKE_MAX - ModuleCreatureManager::AD_AWAKE_HALF; ++i) {
        Creatures().DecreaseAdAwakeCount();
    }
    ASSERT_TRUE(Creatures().IsWaitAd());
    EXPECT_FALSE(Creatures().CheckAwakeWithAdAndDiamond());

    Drive(fmt::format("skip {}", ModuleCreatureManager::AD_WAIT_SEC + 10));
    PutToSleep(sleeper);
    Creatures().CheckSleepAwakeAd();
    EXPECT_FALSE(Creatures().IsWaitAd());
    EXPECT_TRUE(Creatures().CheckAwakeWithAdAndDiamond());
}

TEST_F(CreatureLifeTest, TheWakePriceGrowsWithTheRestLeftAndTheStaminaToGain) {
    const Handle<CreatureHouse> house = PutHouse();
    const Handle<RoruzeBase> creature = PutToSleep(Give());
    const float full = static_cast<float>(house->CalcSleepingTime(*creature));
    const int stamina = creature->MaxStemina();  // 6
    struct Case {
        float left;
        int cost;
    };
    for (const Case& c : {Case{full, stamina + 1}, Case{full / 2, 3}, Case{full / 4, 1}, Case{0, 1}, Case{-5, 1}}) {
        SleepInfo info{creature->UID(), house->Data()->UID, c.left};
        EXPECT_EQ(CreatureWakeCostCalculator::GetWakeCost({creature, &info, house}), c.cost) << c.left;
    }
    EXPECT_GE(CreatureWakeCostCalculator().Result(), 1);

    Creatures().WakeAllRoruzeUp(1000, true);
    EXPECT_EQ(CreatureWakeCostCalculator().Result(), -1);
}

// The video wakes one creature and the diamonds all of them, and the price follows the naps' time left: the popup
// says whom the video wakes, and the price it shows is the one that is paid, falling while it stays open.
TEST_F(CreatureLifeTest, TheWakePopupNamesWhomTheVideoWakesAndItsPriceFallsWhileOpen) {
    PutHouse();
    const Handle<RoruzeBase> first = PutToSleep(Give());
    const Handle<RoruzeBase> second = PutToSleep(Give());
    const Handle<PopupRoruzeAwake> popup =
        PopupManager::Instance().Show<PopupRoruzeAwake>(E_Resource::PopupRoruzeAwake);
    ASSERT_TRUE(popup);
    popup->SetInfo(second->UID(), true);
    Drive("wait 0.5");
    ASSERT_EQ(popup->ShownPanel(), PopupRoruzeAwake::Panel::AD);
    const auto text = [&](const char* path) {
        return popup->Object().FindDescendant(path)->GetComponent<Label>()->Text();
    };
    EXPECT_EQ(text("textDesc"),
              Text::Format(Utils::GetLocalString(511580), Utils::GetLocalString(second->Spec()->StrIdName)));

    const int opened = popup->Cost();
    Drive("wait 60");
    EXPECT_LT(popup->Cost(), opened);
    EXPECT_EQ(popup->Cost(), CreatureWakeCostCalculator().Result());
    EXPECT_EQ(text("adObject/btnDiamond/row/price"), std::to_string(popup->Cost()));

    popup->SetInfo(first->UID(), false);
    EXPECT_EQ(text("textDesc"), Utils::GetLocalString(511581));
    Drive("key Escape\nwait 1\nexpect errors == 0");
}

TEST_F(CreatureLifeTest, WakingEveryoneForDiamondsSpendsThePriceOnceAndNothingWhenShort) {
    PutHouse();
    const Handle<RoruzeBase> creature = PutToSleep(Give());
    const int cost = CreatureWakeCostCalculator().Result();
    ASSERT_GE(cost, 1);
    SUserData& user = *Global::DataMgr().CurUserData();
    const auto spent = [this] {
        return ParametersOf(Game().App().Services().Local().analytics.Events(), "DIAMOND_SPENT_10");
    };

    user.SetDiamond(cost - 1);
    EXPECT_FALSE(Creatures().TryWakeAllForDiamonds(cost));
    EXPECT_EQ(user.Diamond, cost - 1);
    EXPECT_EQ(creature->CurrentStateID(), STATE::SLEEP_ING);
    EXPECT_TRUE(spent().empty());

    user.SetDiamond(cost + 5);
    EXPECT_TRUE(Creatures().TryWakeAllForDiamonds(cost));
    EXPECT_EQ(user.Diamond, 5);
    EXPECT_EQ(CreatureWakeCostCalculator().Result(), -1);
    const std::vector<Json> reports = spent();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()["HOW_MANY_DIAMONDS"].AsString(), std::to_string(cost));
    EXPECT_EQ(reports.front()["PLAYER_DIAMOND_BALANCE_BEFORE_EVENT"].AsString(), std::to_string(cost + 5));
}

}  // namespace

namespace {

/// Every creature once on the board and once in the save, and each sleeper or waiter on exactly its house's list.
void ExpectConsistent(int expectedCount, const std::string& step) {
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    const auto& saved = Global::DataMgr().CreatureData()->Datas;
    ASSERT_EQ(creatures.CountRoruze(), expectedCount) << step;
    ASSERT_EQ(static_cast<int>(saved.size()), expectedCount) << step;
    std::set<int> uids;
    for (const Handle<RoruzeBase>& creature : creatures.TryGetAllCreatureList()) {
        EXPECT_TRUE(uids.insert(creature->UID()).second) << step << ": doubled " << creature->ToString();
    }
    std::map<int, int> queued;
    std::map<const RoruzeBase*, int> waiting;
    for (const Handle<CreatureHouse>& house : CampEngine::GetCamp()->TryGetAllCreatureHouse()) {
        for (const SleepInfo& info : house->SleepingInfos()) ++queued[info.creatureUID];
        for (const Handle<RoruzeBase>& waiter : house->TryGetWaitingCreatureList()) ++waiting[waiter.Get()];
    }
    for (const Handle<RoruzeBase>& creature : creatures.TryGetAllCreatureList()) {
        const STATE state = creature->CurrentStateID();
        EXPECT_EQ(queued[creature->UID()], state == STATE::SLEEP_ING ? 1 : 0) << step << ": " << creature->ToString();
        EXPECT_EQ(waiting[creature.Get()], state == STATE::WAIT_ING ? 1 : 0) << step << ": " << creature->ToString();
    }
}

}  // namespace

TEST_F(CreatureLifeTest, HousesSoldMergedMovedAndBubbledAndRestartsLoseDoubleOrStrandNoCreature) {
    constexpr int Count = 5;
    constexpr int Steps = 30;
    std::mt19937 chance(20261228);
    const auto roll = [&](int below) { return static_cast<int>(chance() % static_cast<unsigned>(below)); };
    const auto houses = [] { return CampEngine::GetCamp()->TryGetAllCreatureHouse(); };
    const auto anyHouse = [&]() -> Handle<CreatureHouse> {
        const auto all = houses();
        return all.empty() ? nullptr : all[roll(static_cast<int>(all.size()))];
    };
    const auto anyCreature = [&] {
        const auto all = Creatures().TryGetAllCreatureList();
        return all[roll(static_cast<int>(all.size()))];
    };
    PutHouse();
    PutHouse();
    for (int i = 0; i < Count; ++i) Give();

    for (int step = 0; step < Steps; ++step) {
        if (houses().size() < 2) PutHouse();
        const int action = roll(8);
        const std::string done = fmt::format("step {} action {}", step, action);
        switch (action) {
            case 0:
            case 1: anyCreature()->SetStamina(0); break;
            case 2:
                if (const auto house = anyHouse()) house->Sell();
                break;
            case 3:
                if (const auto house = anyHouse(); house && houses().size() >= 2) {
                    // Merged away into another.
                    house->SetMergeTo(houses().front()->Object().Position(), false);
                }
                break;
            case 4:
                if (const auto house = anyHouse()) CampEngine::MoveCampObject(*house, EmptyCell());
                break;
            case 5:
                if (const auto house = anyHouse()) house->TryMakeBubbleDettachSelf();
                break;
            case 6: Drive(fmt::format("relaunch {}\nlobby\nwait 7", roll(400))); break;
            default: anyCreature()->OrderWaiting();
        }
        Drive(fmt::format("wait {}", 1 + roll(8)));
        ExpectConsistent(Count, done);
        if (testing::Test::HasFailure()) return;
    }

    if (houses().empty()) PutHouse();
    ExpectEveryoneWakesInTime();
}

TEST_F(CreatureLifeTest, TheRestartAfterNewContentKeepsEveryCreature) {
    Give();
    Give();
    const int before = State("creatures").AsInt();
    ASSERT_GE(before, 2);
    const auto notice = PopupManager::Instance().Show<Popup_NoticeDownload>(E_Resource::Popup_NoticeDownload);
    ASSERT_TRUE(notice);
    notice->OnComplete();
    Drive("until scene == Lobby within 60\nwait 3\nrelaunch\nuntil scene == Lobby within 60\nwait 3");
    EXPECT_EQ(State("creatures").AsInt(), before);
}

TEST_F(CreatureLifeTest, ASilhouetteInTheCreatureCampNamesItsCreature) {
    Drive("camp SUB_CREATURE\nuntil camp == SUB_CREATURE within 10\nwait 1");
    const auto silhouettes = World::Current().Scenes().FindAll<CreatureSilhouetteConsume>();
    ASSERT_FALSE(silhouettes.empty());
    silhouettes.front()->OnConsume({});
    Drive("wait 0.5\nexpect popup == PopupCC_UnlockCreature");
    const auto popup = PopupManager::Instance().Get(E_Resource::PopupCC_UnlockCreature);
    const auto name = popup->Object().FindDescendant("textName")->GetComponent<Label>();
    EXPECT_FALSE(name->Text().empty());
}

namespace {

/// Whether a step failed only because the cell it aimed at was out of reach of a finger: off the screen or under a
/// widget. The step is then simply not taken.
bool IsOutOfReach(const DriveError& error) {
    const std::string_view text = error.what();
    return text.find("off the screen") != text.npos || text.find("is covered by") != text.npos;
}

/// Houses stand off the mission island, on healthy land.
bool IsHomeLand(const CampCell& cell) {
    return cell.IsEmptyAndActive() && !cell.IsRequiredHeal() && !Utils::IsOnMissionIsland(cell);
}

/// The cells within three steps of a cell where a house may go.
std::vector<CampCell*> HomeLandNear(const CampCell& cell) {
    std::vector<CampCell*> near;
    for (CampCell* other : CampEngine::GetCamp()->Cells()) {
        const int steps = std::abs(other->PosX() - cell.PosX()) + std::abs(other->PosY() - cell.PosY());
        if (steps > 0 && steps <= 3 && IsHomeLand(*other)) near.push_back(other);
    }
    return near;
}

}  // namespace

// The same, played by a finger: houses dragged to another cell and onto two of their kind, with restarts in between.
TEST_F(CreatureLifeTest, HousesMergedAndMovedByHandAndRestartsLoseDoubleOrStrandNoCreature) {
    constexpr int Count = 5;
    constexpr int Steps = 30;
    constexpr int AnyHouse = 1110103;
    // Houses may not stand on the mission island: they go on the first area's land.
    Drive("mission 9\nwait 4\nopen-area 1\nuntil skillsRunning == false within 30");
    std::mt19937 chance(20261229);
    const auto roll = [&](int below) { return static_cast<int>(chance() % static_cast<unsigned>(below)); };
    const auto houses = [] { return CampEngine::GetCamp()->TryGetAllCreatureHouse(); };
    const auto anyHouse = [&]() -> Handle<CreatureHouse> {
        std::vector<Handle<CreatureHouse>> small;
        for (const auto& house : houses()) {
            if (house->Campcell() && house->ObjSize() == Vec2Int(1, 1)) small.push_back(house);
        }
        return small.empty() ? nullptr : small[roll(static_cast<int>(small.size()))];
    };
    const auto tryDrive = [&](const std::string& script) {
        try {
            Drive(script);
        } catch (const DriveError& error) {
            if (!IsOutOfReach(error)) throw;
        }
    };
    const auto cellText = [](const CampCell& cell) { return fmt::format("{} {}", cell.PosX(), cell.PosY()); };
    const auto putHouse = [&] {
        const auto cells = CampEngine::GetCamp()->Cells();
        const auto cell = std::ranges::find_if(cells, [](const CampCell* c) { return IsHomeLand(*c); });
        ASSERT_NE(cell, cells.end());
        Drive(fmt::format("put {} {} {}", (*cell)->PosX(), (*cell)->PosY(), AnyHouse));
    };
    putHouse();
    putHouse();
    for (int i = 0; i < Count; ++i) Give();
    Drive("relaunch\nlobby\nwait 3");
    int merged = 0, moved = 0;

    for (int step = 0; step < Steps; ++step) {
        if (houses().size() < 3) putHouse();
        const int action = roll(4);
        const std::string done = fmt::format("step {} action {}", step, action);
        const Handle<CreatureHouse> house = anyHouse();
        const CampCell* at = house ? house->Campcell() : nullptr;
        const std::vector<CampCell*> near = at ? HomeLandNear(*at) : std::vector<CampCell*>{};
        if (at) Drive(fmt::format("look-at-cell {} 700\nwait 0.5", cellText(*at)));
        switch (action) {
            case 0: {
                const auto all = Creatures().TryGetAllCreatureList();
                all[roll(static_cast<int>(all.size()))]->SetStamina(0);
                break;
            }
            case 1:
                if (!near.empty()) {
                    tryDrive(fmt::format("drag-cell {} {}", cellText(*at),
                                         cellText(*near[roll(static_cast<int>(near.size()))])));
                    moved += !house || house->Campcell() != at;
                }
                break;
            case 2:
                // Two of its kind beside an empty cell, and the house dropped there.
                for (CampCell* target : near) {
                    std::vector<CampCell*> beside = Utils::GetNearCells(*target, true);
                    std::erase_if(beside, [](const CampCell* cell) { return !IsHomeLand(*cell); });
                    if (beside.size() < 2 || house->Level() > 4) continue;
                    for (int i = 0; i < 2; ++i) {
                        Drive(fmt::format("put {} {}", cellText(*beside[i]), house->ObjectID()));
                    }
                    tryDrive(fmt::format("wait 0.5\ndrag-cell {} {}", cellText(*at), cellText(*target)));
                    merged += !house || house->Campcell() != at;
                    break;
                }
                break;
            default: Drive(fmt::format("relaunch {}\nlobby\nwait 7", roll(400)));
        }
        Drive(fmt::format("wait {}", 1 + roll(8)));
        ExpectConsistent(Count, done);
        if (testing::Test::HasFailure()) return;
    }
    // Enough of each was done by the finger for the test to mean something.
    EXPECT_GT(merged, 0);
    EXPECT_GT(moved, 0);

    if (houses().empty()) putHouse();
    ExpectEveryoneWakesInTime();
}

namespace {

/// The fair's event camp, joined from its track by a player at mission 14, with two of its creatures hatched.
class EventCampCreatureTest : public PlayTest {
protected:
    EventCampCreatureTest() {
        options.desktop.startUtc = DateTime::TryParseUtc("2027-01-05T12:00:00Z");
        options.desktop.seed = 5;
        Drive(R"(lobby
skip-lessons
network on
mission 14
give-creature 2500203
wait 2
save
relaunch
until popup == "DiamondPass_PopupNotice" within 10
wait 1
click close
until popup == "DiamondPass_Main" within 5
wait 1
click close
until popup == "Event_PopupProgress2" within 60
click btnOk
until camp == "EVENT" within 20
wait 3
look-at-cell 22 21 700
wait 1
drag-cell 23 19 23 20
wait 3
drag-cell 20 22 21 22
wait 3
expect creatures == 2)");
    }
};

// The event camp's creatures go about as the main camp's: from anywhere on its open land, a walk about ends on it.
TEST_F(EventCampCreatureTest, AWalkAboutKeepsToTheOpenLandOfTheEventCamp) {
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().front();
    const auto isLand = [](Vec3 point) {
        const CampCell* cell =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(Vec2(point), 0)));
        return cell && cell->Celldata() && cell->IsActiveGrid() && !cell->Isdisabled() && !cell->IsClouded() &&
               !cell->IsDeactivated() && (!cell->Isclosed() || cell->IsRequiredHeal());
    };
    std::vector<const CampCell*> land;
    for (const CampCell* cell : CampEngine::GetCamp()->Cells()) {
        if (isLand(FeetOn(*cell))) land.push_back(cell);
    }
    ASSERT_GE(land.size(), 8u);
    int offLand = 0, walks = 0;
    for (size_t i = 0; i < land.size(); i += land.size() / 8) {
        for (int walk = 0; walk < 25; ++walk, ++walks) {
            creature->SetPosition(FeetOn(*land[i]));
            offLand += !isLand(creature->GetRoamingTargetPosition());
        }
    }
    EXPECT_EQ(offLand, 0) << "of " << walks;
}

}  // namespace

// Called to the Spring Angel, a creature keeps its walk's length and its in-out cubic ease, which packs the middle
// of a long way into a moment. There, and only there, it kicks up dust that lies along its way, so that the player
// sees it run across the land rather than leap over it; it sets off and comes to a stop without.
TEST_F(CreatureLifeTest, ACreatureGoingToTheAngelEasesInAndOutAndKicksUpDustWhereItRunsFastest) {
    const Handle<RoruzeBase> creature = Give();
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE));
    constexpr float Distance = 800;
    const double walkSeconds = Distance / 400.0;
    const Vec3 from = creature->GetPosition();
    const Vec3 goal(from.x + Distance, from.y, from.y);
    creature->MoveToAngel(false, goal, false);
    ASSERT_TRUE(PlayUntilState(creature, STATE::MOVE_TO_ANGEL, 1));
    const Handle<SceneObject> dustOnIt = creature->Object().Find("dust");
    ASSERT_TRUE(dustOnIt);
    const Handle<ParticleEmitter> dust = dustOnIt->GetComponent<ParticleEmitter>();

    // When it has gone a sixteenth of the way, and fifteen sixteenths: a quarter and three quarters of the walk's
    // time in for a cubic ease, half its time apart; gentler eases take longer between.
    std::optional<double> early, late, arrived;
    bool isDustyEarly = false, isDustyMidway = false;
    float dustReach = 0;
    for (int frame = 1; frame < 4 * Driver::FramesPerSecond && !arrived; ++frame) {
        Game().Step(1);
        const double now = static_cast<double>(frame) / Driver::FramesPerSecond;
        const float share = (creature->GetPosition().x - from.x) / Distance;
        if (share < 1.0f / 50) isDustyEarly |= creature->IsRaisingDust();
        if (!early && share >= 1.0f / 16) early = now;
        if (!late && share >= 15.0f / 16) late = now;
        if (share > 0.4f && share < 0.6f) {
            isDustyMidway |= creature->IsRaisingDust();
            if (const std::optional<Rect> cloud = dust->Bounds()) dustReach = std::max(dustReach, cloud->Size().x);
        }
        if (share > 0.999f) arrived = now;
    }
    ASSERT_TRUE(early && late && arrived) << "it never got there";
    EXPECT_NEAR(*late - *early, walkSeconds / 2, 0.1) << "the ease between a sixteenth and fifteen sixteenths";
    EXPECT_NEAR(*arrived, walkSeconds, 0.15);
    EXPECT_FALSE(isDustyEarly) << "dust as it sets off";
    EXPECT_TRUE(isDustyMidway) << "no dust where it runs fastest";
    EXPECT_GT(dustReach, 150) << "the dust does not lie along its way";
    Drive("wait 0.1");
    EXPECT_FALSE(creature->IsRaisingDust()) << "dust once it stands by her";
}

// The nap's end is written only when a creature lies down in its house; one saved while tired on its way there
// came back with no wake time, and the load stood a one-minute nap in for the one it owed.
TEST_F(CreatureLifeTest, ACreatureSavedTiredOnItsWayHomeNapsItsWholeNapAfterTheLoad) {
    const Handle<CreatureHouse> house = PutHouse();
    Handle<RoruzeBase> creature = Give();
    Drive("wait 2");
    creature->SetStamina(1);
    creature->DecreaseStamina();
    ASSERT_NE(creature->CurrentStateID(), STATE::SLEEP_ING);
    ASSERT_TRUE(creature->GetCreatureData()->AwakeTimeInTicks.has_value());
    const int64_t wake = std::stoll(*creature->GetCreatureData()->AwakeTimeInTicks);

    Drive("relaunch 100\nlobby\nwait 7");
    creature = Creatures().GetFirstCreature();
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->CurrentStateID(), STATE::SLEEP_ING);
    const Handle<CreatureHouse> home = creature->SleepHouse();
    ASSERT_TRUE(home);
    ASSERT_EQ(home->InSleepingCount(), 1);
    EXPECT_NEAR(home->SleepingInfos().back().remainSec, EmberkitSleepSeconds - 100, 10);
    constexpr int64_t TicksPerSecond = 10'000'000;
    EXPECT_NEAR(std::stoll(creature->GetCreatureData()->AwakeTimeInTicks.value_or("0")), wake, 2 * TicksPerSecond);
}

// A save from before that time was written holds none for such a creature: it still owes its whole nap.
TEST_F(CreatureLifeTest, AnOlderSaveOfACreatureTiredOnItsWayHomeLoadsItsWholeNap) {
    PutHouse();
    Handle<RoruzeBase> creature = Give();
    Drive("wait 2");
    creature->SetStamina(0);
    creature->GetCreatureData()->AwakeTimeInTicks.reset();

    Drive("relaunch 100\nlobby\nwait 7");
    creature = Creatures().GetFirstCreature();
    ASSERT_TRUE(creature);
    EXPECT_EQ(creature->CurrentStateID(), STATE::SLEEP_ING);
    ASSERT_TRUE(creature->SleepHouse());
    ASSERT_EQ(creature->SleepHouse()->InSleepingCount(), 1);
    EXPECT_NEAR(creature->SleepHouse()->SleepingInfos().back().remainSec, EmberkitSleepSeconds, 10);
}

// Its house may have a queue already: the load lays its sleepers in again by their wake times, so the one on its
// way must count its nap from the end of that queue, or it would take part of theirs as its own.
TEST_F(CreatureLifeTest, ACreatureSavedTiredOnItsWayToABusyHouseKeepsItsNapAndTheirsAfterTheLoad) {
    const Handle<CreatureHouse> house = PutHouse();
    const int sleeper = PutToSleep(Give())->UID();
    Drive("wait 50");
    Handle<RoruzeBase> walker = Give();
    const int walkerUID = walker->UID();
    Drive("wait 2");
    walker->SetStamina(1);
    walker->DecreaseStamina();
    ASSERT_NE(walker->CurrentStateID(), STATE::SLEEP_ING);
    ASSERT_EQ(house->InSleepingCount(), 1);
    const float sleeperLeft = house->SleepingInfos().back().remainSec;

    // Closed for 10 s, and 7 s played after the load.
    Drive("relaunch 10\nlobby\nwait 7");
    const auto houses = CampEngine::GetCamp()->TryGetAllCreatureHouse();
    ASSERT_EQ(houses.size(), 1U);
    const auto& queue = houses.front()->SleepingInfos();
    ASSERT_EQ(queue.size(), 2U);
    const auto napOf = [&](int uid) { return std::ranges::find(queue, uid, &SleepInfo::creatureUID)->remainSec; };
    EXPECT_NEAR(napOf(walkerUID), EmberkitSleepSeconds, 10);
    EXPECT_NEAR(napOf(sleeper), sleeperLeft - 17, 3);
}

// A broken-off rest is folded into the wake time a tired creature saves on its way home; the load that sleeps it, or
// finds it slept while the game was closed, must not leave it to shorten the creature's next nap as well.
class RestAcrossARestartTest : public CreatureLifeTest, public ::testing::WithParamInterface<int> {};

constexpr int BrokenOffRest = 100;

TEST_P(RestAcrossARestartTest, ABrokenOffRestSleptAcrossARestartDoesNotShortenTheNextNap) {
    PutHouse();
    Handle<RoruzeBase> creature = Give();
    Drive("wait 2");
    creature->SetSleepDistrubedRemainSec(BrokenOffRest);
    creature->SetStamina(1);
    creature->DecreaseStamina();

    Drive(fmt::format("relaunch {}\nlobby\nwait 7", GetParam()));
    creature = Creatures().GetFirstCreature();
    ASSERT_TRUE(creature);
    Creatures().WakeAllRoruzeUp(1000, false);
    ASSERT_TRUE(PlayUntilState(creature, STATE::IDLE, 10)) << creature->ToString();
    PutToSleep(creature);
    ASSERT_TRUE(creature->SleepHouse());
    ASSERT_EQ(creature->SleepHouse()->InSleepingCount(), 1);
    EXPECT_NEAR(creature->SleepHouse()->SleepingInfos().back().remainSec, EmberkitSleepSeconds, 5);
}

// Closed for a moment the rest goes on after the load; closed for longer it was slept meanwhile.
INSTANTIATE_TEST_SUITE_P(ClosedFor, RestAcrossARestartTest, ::testing::Values(10, 2 * BrokenOffRest));
