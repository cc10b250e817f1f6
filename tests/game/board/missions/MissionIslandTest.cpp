#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Ambient.h"
#include "base/Random.h"
#include "base/files/TemporaryFolder.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampUtility.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/extras/skills/CampSkillClarify2.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/config/GameConst.h"
#include "core/toasts/ToastEffect.h"
#include "core/toasts/ToastMessage.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/ConsumeSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/scene/World.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"
#include "events/eventcamp/popups/Event_PopupNotices.h"
#include "save/DataManager.h"
#include "save/camps/CampCellData.h"
#include "save/camps/MPCampData.h"
#include "save/player/SUserData.h"
#include "support/CapturedLog.h"
#include "support/EventSchedule.h"
#include "support/PlayTest.h"
#include "support/ShippedObjects.h"
#include "ui/popups/PopupManager.h"

namespace {

using STATE = RoruzeBase::STATE;

/// A designed island past the lessons, whose wait for the next one is half an hour.
constexpr int PlainMission = 12;
/// A level with no designed island, so that one is generated.
constexpr int GeneratedMission = 500;
/// The rise of an island, and a little more.
constexpr char AfterRise[] = "wait 3.5";

/// How many empty cells of the board lie about a cell, itself among them.
int EmptyCellsAbout(const CampCell* cell) {
    int empty = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const CampCell* near = CampEngine::GetCampCell(cell->PosX() + dx, cell->PosY() + dy);
            if (near && near->IsEmptyAndActive()) ++empty;
        }
    }
    return empty;
}

/// The whole game in the main camp, with the island of a chosen level standing.
class MissionIslandTest : public PlayTest {
protected:
    MissionIslandTest() {
        // The islands' lessons are played elsewhere; here they would hold the board with their dialogues.
        Drive("lobby\nskip-lessons");
    }

    static Camp& Main() { return *CampEngine::Mod_CampMgr().GetMainCamp(); }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }
    static MissionIsland& Island() {
        MissionIsland* island = Main().CurrentMissionIsland();
        if (!island) throw std::runtime_error("no island stands");
        return *island;
    }

    void StartAt(int level) {
        User().Missionlevel = level;
        User().BonusMissionCount = 0;
        Main().RestartMission(false);
        Drive(AfterRise);
    }

    /// Heals the dead land in the open, as merges on it would.
    static void HealIsland() {
        for (CampCell* cell : Island().Cells) {
            if (cell->IsRequiredHeal() && !cell->IsClouded()) cell->ClarifyByMerge();
        }
    }

    /// Once the angel of a plain mission waits, sets her where the most empty cells lie about her and puts a new thing
    /// of `id` on each of them.
    std::vector<Handle<CampObjectBase>> PutAboutTheWaitingAngel(int id) {
        StartAt(PlainMission);
        HealIsland();
        Drive("until island.angelReady == true within 8");
        const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
        angel->SetPosition((*std::ranges::max_element(Island().Cells, {}, EmptyCellsAbout))->DisplayPos());
        const Vec2Int hers = CampEngine::WorldPositionToCellPosition(angel->Object().Position());
        std::vector<Handle<CampObjectBase>> things;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                CampCell* cell = CampEngine::GetCampCell(hers.x + dx, hers.y + dy);
                if (!cell || !cell->IsEmptyAndActive()) continue;
                Drive(fmt::format("put {} {} {}", cell->PosX(), cell->PosY(), id));
                things.push_back(cell->Campobject());
            }
        }
        return things;
    }

    /// A finger's `press` or `release` at a point of the world.
    void TouchAt(Vec2 world, std::string_view how) {
        const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(world);
        Drive(fmt::format("{} {} {}", how, screen.x, World::Current().ScreenSize().y - screen.y));
    }

    /// A finger down and up at a point of the angel's light: what shows there takes it, and she still waits.
    void ExpectTakenFromTheAngel(Vec2 at, eEngineState taken) {
        TouchAt(at, "press");
        EXPECT_EQ(CampEngine::EngineState(), taken) << "what shows in her light takes the finger";
        TouchAt(at, "release");
        EXPECT_TRUE(CampEngine::MissionAngel()->IsReadyToClick()) << "she still waits for her touch";
    }

    void TouchAngelWhenReady() {
        Drive("until island.angelReady == true within 8");
        Main().OnTouchAngel(true);
    }

    /// A creature of its own in a tent on the island, tired out and given the time to fall asleep.
    Handle<RoruzeBase> PutANapperToSleep() {
        if (CampEngine::GetCamp()->TryGetAllCreatureHouse().empty()) {
            const auto open = std::ranges::find_if(CampEngine::GetCamp()->Cells(), &CampCell::IsEmptyAndActive);
            if (open == CampEngine::GetCamp()->Cells().end()) return {};
            Drive(fmt::format("put {} {} {}", (*open)->PosX(), (*open)->PosY(), LeafTent));
        }
        Drive("give-creature 2500201");
        const Handle<RoruzeBase> napper = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().back();
        napper->SetStamina(0);
        for (int step = 0; step < 160 && napper->CurrentStateID() != STATE::SLEEP_ING; ++step) Drive("wait 0.25");
        return napper;
    }

    /// Her own touch comes seven seconds after the clear while what `cover` puts over the board stays.
    void ExpectHerOwnTouchUnder(const char* cover, const char* uncover) {
        StartAt(PlainMission);
        HealIsland();
        Drive(fmt::format("wait 0.5\n{}\nwait 7", cover));
        EXPECT_FALSE(Main().IsAngelStillToCome()) << "she waited";
        Drive(fmt::format("{}\nuntil missionLevel == {} within 15\nexpect errors == 0", uncover, PlainMission + 1));
    }

    /// The words shown as she goes, while they show, and the clear after them.
    void ExpectTheAngelGoesSaying(int words) {
        Drive("until island.angelReady == false within 13");
        // Her own touch's words wait until she has gone; a tap's answer comes with the tap.
        if (words == 511822) {
            Drive("expect island.angelShown == true\nuntil island.angelShown == false within 3\nwait 0.1");
        }
        const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
        EXPECT_TRUE(toast->IsBeforeItsFade());
        EXPECT_EQ(toast->StringID(), words);
        Drive(fmt::format("until missionLevel == {} within 15\nexpect errors == 0", PlainMission + 1));
    }

    /// Ends the game as a kill would: the save files keep what they held, and what the quit writes is not kept.
    void KillAndRelaunch() {
        const Path folder = Game().LaunchOptions().desktop.dataDir;
        const TemporaryFolder before;
        std::filesystem::copy(folder, before.Root(), std::filesystem::copy_options::recursive);
        Game().Quit();
        std::filesystem::remove_all(folder);
        std::filesystem::copy(before.Root(), folder, std::filesystem::copy_options::recursive);
        Game().Relaunch();
        Drive("lobby\nwait 1");
    }
};

TEST_F(MissionIslandTest, AHealedIslandIsClearedOnceThroughTheAngel) {
    StartAt(PlainMission);
    ASSERT_EQ(Island().UID, PlainMission);
    ASSERT_TRUE(std::ranges::any_of(Island().Cells, &CampCell::IsRequiredHeal));
    EXPECT_FALSE(CampEngine::IsShowAngel());

    HealIsland();
    EXPECT_TRUE(Main().IsClearMissionEffect());
    EXPECT_TRUE(CampEngine::IsShowAngel()) << "she is awaited";

    // While the island is purified, nothing may find it complete again and call her back.
    TouchAngelWhenReady();
    for (int frame = 0; frame < 200; ++frame) {
        CampEngine::CheckMissionIslandComplete();
        Main().MissionClear(Island().Cells.front()->DisplayPos(), 0, 0);
        Drive("wait 0.05");
        if (Island().IsAlreadyCleared()) break;
    }
    EXPECT_TRUE(Island().IsAlreadyCleared());
    EXPECT_EQ(User().Missionlevel, PlainMission + 1);
    Drive("wait 10");
    EXPECT_FALSE(CampEngine::IsShowAngel());
    EXPECT_EQ(User().Missionlevel, PlainMission + 1);
    EXPECT_FALSE(Main().IsClearMissionEffect());

    // The reward sinks the island by itself within those seconds; the next one rises after its wait, which a restart
    // would remember.
    CampEngine::DeleteMission(PlainMission);
    EXPECT_FALSE(Main().IsInitMission());
    EXPECT_LE(CampUtility::GetRemainedTimeForNextMissionOpen(), Camp::GetMissionCoolTime());
    EXPECT_GE(CampUtility::GetRemainedTimeForNextMissionOpen(), Camp::GetMissionCoolTime() - 10);
    Drive("skip 1700\nwait 1");
    EXPECT_FALSE(Main().IsInitMission());
    Drive("skip 120\nwait 1");
    ASSERT_TRUE(Main().IsInitMission());
    EXPECT_EQ(Island().UID, PlainMission + 1);
    Drive("expect errors == 0");
}

// The last orb of a heal often lands while the player looks elsewhere, and she comes only seconds later: from the heal
// on, a light stands whole in the open view on the cell where she then comes down, and goes as she comes.
TEST_F(MissionIslandTest, FromTheHealUntilSheComesALightStandsWhereSheComesDown) {
    StartAt(PlainMission);
    HealIsland();
    Drive("wait 0.05");
    const Handle<SceneObject> herald = CampEngine::AngelHerald();
    ASSERT_TRUE(herald && herald->IsActive()) << "nothing marks the heal";
    const Vec3 place = herald->Position();
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    const Rect figure = Module_missionAngel::AreaAt(Vec2(place), false);
    EXPECT_EQ(open.Intersection(figure), figure) << "the light is out of the open view";

    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    for (int frame = 0; frame < 200 && !angel->IsActive(); ++frame) {
        ASSERT_TRUE(herald->IsActive()) << "frame " << frame;
        ASSERT_EQ(herald->Position(), place) << "frame " << frame;
        Game().Step(1);
    }
    ASSERT_TRUE(angel->IsActive());
    EXPECT_EQ(Vec2(angel->Object().Position()), Vec2(place));
    EXPECT_FALSE(herald->IsActive());
}

// Her clock runs from the clear: she comes three seconds after it, a tap counts once she is down, and she sends the
// island home herself seven seconds after the clear. The bar under her hem is full when a tap first counts and empty
// as her own touch comes; shortly before it she shows it coming.
TEST_F(MissionIslandTest, TheAngelTouchesHerselfSevenSecondsAfterTheClearAsHerBarEmpties) {
    StartAt(PlainMission);
    HealIsland();
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    double readySince = -1, readyUntil = -1, aboutToActSince = -1;
    std::optional<float> firstShown, lastShown;
    for (int frame = 0; frame < 12 * Driver::FramesPerSecond && readyUntil < 0; ++frame) {
        Game().Step(1);
        const double now = static_cast<double>(frame + 1) / Driver::FramesPerSecond;
        if (!angel->IsReadyToClick()) {
            if (readySince > 0) readyUntil = now;
            continue;
        }
        if (readySince < 0) readySince = now;
        if (aboutToActSince < 0 && angel->IsAboutToAct()) aboutToActSince = now;
        if (const std::optional<float> shown = angel->ShownWaitLeft()) {
            if (!firstShown) firstShown = shown;
            lastShown = shown;
        }
    }
    ASSERT_GT(readySince, 3) << "she came before her delay";
    EXPECT_NEAR(readyUntil, 7, 0.2) << "her own touch is seven seconds after the clear";
    EXPECT_NEAR(aboutToActSince, 5, 0.2) << "she shows it coming two seconds before";
    ASSERT_TRUE(firstShown && lastShown) << "her bar never showed";
    EXPECT_GE(*firstShown, 0.95f);
    EXPECT_LE(*lastShown, 0.05f);
    Drive(fmt::format("until missionLevel == {} within 10\nexpect errors == 0", PlainMission + 1));
}

// She can still be tapped while she shows her own touch coming.
TEST_F(MissionIslandTest, TheAngelCanStillBeTappedAsSheShowsHerOwnTouchComing) {
    StartAt(PlainMission);
    HealIsland();
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    for (int frame = 0; frame < 8 * Driver::FramesPerSecond && !angel->IsAboutToAct(); ++frame) Game().Step(1);
    Drive("wait 1");
    ASSERT_TRUE(angel->IsReadyToClick() && angel->IsAboutToAct());
    Main().OnTouchAngel(true);
    EXPECT_FALSE(angel->IsReadyToClick());
    Drive(fmt::format("until missionLevel == {} within 10\nexpect errors == 0", PlainMission + 1));
}

// Her going looks the same whoever sets it off: what she says tells the player whether their tap counted or she went
// of herself.
TEST_F(MissionIslandTest, TheAngelSaysThatATapSentTheIslandHome) {
    StartAt(PlainMission);
    HealIsland();
    TouchAngelWhenReady();
    ExpectTheAngelGoesSaying(511821);
}

TEST_F(MissionIslandTest, TheAngelSaysThatSheSentTheIslandHomeHerself) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    ExpectTheAngelGoesSaying(511822);
}

// One visit tells one story: a tap that comes as she goes of herself is too late, and says so at once, as she rises;
// the clear does not change for it, and her going says nothing more.
TEST_F(MissionIslandTest, ATapAsTheAngelGoesOfHerselfIsToldItCameTooLateAndChangesNothingElse) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8\nuntil island.angelReady == false within 13");
    Main().OnTouchAngel(true);
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    EXPECT_EQ(toast->StringID(), 512045);
    Main().OnTouchAngel(true);
    Drive("until island.angelShown == false within 3\nwait 0.1");
    EXPECT_EQ(toast->StringID(), 512045);
    Drive(fmt::format("until missionLevel == {} within 15\nwait 3\nexpect missionLevel == {}\nexpect errors == 0",
                      PlainMission + 1, PlainMission + 1));
}

// A clear wakes the island's nappers by its rules, with no sign of its own: the nap clock over the house would just go.
// The words over the angel, where the view goes and the woken run, say why.
TEST_F(MissionIslandTest, AClearThatWakesANapperSaysSoOverTheAngel) {
    StartAt(PlainMission);
    const Handle<RoruzeBase> napper = PutANapperToSleep();
    ASSERT_EQ(napper->CurrentStateID(), STATE::SLEEP_ING);
    HealIsland();
    Drive("until island.angelShown == true within 6");
    EXPECT_TRUE(napper->IsAwakeState());
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    EXPECT_TRUE(toast->IsBeforeItsFade());
    EXPECT_EQ(toast->StringID(), 511820);
    Drive(fmt::format("until missionLevel == {} within 20\nexpect errors == 0", PlainMission + 1));
}

// A tap on her the moment she is ready comes while the words on the woken nappers are still being read: her answer
// says both, rather than put the nappers' words out of sight a second after they came.
TEST_F(MissionIslandTest, ATapSoonAfterAClearWokeANapperStillSaysThatTheNappersWoke) {
    StartAt(PlainMission);
    ASSERT_EQ(PutANapperToSleep()->CurrentStateID(), STATE::SLEEP_ING);
    HealIsland();
    TouchAngelWhenReady();
    ExpectTheAngelGoesSaying(511823);
}

// The next island's rise wakes a few nappers by its rules, and its words are true of whom it woke: the one that
// napped, all that napped, or some of them, where more napped than it wakes.
TEST_F(MissionIslandTest, TheRiseOfTheNextIslandSaysWhichOfTheNappersItWoke) {
    const int wakes = GameConst::WAKEUP_CREATURE_MISSION_APPEARED.Get();
    const struct {
        int nappers;
        int words;
    } cases[] = {{1, 511862}, {2, 511861}, {wakes + 1, 511860}};
    Drive("open-area 1\nwait 3");
    for (const auto& [nappers, words] : cases) {
        SCOPED_TRACE(fmt::format("{} nappers", nappers));
        StartAt(PlainMission);
        // Tents on the main land, one a napper: a rise clears the island's cells and what stands on them.
        const auto& island = Island().Cells;
        std::vector<CampCell*> land;
        std::ranges::copy_if(Main().Cells(), std::back_inserter(land), [&](CampCell* cell) {
            return !cell->IsLocked() && !cell->IsInventoryIslandCell() &&
                   std::ranges::find(island, cell) == island.end();
        });
        ASSERT_GE(static_cast<int>(land.size()), nappers);
        std::vector<Handle<RoruzeBase>> sleepers;
        for (int i = 0; i < nappers; ++i) {
            Drive(fmt::format("clear-cell {0} {1}\nput {0} {1} {2}", land[i]->PosX(), land[i]->PosY(), LeafTent));
            Drive(fmt::format("give-creature 2500201 {} {}", land[i]->PosX(), land[i]->PosY()));
            sleepers.push_back(CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().back());
            sleepers.back()->SetStamina(0);
        }
        for (int step = 0; step < 160 && CampEngine::Mod_CreatureMgr().CountNappers() < nappers; ++step)
            Drive("wait 0.25");
        ASSERT_EQ(CampEngine::Mod_CreatureMgr().CountNappers(), nappers);
        Main().NextMissionTimerDone();
        EXPECT_EQ(CampEngine::Mod_CreatureMgr().CountNappers(), std::max(0, nappers - wakes));
        const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
        EXPECT_TRUE(toast->IsBeforeItsFade());
        EXPECT_EQ(toast->StringID(), words);
        Drive(AfterRise);
    }
}

// Nothing holds her clock: behind a window over the board, or under a finger on it, she still sends the island home
// herself seven seconds after the clear, and the clear ends once the board is back.
TEST_F(MissionIslandTest, AWindowOverTheBoardDoesNotHoldTheAngelsClock) {
    ExpectHerOwnTouchUnder("click btnMainShop/btnSelf\nwait 1\nexpect popup == PopupMainShop", "key Escape");
}

TEST_F(MissionIslandTest, AFingerOnTheBoardDoesNotHoldTheAngelsClock) {
    ExpectHerOwnTouchUnder("press 640 400\nmove 660 420", "release 660 420");
}

// The window that leads to the creature camp refuses to go while the island's clear plays out: held for as long as
// that window is up, the clear would never end, and its button would never work. The refused press says why.
TEST_F(MissionIslandTest, AWindowThatWaitsForTheClearDoesNotHoldTheAngelForGood) {
    Drive("open-creature-camp");
    StartAt(PlainMission);
    HealIsland();
    ASSERT_TRUE(PopupManager::Instance().Show(E_Resource::Popup_GOCreaturesCamp));
    Drive(
        "wait 1\nclick btnOk\nwait 1\nexpect popup == Popup_GOCreaturesCamp\n"
        "expect-text screenToastMessage The island is still being healed: press again once the angel has "
        "finished.\nwait 60");
    EXPECT_EQ(User().Missionlevel, PlainMission + 1) << "the clear waited behind the window";
    EXPECT_FALSE(Main().IsClearMissionEffect());
    Drive("click btnOk\nuntil camp == SUB_CREATURE within 10\nexpect errors == 0");
}

// So does the balloon's invitation, whose gift comes only with the join: a press while the clear plays keeps the
// window and its gift, and lets the angel go, so that the next press joins.
TEST_F(MissionIslandTest, TheBalloonsInvitationKeepsItsGiftWhileTheClearPlays) {
    ScheduleEvent(true);
    StartAt(PlainMission);
    HealIsland();
    Event_PopupNotice3::Open();
    Drive(
        "wait 1\nclick btnJoin\nwait 1\nexpect popup == Event_PopupNotice3\n"
        "expect-text screenToastMessage The island is still being healed: press again once the angel has "
        "finished.\nwait 30");
    EXPECT_EQ(User().Missionlevel, PlainMission + 1) << "the clear waited behind the invitation";
    Drive("click btnJoin\nuntil camp == EVENT within 10\nexpect errors == 0");
}

// The angel's touch is the moment a clear is written: once her purifying ends, a kill keeps the new level.
TEST_F(MissionIslandTest, AClearThroughTheAngelOutlivesAKill) {
    StartAt(PlainMission);
    HealIsland();
    TouchAngelWhenReady();
    for (int frame = 0; frame < 200 && !Island().IsAlreadyCleared(); ++frame) Drive("wait 0.05");
    ASSERT_EQ(User().Missionlevel, PlainMission + 1);

    KillAndRelaunch();
    EXPECT_EQ(User().Missionlevel, PlainMission + 1);
    EXPECT_EQ(Global::DataMgr().CampData()->GetMissionData(PlainMission), nullptr) << "the cleared island rises again";
}

TEST_F(MissionIslandTest, ASavedIslandThatLostAnObjectOfItsDeadLandRisesAfresh) {
    StartAt(PlainMission);
    const auto dead = std::ranges::find_if(
        Island().Cells, [](const CampCell* cell) { return cell->IsRequiredHeal() && !cell->IsEmpty(); });
    ASSERT_NE(dead, Island().Cells.end());
    const Vec2Int spoiled = (*dead)->Pos();
    (*dead)->Campobject()->Despawn();
    Drive("relaunch\nuntil island.uid == 12\nwait 3.5");

    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(spoiled);
    EXPECT_TRUE(cell->IsRequiredHeal());
    EXPECT_FALSE(cell->IsEmpty()) << "its designed object is back";
    Drive("expect errors == 0");
}

TEST_F(MissionIslandTest, TheFirstLessonsEndWithTheirTreesButBonusIslandsDoNot) {
    const Handle<CampObjectBase> tree = CampEngine::Mod_ObjectFct().Make(LifeSprout);
    ASSERT_TRUE(tree);
    const Vec3 farAway = CampEngine::CellPositionToWorldPosition(2, 2);

    // Bonus islands share the lessons' numbers, and nothing else of them.
    User().Missionlevel = 1;
    for (const int bonusLevel : {1, 2}) {
        User().BonusMissionLevel = bonusLevel;
        Main().ClearMission();
        Main().StartMission(true);
        Drive(AfterRise);
        ASSERT_TRUE(Island().IsBonusMission());
        ASSERT_EQ(Island().UID, bonusLevel);
        Main().CheckMissionIslandCompleteByFloatingObject({tree}, farAway);
        Main().CheckMissionIslandCompleteByMerge(eChainType::TREE_OF_LIFE, 2, farAway);
        Drive("wait 1");
        EXPECT_FALSE(Main().IsClearMissionEffect()) << "bonus island " << bonusLevel;
        EXPECT_FALSE(CampEngine::IsShowAngel()) << "bonus island " << bonusLevel;
    }

    // The first lesson is done when its tree is put down, wherever that is, with no cell healed.
    StartAt(1);
    ASSERT_FALSE(Island().IsBonusMission());
    Main().CheckMissionIslandCompleteByFloatingObject({tree}, farAway);
    EXPECT_TRUE(Main().IsClearMissionEffect());
    EXPECT_TRUE(CampEngine::IsShowAngel());
    TouchAngelWhenReady();
    Drive("until missionLevel == 2 within 10");

    // The second lesson is done when a merge makes its tree, and only a tree of its own level.
    Drive("until island.uid == 2 within 30\nwait 3.5");
    ASSERT_FALSE(Island().IsBonusMission());
    Main().CheckMissionIslandCompleteByMerge(eChainType::TREE_OF_LIFE, 1, farAway);
    EXPECT_FALSE(Main().IsClearMissionEffect());
    Main().CheckMissionIslandCompleteByMerge(eChainType::TREE_OF_LIFE, 2, farAway);
    EXPECT_TRUE(Main().IsClearMissionEffect());
    TouchAngelWhenReady();
    Drive("until missionLevel == 3 within 10");
    Drive("expect errors == 0");
}

TEST_F(MissionIslandTest, ABonusIslandLiftsItsCloudsWaveByWave) {
    User().Missionlevel = PlainMission;
    User().BonusMissionLevel = 1;
    Main().ClearMission();
    Main().StartMission(true);
    Drive(AfterRise);
    ASSERT_TRUE(Island().IsBonusMission());
    const Installed<LogSink, CapturedLog> log;

    const auto cellsOfWave = [](int wave) {
        std::vector<CampCell*> cells;
        std::ranges::copy_if(Island().Cells, std::back_inserter(cells),
                             [wave](const CampCell* cell) { return cell->Celldata()->CloudUnlockSequence() == wave; });
        return cells;
    };
    const auto first = cellsOfWave(1);
    const auto second = cellsOfWave(2);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(std::ranges::all_of(first, &CampCell::IsEmpty)) << "a clouded cell waits for its object";

    // Healing what is open lifts the first wave, with its objects, and brings the second one step nearer.
    HealIsland();
    CampEngine::CheckMissionCloudState();
    Drive("wait 2.5");
    EXPECT_TRUE(std::ranges::none_of(first, &CampCell::IsClouded));
    EXPECT_EQ(cellsOfWave(1), second);
    EXPECT_TRUE(std::ranges::any_of(first, [](const CampCell* cell) { return !cell->IsEmpty(); }));
    EXPECT_TRUE(std::ranges::all_of(second, &CampCell::IsClouded));
    EXPECT_FALSE(Main().IsClearMissionEffect());

    HealIsland();
    CampEngine::CheckMissionCloudState();
    Drive("wait 2.5");
    EXPECT_TRUE(std::ranges::none_of(Island().Cells, &CampCell::IsClouded));
    EXPECT_TRUE(std::ranges::any_of(second, [](const CampCell* cell) { return !cell->IsEmpty(); }));
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "a cell with nothing under its cloud opens empty";
    Drive("expect errors == 0");
}

TEST_F(MissionIslandTest, TheHealBudgetCountsOrbsMergedAsFarAsThePlayerCan) {
    const SpecManager& specs = Global::SpecMgr();
    const auto amountOf = [&specs](int level) {
        return specs.TryGetConsumeSpec(*specs.TryGetObjectSpecByChainType(eChainType::LIFE_ESSENCE, level))->Amount;
    };
    ModuleObjectFactory& factory = CampEngine::Mod_ObjectFct();
    ASSERT_LT(factory.GetMaxPossessLevelByChainType(eChainType::LIFE_ESSENCE), 2);

    EXPECT_EQ(Camp::CalcuateTotalHealAmountByMerge(1, 50), 50 * amountOf(1)) << "nothing to merge into";
    EXPECT_EQ(Camp::CalcuateTotalHealAmountByMerge(1, 0), 0);

    // Once an orb of level 2 is held, every three of level 1 count as one of it; level 3 is not held yet.
    ASSERT_TRUE(factory.Make(*specs.TryGetObjectSpecByChainType(eChainType::LIFE_ESSENCE, 2)));
    EXPECT_EQ(Camp::CalcuateTotalHealAmountByMerge(1, 50), 16 * amountOf(2) + 2 * amountOf(1));

    // Without a tree, the orbs are of level 1, and at least 30 of them.
    ASSERT_EQ(factory.GetMaxPossessLevelByChainType(eChainType::TREE_OF_LIFE), 0);
    EXPECT_EQ(Main().DetermineRequiredHealAmount(), Camp::CalcuateTotalHealAmountByMerge(1, 30));
}

/// What a generated island is made of, cell by cell.
using Layout = std::vector<std::tuple<int, int, int, int>>;

Layout LayoutOf(const MissionIsland& island) {
    Layout layout;
    for (const CampCell* cell : island.Cells) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        layout.emplace_back(cell->PosX(), cell->PosY(), cell->Celldata()->RequiredHeal(),
                            object ? object->ObjectID() : 0);
    }
    std::ranges::sort(layout);
    return layout;
}

TEST_F(MissionIslandTest, AGeneratedIslandFollowsItsTemplateAndItsSeed) {
    Layout first;
    {
        const Installed<RandomSource, SeededRandom> random(7);
        StartAt(GeneratedMission);
        first = LayoutOf(Island());
    }
    const MissionIsland& island = Island();
    ASSERT_EQ(island.type, E_MISSIONISLAND_TYPE::AUTO_NORMAL);
    const int templateID = island.Userdata->templateID;
    const auto levelTemplate = Global::SpecMgr().TryGetLevelTemplateSpec(templateID);
    ASSERT_TRUE(levelTemplate);

    size_t templateCells = 0;
    std::set<Vec2Int, decltype([](Vec2Int a, Vec2Int b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); })> quest;
    for (const auto& [id, cluster] : levelTemplate->dictAllClusters) {
        templateCells += cluster->listCells.size();
        if (cluster->type != E_CLUSTER_TYPE::QUEST) continue;
        for (const ClusterCellSpec& spec : cluster->listCells) quest.insert(spec.coordinate);
    }
    EXPECT_EQ(island.Cells.size(), templateCells);

    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    int deadHealing = 0;
    for (const CampCell* cell : island.Cells) {
        const CampCellData& record = *cell->Celldata();
        EXPECT_EQ(record.Areaid(), templateID);
        EXPECT_TRUE(record.IsMissionCell());
        if (cell->IsRequiredHeal() && !cell->IsCompleteDead()) {
            EXPECT_GE(record.RequiredHeal(), 10);
            EXPECT_EQ(record.RequiredHeal() % 10, 0);
            deadHealing += record.RequiredHeal();
        }
        // Land that only a merge heals always has something to merge.
        if (cell->IsCompleteDead()) EXPECT_TRUE(cell->Campobject() && cell->Campobject()->IsMergeable());
        if (quest.contains(cell->Pos() - origin)) {
            ASSERT_TRUE(cell->Campobject());
            EXPECT_THAT(cell->Campobject()->ObjectID(), testing::AnyOf(1102001, 1102002, 1102003, 1410101, 1410201));
        }
    }
    EXPECT_GT(deadHealing, 0);
    EXPECT_EQ(deadHealing, island.Userdata->totalHealAmount);

    {
        const Installed<RandomSource, SeededRandom> random(7);
        StartAt(GeneratedMission);
    }
    EXPECT_EQ(LayoutOf(Island()), first);
    Drive("expect errors == 0");
}

TEST_F(MissionIslandTest, TheAngelStandsBeforeTheIslandAndAsksForATouchOnlyWhereTheLessonDoes) {
    StartAt(PlainMission);
    const auto occupied = std::ranges::find_if(
        Island().Cells, [](const CampCell* cell) { return cell->Campobject() && cell->Campobject()->NewSkin(); });
    ASSERT_NE(occupied, Island().Cells.end());
    const CampObjectBase& object = *(*occupied)->Campobject();
    CampEngine::ShowAngel((*occupied)->DisplayPos());
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Handle<SceneObject> arrow = angel->Object().Find("tapArrow");
    ASSERT_TRUE(arrow);
    // She sorts in front of the island's figures, so that nothing on her cell or before it covers her face.
    EXPECT_LT(angel->Object().Position().z, object.NewSkin()->Object().Position().z);
    for (const CampCell* cell : Island().Cells) {
        const Handle<CampObjectBase>& standing = cell->Campobject();
        if (standing && standing->NewSkin()) {
            EXPECT_LT(angel->Object().Position().z, standing->NewSkin()->Object().Position().z);
        }
    }
    angel->Init();

    // Past the lessons she touches herself in her time: an arrow would ask for a tap that is never needed.
    HealIsland();
    Drive("until island.angelReady == true within 8");
    EXPECT_FALSE(arrow->IsActive());
    Main().OnTouchAngel(true);
    Drive("wait 10");

    // Mission 3's lesson has just said "tap her": the arrow shows whom it means, once a touch counts.
    StartAt(3);
    HealIsland();
    ASSERT_TRUE(CampEngine::IsShowAngel());
    Drive("until island.angelShown == true within 4\nwait 0.2");
    ASSERT_TRUE(angel->IsActive());
    EXPECT_FALSE(arrow->IsActive()) << "not while she comes down";
    Drive("until island.angelReady == true within 8");
    EXPECT_TRUE(arrow->IsActive());
    Main().OnTouchAngel(true);
    EXPECT_FALSE(arrow->IsActive()) << "once touched, she asks for nothing more";
}

// She is drawn in front of what stands on her cell, wings and all: a finger anywhere on what shows of her is on her,
// not on the tree behind her, in either shape of the window.
TEST_F(MissionIslandTest, ATapAnywhereOnWhatShowsOfTheAngelIsHers) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Collider* box = angel->Object().GetComponent<Collider>().Get();
    // Her wings beat while she waits: she is looked at through a whole beat.
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("resize {}", size));
        for (int beat = 0; beat < 4; ++beat) {
            Drive("wait 0.3");
            const Vec2 feet(angel->Object().Position());
            int outside = 0;
            for (float x = -200; x <= 200; x += 6) {
                for (float y = -80; y <= 320; y += 6) {
                    const Vec2 point = feet + Vec2(x, y);
                    if (!angel->ShowsAt(point)) continue;
                    const auto hits = Collider::PickAll(point);
                    outside +=
                        std::ranges::none_of(hits, [&](const Handle<Collider>& hit) { return hit.Get() == box; });
                }
            }
            EXPECT_EQ(outside, 0) << "points of her drawn body that a tap passes through";
        }
    }
}

// Her box reaches over the cells beside her hem and under her wings, where she does not show: a finger there on a
// tree beside her takes a tree, and she still waits for her touch.
TEST_F(MissionIslandTest, AFingerOnATreeBesideTheAngelTakesTheTree) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    // She comes down clear of the things, so she is set where the most empty cells lie about her for the trees.
    const auto cells = Island().Cells;
    angel->SetPosition((*std::ranges::max_element(cells, {}, EmptyCellsAbout))->DisplayPos());
    const Collider& box = *angel->Object().GetComponent<Collider>();
    const Vec2 feet(angel->Object().Position());
    const Vec2Int hers = CampEngine::WorldPositionToCellPosition(Vec3(feet, 0));
    std::vector<Handle<CampObjectBase>> trees;
    std::vector<Handle<SpriteRenderer>> pictures;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            CampCell* cell = CampEngine::GetCampCell(hers.x + dx, hers.y + dy);
            if (!cell || !cell->IsEmptyAndActive()) continue;
            Drive(fmt::format("put {} {} 1100105", cell->PosX(), cell->PosY()));
            trees.push_back(cell->Campobject());
            std::ranges::copy(trees.back()->NewSkin()->TryGetAllSpriteRenderers(), std::back_inserter(pictures));
        }
    }
    // A finger is not a point: one well inside a tree's picture and her box, off her body, on the tree's own cell.
    const auto isOnATreeBesideHer = [&](Vec2 at) {
        const CampCell* under =
            CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(Vec3(at, 0)));
        if (!under || std::ranges::count(trees, under->Campobject()) == 0) return false;
        return std::ranges::all_of(
            std::array{Vec2(0, 0), Vec2(-6, 0), Vec2(6, 0), Vec2(0, -6), Vec2(0, 6)}, [&](Vec2 step) {
                const Vec2 near = at + step;
                return box.Contains(near) && !angel->ShowsAt(near) &&
                       std::ranges::any_of(pictures, [&](const auto& picture) { return ShowsAt(*picture, near); });
            });
    };
    std::optional<Vec2> point;
    for (float x = -132; x <= 132 && !point; x += 6) {
        for (float y = -48; y <= 240 && !point; y += 6) {
            if (isOnATreeBesideHer(feet + Vec2(x, y))) point = feet + Vec2(x, y);
        }
    }
    ASSERT_TRUE(point) << "no tree beside her shows in her box";
    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*point);
    Drive(fmt::format("tap {} {}\nwait 0.3", screen.x, World::Current().ScreenSize().y - screen.y));
    EXPECT_EQ(std::ranges::count(trees, CampEngine::SelectedObject()), 1) << "a tree beside her is selected";
    EXPECT_TRUE(angel->IsReadyToClick()) << "she still waits for her touch";
}

namespace {

std::vector<Handle<SpriteRenderer>> PicturesOf(const auto& skins) {
    std::vector<Handle<SpriteRenderer>> pictures;
    for (const auto& skin : skins) std::ranges::copy(skin->TryGetAllSpriteRenderers(), std::back_inserter(pictures));
    return pictures;
}

std::vector<Handle<SpriteRenderer>> PicturesOfThings(const std::vector<Handle<CampObjectBase>>& things) {
    std::vector<Handle<ObjectSkin>> skins;
    skins.reserve(things.size());
    for (const auto& thing : things) skins.push_back(thing->NewSkin());
    return PicturesOf(skins);
}

bool IsOnAPicture(const std::vector<Handle<SpriteRenderer>>& pictures, Vec2 at) {
    return std::ranges::any_of(pictures, [at](const auto& picture) { return ShowsAt(*picture, at); });
}

/// A point in the angel's box and her light, off her body, where `isOn` holds on every side of a finger; none where
/// there is none.
std::optional<Vec2> PointInTheAngelsLight(const std::function<bool(Vec2)>& isOn) {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Collider& box = *angel->Object().GetComponent<Collider>();
    const Vec2 feet(angel->Object().Position());
    for (float x = -132; x <= 132; x += 4) {
        for (float y = -60; y <= 240; y += 4) {
            const Vec2 at = feet + Vec2(x, y);
            const bool isSeenThrough = std::ranges::all_of(
                std::array{Vec2(0, 0), Vec2(-6, 0), Vec2(6, 0), Vec2(0, -6), Vec2(0, 6)}, [&](Vec2 step) {
                    const Vec2 near = at + step;
                    return box.Contains(near) && angel->IsInHerLight(near) && !angel->IsUnderFinger(near) && isOn(near);
                });
            if (isSeenThrough) return at;
        }
    }
    return std::nullopt;
}

}  // namespace

// Her light is seen through: where a tree about her or a creature walking by shows in her beam or its pool, a finger
// on it takes that tree or creature and leaves her waiting, in either shape of the window.
TEST_F(MissionIslandTest, AThingOrACreatureSeenThroughTheAngelsLightTakesTheFingerOnIt) {
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const std::vector<Handle<CampObjectBase>> trees = PutAboutTheWaitingAngel(1100105);
    const Vec2 feet(angel->Object().Position());
    Drive("give-creature 2500201");
    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetAllCreatureList().back();
    ASSERT_TRUE(creature);
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("resize {}\nwait 0.3", size));
        creature->SetPosition(Vec3(feet + Vec2(600, 0), 0));
        const std::vector<Handle<SpriteRenderer>> treePictures = PicturesOfThings(trees);
        const std::optional<Vec2> onATree =
            PointInTheAngelsLight([&](Vec2 at) { return IsOnAPicture(treePictures, at); });
        ASSERT_TRUE(onATree) << "no tree shows through her light";
        ExpectTakenFromTheAngel(*onATree, eEngineState::HOVERINGOBJECT);
        CampEngine::DeselectCurrentObject();

        // Beside her, in the pool at her feet, where no tree stands in front of it.
        bool isCreatureTried = false;
        for (const Vec2 beside :
             {Vec2(50, -20), Vec2(-50, -20), Vec2(40, 0), Vec2(-40, 0), Vec2(0, -40), Vec2(0, -20)}) {
            creature->SetPosition(Vec3(feet + beside, 0));
            Drive("wait 0");
            const std::vector<Handle<SpriteRenderer>> itsPictures = PicturesOf(std::array{creature->Skin()});
            const std::optional<Vec2> onIt =
                PointInTheAngelsLight([&](Vec2 at) { return IsOnAPicture(itsPictures, at); });
            if (!onIt) continue;
            isCreatureTried = true;
            ExpectTakenFromTheAngel(*onIt, eEngineState::HOVERINGCREATURE);
            CampEngine::DeselectCurrentCreature();
            break;
        }
        EXPECT_TRUE(isCreatureTried) << "no creature beside her shows in her light";
    }
}

// A thing just found shows its name under an arrow over it, drawn in front of the angel's light: a finger on the name
// or the arrow where it stands in her light, off her body, is on that thing, not on her.
TEST_F(MissionIslandTest, TheArrowOverAThingInTheAngelsLightTakesTheFingerOnIt) {
    const std::vector<Handle<CampObjectBase>> blades = PutAboutTheWaitingAngel(1110301);
    for (const auto& blade : blades) blade->ShowArrowGuid();
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(fmt::format("resize {}\nwait 0.3", size));
        const std::vector<Handle<SpriteRenderer>> bladePictures = PicturesOfThings(blades);
        const std::optional<Vec2> onAnArrow = PointInTheAngelsLight([&](Vec2 at) {
            return !IsOnAPicture(bladePictures, at) &&
                   std::ranges::any_of(blades, [at](const auto& blade) { return blade->IsArrowAt(at); });
        });
        ASSERT_TRUE(onAnArrow) << "no arrow over a thing shows in her light";
        ExpectTakenFromTheAngel(*onAnArrow, eEngineState::HOVERINGOBJECT);
        CampEngine::DeselectCurrentObject();
    }
}

// Her box is a rectangle about her: a finger in it on the land beside her beam, off her body, her arrow and her light,
// is not on her, and she still waits for her touch.
TEST_F(MissionIslandTest, AFingerBesideTheAngelButOffHerDoesNotSendTheIslandHome) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Collider& box = *angel->Object().GetComponent<Collider>();
    const Vec2 feet(angel->Object().Position());
    const auto isOffHer = [&](Vec2 at) {
        return std::ranges::all_of(
            std::array{Vec2(0, 0), Vec2(-8, 0), Vec2(8, 0), Vec2(0, -8), Vec2(0, 8)}, [&](Vec2 step) {
                return box.Contains(at + step) && !angel->IsUnderFinger(at + step) && !angel->IsInHerLight(at + step);
            });
    };
    std::optional<Vec2> point;
    for (float y = -30; y <= 60 && !point; y += 6) {
        for (float x = 40; x <= 130 && !point; x += 6) {
            if (isOffHer(feet + Vec2(x, y))) point = feet + Vec2(x, y);
        }
    }
    ASSERT_TRUE(point) << "no point of her box lies off her";
    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*point);
    Drive(fmt::format("tap {} {}\nwait 0.3", screen.x, World::Current().ScreenSize().y - screen.y));
    EXPECT_TRUE(angel->IsReadyToClick()) << "she still waits for her touch";
}

// She comes down on a cell of the island that shows her whole: where trees stand about the cell she is sent to, she
// comes down on open land and over little of them.
TEST_F(MissionIslandTest, TheAngelComesDownWhereSheHidesNoTree) {
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    // Sent to the cell in sight with the most room about it, where the trees will stand.
    const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
    std::vector<CampCell*> inSight;
    std::ranges::copy_if(Island().Cells, std::back_inserter(inSight), [&](const CampCell* cell) {
        const Rect figure = Module_missionAngel::AreaAt(Vec2(cell->DisplayPos()), angel->AsksForTouch());
        return open.Intersection(figure) == figure;
    });
    ASSERT_FALSE(inSight.empty());
    const Vec3 sentTo = (*std::ranges::max_element(inSight, {}, EmptyCellsAbout))->DisplayPos();
    const Vec2Int hers = CampEngine::WorldPositionToCellPosition(sentTo);
    std::vector<Rect> trees;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            CampCell* cell = CampEngine::GetCampCell(hers.x + dx, hers.y + dy);
            if (!cell || !cell->IsEmptyAndActive()) continue;
            Drive(fmt::format("put {} {} 1100105", cell->PosX(), cell->PosY()));
            for (const auto& picture : cell->Campobject()->NewSkin()->TryGetAllSpriteRenderers())
                if (const std::optional<Rect> bounds = picture->Bounds()) trees.push_back(*bounds);
        }
    }
    ASSERT_FALSE(trees.empty()) << "no tree stands about her cell";
    CampEngine::ShowMissionAngel(sentTo, 0);
    Drive("until island.angelReady == true within 8");
    const auto covered = [&](Vec3 place) {
        const Rect figure = Module_missionAngel::FigureAt(Vec2(place));
        float area = 0;
        for (const Rect& tree : trees) {
            const Rect both = tree.Intersection(figure);
            if (!both.IsEmpty()) area += both.Size().x * both.Size().y;
        }
        return area;
    };
    const Vec3 now = angel->Object().Position();
    EXPECT_FALSE(CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(now))->Campobject())
        << "she stands on a thing";
    EXPECT_LT(covered(now), covered(sentTo) / 4) << "she stands over the trees about her cell";
}

// Her cell is picked at random and may lie at the view's edge or off it. She comes whole into the open part of the view
// on the island cell nearest to it that shows her so, and the view stays where the player has it, in either shape.
TEST_F(MissionIslandTest, TheAngelComesWholeIntoTheOpenViewOnTheIslandAndTheViewStays) {
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(std::string("resize ") + size);
        StartAt(PlainMission);
        Camera& camera = CampEngine::WorldCamera();
        Rect island{Vec2(Island().Cells.front()->DisplayPos()), Vec2(Island().Cells.front()->DisplayPos())};
        for (const CampCell* cell : Island().Cells) island = island.Including(Vec2(cell->DisplayPos()));
        // The view holds the island's left half; her cell is its rightmost.
        CampEngine::SetWorldCameraModuleProperty(island.min.x, island.Centre().y, 600);
        const auto rightmost =
            std::ranges::max_element(Island().Cells, {}, [](const CampCell* cell) { return cell->DisplayPos().x; });
        const Vec3 before = camera.Object().Position();
        HealIsland();
        CampEngine::ShowAngel((*rightmost)->DisplayPos());
        Drive("until island.angelReady == true within 8\nwait 0.5");
        const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
        ASSERT_TRUE(angel && angel->IsActive());
        EXPECT_EQ(camera.Object().Position(), before) << "the view moved";
        const Rect open = HudBands::OpenPartOf(camera.ViewRect());
        EXPECT_EQ(open.Intersection(angel->Area()), angel->Area()) << "not whole in the open view";
        const Vec2 at(angel->Object().Position());
        EXPECT_TRUE(std::ranges::any_of(Island().Cells, [at](const CampCell* cell) {
            return Vec2(cell->DisplayPos()) == at;
        })) << "she stands off the island";
        Main().OnTouchAngel(true);
        Drive("wait 10");
    }
    Drive("expect errors == 0");
}

// Touched near the top of the view, she rises and fades under the currency bar, not up behind it where her wings
// show through its glass.
TEST_F(MissionIslandTest, TheAngelLeavesUnderTheTopBarWhenSheStandsNearIt) {
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(std::string("resize ") + size);
        StartAt(PlainMission);
        Camera& camera = CampEngine::WorldCamera();
        const auto topmost =
            std::ranges::max_element(Island().Cells, {}, [](const CampCell* cell) { return cell->DisplayPos().y; });
        const Vec2 place((*topmost)->DisplayPos());
        // The open view's top lies a little over her halo.
        CampEngine::SetWorldCameraModuleProperty(place.x, place.y, 600);
        const float openTop = HudBands::OpenPartOf(camera.ViewRect()).max.y;
        CampEngine::SetWorldCameraModuleProperty(place.x, place.y + (place.y + 360 - openTop), 600);
        HealIsland();
        CampEngine::ShowAngel(Vec3(place, 0));
        Drive("until island.angelReady == true within 8\nwait 0.5");
        const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
        ASSERT_TRUE(angel && angel->IsActive());
        const Rect open = HudBands::OpenPartOf(camera.ViewRect());
        ASSERT_EQ(open.Intersection(angel->Area()), angel->Area()) << "she came down under the bar";
        Main().OnTouchAngel(true);
        float highest = open.min.y;
        for (int frame = 0; frame < 50 && angel->IsActive(); ++frame) {
            Drive("wait 0.05");
            if (const std::optional<float> top = angel->IsActive() ? angel->DrawnTop() : std::nullopt)
                highest = std::max(highest, *top);
        }
        EXPECT_LE(highest, open.max.y + 5) << "she rose behind the bar";
        Drive("wait 10");
    }
    Drive("expect errors == 0");
}

// Where she comes down by a column of the HUD's buttons, the creatures that gather around her wait where the player
// sees them, not behind the column: her welcome points lie well out past her wings.
TEST_F(MissionIslandTest, TheCreaturesAtTheAngelWaitClearOfTheHudsColumns) {
    for (const char* size : {"1280 800", "720 1280"}) {
        SCOPED_TRACE(size);
        Drive(std::string("resize ") + size);
        StartAt(PlainMission);
        for (int i = 0; i < 6; ++i) Drive("give-creature 2500201");
        Drive("wait 4");
        Rect island{Vec2(Island().Cells.front()->DisplayPos()), Vec2(Island().Cells.front()->DisplayPos())};
        for (const CampCell* cell : Island().Cells) island = island.Including(Vec2(cell->DisplayPos()));
        // The view holds the island's left half; she comes on its rightmost cell in sight, by the right column.
        CampEngine::SetWorldCameraModuleProperty(island.min.x, island.Centre().y, 600);
        const auto rightmost =
            std::ranges::max_element(Island().Cells, {}, [](const CampCell* cell) { return cell->DisplayPos().x; });
        HealIsland();
        CampEngine::ShowAngel((*rightmost)->DisplayPos());
        const Rect open = HudBands::OpenPartOf(CampEngine::WorldCamera().ViewRect());
        // Those sent out from under the column come to stand by its edge: each on land, and none on another.
        const auto isAtTheEdge = [&open](const Rect& body) {
            constexpr float Near = 2;
            return body.min.x - open.min.x < Near || open.max.x - body.max.x < Near || body.min.y - open.min.y < Near ||
                   open.max.y - body.max.y < Near;
        };
        const auto isOnLand = [](Vec3 feet) {
            const CampCell* cell = CampEngine::GetCampCellOnCoordinate(CampEngine::WorldPositionToCellPosition(feet));
            return cell && cell->IsActiveGrid() && !cell->Isdisabled() && !cell->IsClouded();
        };
        int gathered = 0;
        for (int frame = 0; frame < 6 * Driver::FramesPerSecond; ++frame) {
            Game().Step(1);
            std::vector<Handle<RoruzeBase>> waiting;
            for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
                if (creature->CurrentStateID() == STATE::MOVE_TO_ANGEL && !creature->IsWalking()) {
                    waiting.push_back(creature);
                }
            }
            for (const Handle<RoruzeBase>& creature : waiting) {
                const Rect body = creature->BodyArea();
                ++gathered;
                ASSERT_TRUE(!body.Overlaps(CampEngine::WorldCamera().ViewRect()) || open.Intersection(body) == body)
                    << "waiting at her behind the HUD: " << creature->ToString();
                if (!isAtTheEdge(body)) continue;
                ASSERT_TRUE(isOnLand(creature->GetPosition())) << "off the land: " << creature->ToString();
                for (const Handle<RoruzeBase>& other : waiting) {
                    ASSERT_TRUE(other == creature || !other->BodyArea().Overlaps(body))
                        << "heaped at the HUD's edge: " << creature->ToString() << " at " << body.min.x << ","
                        << body.min.y;
                }
            }
        }
        EXPECT_GT(gathered, 0) << "none waited by her";
        Main().OnTouchAngel(true);
        Drive("wait 10");
    }
    Drive("expect errors == 0");
}

// The creatures that gather about her wait beside her or before her, where they show, and none behind her figure.
TEST_F(MissionIslandTest, TheCreaturesAtTheAngelWaitWhereHerFigureHidesNone) {
    StartAt(PlainMission);
    for (int i = 0; i < 6; ++i) Drive("give-creature 2500201");
    Drive("wait 4");
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Rect figure = Module_missionAngel::AreaAt(Vec2(angel->Object().Position()), angel->AsksForTouch());
    std::set<int> gathered;
    for (int frame = 0; frame < 3 * Driver::FramesPerSecond; ++frame) {
        Game().Step(1);
        for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            if (creature->CurrentStateID() != STATE::MOVE_TO_ANGEL || creature->IsWalking()) continue;
            if (!gathered.insert(creature->UID()).second) continue;
            EXPECT_FALSE(creature->BodyArea().Overlaps(figure)) << "behind her: " << creature->ToString();
        }
    }
    EXPECT_EQ(gathered.size(), 6u);
}

// The creatures gather on the island around the angel and rest there; once she is touched and the island is cleared,
// its cells close, from 2 s on they fall away, and at 5 s the island is gone. None is left standing at rest where the
// island was: each is on land or on its way there, and off the island by the time it is gone.
TEST_F(MissionIslandTest, TheCreaturesAtTheAngelComeOffTheIslandBeforeItFalls) {
    Drive("open-area 0");
    StartAt(PlainMission);
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    for (int i = 0; i < 3; ++i) Drive("give-creature 2500201");
    Drive("wait 4");
    const std::vector<CampCell*> island = Island().Cells;
    const auto cellUnder = [](const RoruzeBase& creature) {
        return CampEngine::GetCampCellOnCoordinate(
            CampEngine::WorldPositionToCellPosition(Vec3(Vec2(creature.GetPosition()), 0)));
    };
    const auto isOnLand = [&](const RoruzeBase& creature) {
        const CampCell* under = cellUnder(creature);
        return under && under->IsActiveGrid() && (!under->Isclosed() || under->IsRequiredHeal());
    };
    const auto countOnTheIsland = [&] {
        return std::ranges::count_if(creatures.TryGetAllCreatureList(), [&](const Handle<RoruzeBase>& creature) {
            return std::ranges::find(island, cellUnder(*creature)) != island.end();
        });
    };
    HealIsland();
    // Touched once they are at rest by her, as the camp's own touch comes.
    Drive("until island.angelReady == true within 8\nwait 5");
    ASSERT_GT(countOnTheIsland(), 0) << "they gathered on the island";
    Main().OnTouchAngel(true);
    for (int frame = 0; frame < 200 && !Island().IsAlreadyCleared(); ++frame) Drive("wait 0.05");
    ASSERT_TRUE(Island().IsAlreadyCleared());
    for (int step = 1; step <= 9; ++step) {
        Drive("wait 0.5");
        for (const Handle<RoruzeBase>& creature : creatures.TryGetAllCreatureList()) {
            const bool isAtRest = creature->CurrentStateID() == STATE::IDLE && !creature->IsWalking();
            EXPECT_TRUE(isOnLand(*creature) || !isAtRest)
                << step * 0.5 << " s after the clear: " << creature->ToString();
        }
    }
    EXPECT_EQ(countOnTheIsland(), 0) << "left in the sky where the island was";
    Drive("expect errors == 0");
}

// A Life Spark tapped as a healed island's banner comes, with no dead land left, stays and says why; the words stand
// clear of the banner in the middle of the screen, which they would hide if they stood over a spark there.
TEST_F(MissionIslandTest, ASparkTappedAsTheClearsBannerComesSaysWhyItStaysClearOfTheBanner) {
    constexpr int Spark = 1200101;
    Drive("resize 1280 800\nopen-area 0");
    StartAt(3);
    for (CampCell* cell : Main().FineDeathUnlockedCell()) {
        if (!Utils::IsOnMissionIsland(*cell)) cell->ClarifyByMerge();
    }
    const CampCell& nearIsland = *Island().Cells.front();
    const CampCell* spot = nullptr;
    for (const CampCell* cell : Main().Cells()) {
        if (!cell->IsEmptyAndActive() || Utils::IsOnMissionIsland(*cell) || !Main().AreaCloudsOver(*cell).empty()) {
            continue;
        }
        const auto distance = [&](const CampCell* other) { return glm::length(Vec2(other->Pos() - nearIsland.Pos())); };
        if (!spot || distance(cell) < distance(spot)) spot = cell;
    }
    ASSERT_TRUE(spot);
    Drive(fmt::format("set-value consume_confirm 0\nput {} {} {}", spot->PosX(), spot->PosY(), Spark));
    HealIsland();
    ASSERT_FALSE(CampSkillClarify2::HasLandToHeal());
    TouchAngelWhenReady();
    Drive(fmt::format("look-at-cell {} {} 500", spot->PosX(), spot->PosY()));

    const auto madeIt = [] {
        const auto shown = World::Current().Scenes().FindAll<FadeGroup>();
        const auto found = std::ranges::find_if(
            shown, [](const Handle<FadeGroup>& group) { return group->Object().Name() == "madeit"; });
        return found == shown.end() ? Handle<FadeGroup>() : *found;
    };
    for (int frame = 0; frame < 200 && !madeIt(); ++frame) Drive("wait 0.05");
    const Handle<FadeGroup> banner = madeIt();
    ASSERT_TRUE(banner) << "the clear shows its banner";
    Drive(fmt::format("tap-cell {} {}\nwait 0.4", spot->PosX(), spot->PosY()));
    Drive(fmt::format("expect-cell {} {} {}", spot->PosX(), spot->PosY(), Spark));
    Drive(
        "expect-text screenToastMessage No dead land to heal just now. Keep it for later, or throw it away if you need "
        "the room.");
    ASSERT_TRUE(madeIt()) << "the banner still shows";
    const auto toast = ToastMessage::Instance()->Object().GetComponentInChildren<ToastEffect>(Search::All);
    const Rect words = Widget::Of(toast->Object()).WorldRect();
    const Rect ribbon = Widget::Of(banner->Object()).WorldRect();
    EXPECT_TRUE(words.max.y <= ribbon.min.y || words.min.y >= ribbon.max.y)
        << "the words over the banner: " << words.min.y << " to " << words.max.y << ", the banner " << ribbon.min.y
        << " to " << ribbon.max.y;
    Drive("expect errors == 0");
}

/// A new player's board, with the first lesson under way.
class AngelInALessonTest : public PlayTest {};

// The angel may come while a lesson's hand holds the view on its own cells, here at the screen's right edge: the view
// stays with the lesson, and goes to show her whole once the lesson lets go.
TEST_F(AngelInALessonTest, TheViewGoesToTheAngelOnceTheLessonLetsGoOfIt) {
    Drive(R"(lobby
        until popup == Popup_Dialogue within 6
        wait 0.5
        click next
        click next
        click check
        until tutorial.guiding == true within 10)");
    const Camera& camera = CampEngine::WorldCamera();
    const Rect view = camera.ViewRect();
    const Vec3 before = camera.Object().Position();
    CampEngine::ShowAngel(Vec3(view.max.x - 20, view.Centre().y, 0));
    Drive("wait 1.5");
    EXPECT_EQ(camera.Object().Position(), before) << "the view left the lesson";

    Drive("follow-hand\nuntil tutorial.guiding == false within 10\nwait 1.5");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    ASSERT_TRUE(angel && angel->IsActive());
    const Rect figure = Module_missionAngel::AreaAt(Vec2(angel->Object().Position()), angel->AsksForTouch());
    // The least glide brings her edge onto the open part's, within a rounding.
    const Rect open = HudBands::OpenPartOf(camera.ViewRect());
    EXPECT_EQ(Rect(open.min - Vec2(0.5f), open.max + Vec2(0.5f)).Intersection(figure), figure);
    Drive("expect errors == 0");
}

// She descends onto her cell as she comes. Once she shows, her halo stays within what the view keeps in sight of her,
// so that the glide that shows her whole also shows her coming: else her head came down behind the top bars.
TEST_F(AngelInALessonTest, TheAngelComesDownWithinWhatTheViewShowsOfHer) {
    Drive("lobby\nskip-lessons\nmission 5\nwait 4");
    const Camera& camera = CampEngine::WorldCamera();
    const Vec2 place = camera.ViewRect().Centre();
    CampEngine::ShowAngel(Vec3(place, 0));
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    ASSERT_TRUE(angel && angel->IsActive());
    const Handle<SceneObject> figure = angel->Object().Find("figure");
    ASSERT_TRUE(figure);
    const FadeGroup& fade = *figure->GetComponent<FadeGroup>();
    const SpriteRenderer& halo = *figure->Find("halo")->GetComponent<SpriteRenderer>();
    const float top = Module_missionAngel::AreaAt(place, false).max.y;
    for (int step = 1; step <= 16; ++step) {
        Drive("wait 0.1");
        const std::optional<Rect> drawn = halo.Bounds();
        ASSERT_TRUE(drawn);
        if (fade.Alpha() >= 0.9f) EXPECT_LE(drawn->max.y, top) << step * 0.1f << " s into her coming";
    }
    // Touched, she raises the orb over her head, where once raised it does not hide her face.
    Drive("wait 0.5");
    ASSERT_TRUE(angel->IsReadyToClick());
    angel->PlayActivate();
    const SpriteRenderer& head = *figure->Find("head")->GetComponent<SpriteRenderer>();
    const SpriteRenderer& orb = *figure->Find("orb")->GetComponent<SpriteRenderer>();
    Drive("wait 0.2");
    for (int step = 3; step <= 10; ++step) {
        Drive("wait 0.1");
        const std::optional<Rect> face = head.Bounds();
        const std::optional<Rect> held = orb.Bounds();
        ASSERT_TRUE(face);
        if (held) EXPECT_FALSE(held->Contains(face->Centre())) << step * 0.1f << " s into her going";
    }
}

}  // namespace

// The arrow that bounces over her head asks for a tap on her: a finger on it is on her, as on a thing's arrow.
TEST_F(MissionIslandTest, AFingerOnTheArrowOverTheAngelIsOnHer) {
    StartAt(3);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    ASSERT_TRUE(angel->Object().Find("tapArrow")->IsActive());
    const Vec2 feet(angel->Object().Position());
    std::optional<Vec2> onArrow;
    for (float y = 250; y <= 420 && !onArrow; y += 4) {
        if (angel->IsUnderFinger(feet + Vec2(0, y)) && !angel->ShowsAt(feet + Vec2(0, y)))
            onArrow = feet + Vec2(0, y + 30);
    }
    ASSERT_TRUE(onArrow && angel->IsUnderFinger(*onArrow)) << "no point of the arrow over her";
    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*onArrow);
    Drive(fmt::format("tap {} {}\nwait 0.3", screen.x, World::Current().ScreenSize().y - screen.y));
    EXPECT_FALSE(angel->IsReadyToClick()) << "the tap on her arrow did not reach her";
}

struct WingTipCase {
    const char* size;
    float side;
    const char* name;
};
void PrintTo(const WingTipCase& row, std::ostream* out) {
    *out << row.name;
}
class AngelWingTipTest : public MissionIslandTest, public testing::WithParamInterface<WingTipCase> {};

// Her wings reach out to the rim of her box, over what stands beside her: a finger on either wing tip is on her, as on
// the rest of her, in either shape of the window.
TEST_P(AngelWingTipTest, AFingerOnTheAngelsWingTipIsOnHer) {
    const WingTipCase& row = GetParam();
    Drive(std::string("resize ") + row.size);
    StartAt(PlainMission);
    HealIsland();
    Drive("until island.angelReady == true within 8");
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    const Vec2 feet(angel->Object().Position());
    std::optional<Vec2> tip;
    for (float y = 100; y <= 240; y += 2) {
        for (float x = 0; x <= 160; x += 2) {
            const Vec2 point = feet + Vec2(row.side * x, y);
            if (angel->ShowsAt(point) && (!tip || x > std::abs(tip->x - feet.x))) tip = point;
        }
    }
    ASSERT_TRUE(tip) << "no wing drawn";
    // A little in from the very tip, where the finger is plainly on the feathers.
    const Vec2 screen = CampEngine::WorldCamera().WorldToScreen(*tip - Vec2(row.side * 3, 0));
    Drive(fmt::format("tap {} {}\nwait 0.3", screen.x, World::Current().ScreenSize().y - screen.y));
    EXPECT_FALSE(angel->IsReadyToClick()) << "the tap on her wing tip did not reach her";
}
constexpr WingTipCase WingTipCases[] = {
    {"1280 800", -1, "LeftWingWide"},
    {"1280 800", 1, "RightWingWide"},
    {"720 1280", -1, "LeftWingUpright"},
    {"720 1280", 1, "RightWingUpright"},
};
INSTANTIATE_TEST_SUITE_P(Wings, AngelWingTipTest, testing::ValuesIn(WingTipCases),
                         [](const auto& info) { return std::string(info.param.name); });
