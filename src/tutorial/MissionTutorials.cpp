// The lessons of the first five missions on the main camp.
// Each starts when its island has risen, talks, and then guides the player's hand; the board stays suspended while a
// dialogue or a camera move shows. Missions 6 to 10 are in LaterMissionTutorials.cpp.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/merge/MergeGuide.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/MissionIsland.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/resources/E_Resource.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "tutorial/MissionLessonSteps.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace MissionLessons;
using Quillmara::UI::Dialogue::DialogueType;
using enum eTutorialType;

constexpr int TreeOfLifeLv1 = 1100101;
constexpr int TreeOfLifeLv2 = 1100102;
constexpr int PigEggChain = 5001;
constexpr int FirstArea = 1;

constexpr float FirstMeetFlight = 1;
constexpr float PurchasedEffectSeconds = 8;
constexpr float SproutDelay = 5;
constexpr float MagnetGuideDelay = 0.3f;
/// What a merge has just made stays in sight this long before a dialogue about it covers the board: the results land
/// 0.4 s after the merge, and then stand for about two and a half seconds with their light and sparkle.
constexpr float RewardMomentSeconds = 3;

constexpr Vec2Int FirstSproutCell{15, 14};
/// The fewest alike that merge.
constexpr std::size_t EggsInAMerge = 3;
constexpr Vec2Int MagnetEggCell{16, 15};
/// Where mission 4's hand asks for the merge of five, around which its two new things land.
constexpr Vec2Int FiveMergeCell{18, 16};
/// Mission 4's five, the first of them the one that the hand moves.
constexpr std::array<Vec2Int, 5> Mission4Five{{{18, 17}, {16, 16}, {17, 16}, {19, 16}, {20, 16}}};
/// Mission 3's lesson looks here, and names the grey ground nearest to it: that much of it must show.
constexpr Vec2Int HarvestCell{16, 16};
constexpr std::size_t DeadLandShown = 3;

void ShowPurchasedEffect(Vec2Int cell) {
    CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", PurchasedEffectSeconds, At(cell));
}

/// Whether the creature that the pig's eggs hatch is on the board.
bool IsPigHatched() {
    return std::ranges::any_of(CampEngine::Mod_CreatureMgr().TryGetAllCreatureList(),
                               [](const auto& creature) { return creature && creature->ChaindID() == PigEggChain; });
}

/// The island's dead cells nearest to `cell`, nearest first, at most `count` of them.
TutorialAnimationController::Cells DeadCellsNear(Vec2Int cell, std::size_t count) {
    TutorialAnimationController::Cells dead;
    const Camp* camp = CampEngine::Mod_CampMgr().GetMainCamp();
    if (const MissionIsland* island = camp ? camp->CurrentMissionIsland() : nullptr) {
        for (const CampCell* each : island->Cells) {
            if (each->IsRequiredHeal()) dead.push_back(each->Pos());
        }
    }
    std::ranges::stable_sort(dead, {}, [cell](Vec2Int each) {
        const Vec2Int offset = each - cell;
        return offset.x * offset.x + offset.y * offset.y;
    });
    if (dead.size() > count) dead.resize(count);
    return dead;
}

/// The usual camera move onto `cell`, moved or widened just enough that the cell and the creatures on the board stand
/// whole in sight, whatever the window's shape: the talks that follow speak of them. A wide window shows them at the
/// usual view already.
void FocusWithCreatures(Vec2Int cell, Callback<> then) {
    LessonView view{Vec2(At(cell)), ModuleTutorialManager::FocusSize};
    Rect area = AreaOfCells(std::span(&cell, 1));
    for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
        const Rect body = creature ? creature->BodyArea() : Rect{};
        if (!body.IsEmpty()) area = area.Including(body.min).Including(body.max);
    }
    view = FitLessonView(view, CampEngine::WorldCamera().Aspect(), LessonFrameOn(Canvas::ScreenSize()), area);
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, view.centre.x, view.centre.y, view.size,
                                      std::move(then));
}

/// How far the view may glide to clear the magnet's button, and in what steps, in pixels of the screen.
constexpr float MagnetClearanceReach = 480;
constexpr float MagnetClearanceStep = 16;

/// The pictures of the board's objects in sight, in the world camera's screen space.
std::vector<Rect> PicturesOnScreen(const Camera& camera) {
    std::vector<Rect> pictures;
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return pictures;
    const auto inSight = [](const CampObjectBase& object) {
        return object.Campcell() && !object.Campcell()->IsLocked() && object.NewSkin();
    };
    for (const Handle<CampObjectBase>& object : camp->GetAllObjects(inSight)) {
        const auto sprite = object->NewSkin()->GetSpriteRenderer();
        const std::optional<Rect> bounds = sprite ? sprite->Bounds() : std::nullopt;
        if (!bounds) continue;
        const Vec2 corner = camera.WorldToScreen(bounds->min);
        const Vec2 opposite = camera.WorldToScreen(bounds->max);
        pictures.push_back({glm::min(corner, opposite), glm::max(corner, opposite)});
    }
    return pictures;
}

/// The magnet lesson lights its button over a dimmed board, and what stands behind the button would seem hidden by
/// it; the eggs that the lesson speaks of, `eggs` with their pictures, must show in the open too, clear of the HUD. The
/// view glides, at its zoom, by the least that clears the button of every picture on the board while the eggs stand
/// whole inside the lesson's frame. Where no such glide exists, it glides by the least that shows the eggs whole,
/// should they not show so already, or draws back where no glide at this zoom shows them all; else it stays.
void KeepClearOfMagnet(const Rect& button, const Rect& eggs) {
    const Camera& camera = CampEngine::WorldCamera();
    const std::vector<Rect> pictures = button.IsEmpty() ? std::vector<Rect>{} : PicturesOnScreen(camera);
    const auto clears = [&](Vec2 shift) {
        return std::ranges::none_of(pictures, [&](const Rect& picture) {
            return Rect{picture.min + shift, picture.max + shift}.Overlaps(button);
        });
    };
    const LessonView now{Vec2(camera.Object().Position()), camera.OrthographicSize()};
    const float worldPerPixel = 2 * now.size / World::Current().ScreenSize().y;
    const Vec2 frame = LessonFrameOn(Canvas::ScreenSize());
    // Pictures move on the screen by `shift` when the view moves the other way.
    const auto movedBy = [&](Vec2 shift) { return LessonView{now.centre - shift * worldPerPixel, now.size}; };
    // Whole inside the lesson's frame, and out of the HUD's bands, which reach further in than the frame at the top.
    const auto showsEggs = [&](Vec2 shift) {
        if (eggs.IsEmpty()) return true;
        const LessonView moved = movedBy(shift);
        const Vec2 half{moved.size * camera.Aspect(), moved.size};
        const Rect open = HudBands::OpenPartOf({moved.centre - half, moved.centre + half});
        return ShowsWhole(moved, camera.Aspect(), frame, eggs) && open.Intersection(eggs) == eggs;
    };
    const bool eggsShow = showsEggs(Vec2(0));
    if (eggsShow && clears(Vec2(0))) return;

    std::optional<Vec2> best;
    std::optional<Vec2> bestForEggs;
    for (float dy = -MagnetClearanceReach; dy <= MagnetClearanceReach; dy += MagnetClearanceStep) {
        for (float dx = -MagnetClearanceReach; dx <= MagnetClearanceReach; dx += MagnetClearanceStep) {
            const Vec2 shift{dx, dy};
            if (best && glm::length(shift) >= glm::length(*best)) continue;
            if (!showsEggs(shift)) continue;
            if (!bestForEggs || glm::length(shift) < glm::length(*bestForEggs)) bestForEggs = shift;
            if (clears(shift)) best = shift;
        }
    }
    if (!best && !eggsShow) best = bestForEggs;
    if (best) {
        const Vec2 target = movedBy(*best).centre;
        return CampEngine::SetCameraFocusOnPoint(FocusSeconds, 0, target.x, target.y, CampEngine::KeepZoom);
    }
    // Eggs spread wider than the frame at this zoom, as in a window held upright: the view draws back to show them.
    if (eggsShow) return;
    const LessonView fitted = FitLessonView(now, camera.Aspect(), frame, eggs);
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, 0, fitted.centre.x, fitted.centre.y, fitted.size);
}

/// Acts on one of the lobby's services, when there is a lobby.
template <typename Service, typename Action>
void WithLobby(Action action) {
    if (Service* const service = ServiceSlot<Service>::Get()) action(*service);
}

/// Releases an object as a bubble over a cell, with the arrow that asks for a tap.
void OfferInBubble(int objectID, Vec2Int cell) {
    const Handle<CampObjectBase> object = CampEngine::Mod_ObjectFct().Make(objectID);
    if (!object) return SRLog::LogErrorFormat("[ModuleTutorialManager] Cannot make {}", objectID);
    const auto bubble = CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, 0, At(cell));
    if (bubble) bubble->SetTutorialArrow(true);
}

}  // namespace

void ModuleTutorialManager::TalkAfterReward(DialogueType dialogue, Callback<> onComplete, bool isHarvestable,
                                            bool holdsBoardAsItOpens) {
    TalkOnceTapsPause(dialogue, std::move(onComplete), isHarvestable, holdsBoardAsItOpens, RewardMomentSeconds);
}

void ModuleTutorialManager::StartMissionLesson(int mission) {
    using Start = void (ModuleTutorialManager::*)();
    static constexpr Start Lessons[] = {
        &ModuleTutorialManager::StartMission1Tutorial, &ModuleTutorialManager::StartMission2Tutorial,
        &ModuleTutorialManager::StartMission3Tutorial, &ModuleTutorialManager::StartMission4Tutorial,
        &ModuleTutorialManager::StartMission5Tutorial, &ModuleTutorialManager::StartMission6Tutorial,
        &ModuleTutorialManager::StartMission7Tutorial, &ModuleTutorialManager::StartMission8Tutorial,
        &ModuleTutorialManager::StartMission9Tutorial, &ModuleTutorialManager::StartMission10Tutorial,
    };
    if (mission < 1 || mission > static_cast<int>(std::size(Lessons))) return;
    // The island comes up while the player is busy on the board, and most of these lessons open with a look at their
    // cells or a talk that holds the board: that waits, so that the next tap does not hit something else in a view
    // that moved under it, or land on the talk's dim.
    const bool wasPaced = std::exchange(_isFirstStepAfterTapsPause, true);
    (this->*Lessons[mission - 1])();
    _isFirstStepAfterTapsPause = wasPaced;
}

// Mission 1: the first merge.

void ModuleTutorialManager::StartMission1Tutorial() {
    const Script script{TUTORIALMISSION1, CampGuard::NotInEventCamp, Marking::ByItsScript};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission1));
}

void ModuleTutorialManager::ShowTutorialPopupMission1() {
    CampEngine::SetStateSuspend();
    for (const Vec2Int cell : FirstEggs) ShowPurchasedEffect(cell);
    const Vec3 eggs = At(FirstEggsMergeCell);
    CampEngine::SetCameraFocusOnPointWithTween(
        FirstMeetFlight, eggs.x, eggs.y, FocusSize, Ease::InCirc,
        {this, [this] {
             Talk(DialogueType::FirstMeet, Step(&ModuleTutorialManager::OnPopupMission1Closed), true);
             AppEventManager::Instance().FtueFunnel(FtueFunnelAppEvent::TUTORIAL_01_POPUP_APPEARED);
             Ftue(FtueType::FTUE_04);
         }});
}

void ModuleTutorialManager::OnPopupMission1Closed() {
    SetTutorialDone(TUTORIALMISSION1);
    _isTutorialPlaying = false;
    CampEngine::SetStateUnsuspended();
    AppEventManager::Instance().FtueFunnel(FtueFunnelAppEvent::TUTORIAL_01_POPUP_CLOSED);
    GuideMove({FirstEggs[0], FirstEggs[1], FirstEggs[2]}, FirstEggs[2], FirstEggsMergeCell,
              E_Resource::TutorialAnimation_1, {}, 0);
    ResumeTutorial();
}

// The first creature.

void ModuleTutorialManager::StartCreatureTutorial() {
    const Script script{TUTORIALCREATURE, CampGuard::NotInEventCamp, Marking::ByItsScript};
    if (!Admit(script)) return;
    if (PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupCreature))) Ftue(FtueType::FTUE_05);
}

void ModuleTutorialManager::ShowTutorialPopupCreature() {
    TalkAfterReward(DialogueType::MakeCreature, Step(&ModuleTutorialManager::OnPopupCreature_2Closed), false, true);
}

void ModuleTutorialManager::OnPopupCreature_2Closed() {
    FocusWithCreatures(FirstSproutCell, Step(&ModuleTutorialManager::OnCreatureCampArrived));
    _isTutorialPlaying = false;
    CampEngine::SetStateUnsuspended();
    ResumeTutorial();
}

void ModuleTutorialManager::OnCreatureCampArrived() {
    ChestIslandManager::Instance().ActivateChestIsland();
    CampEngine::Mod_CampMgr().OpenCampArea(0, 0);
    Ftue(FtueType::FTUE_06);
    Tweens::DelayedCall(SproutDelay, Step(&ModuleTutorialManager::GiveFirstSprout)).InRealTime();
}

void ModuleTutorialManager::GiveFirstSprout() {
    SetTutorialDone(TUTORIALCREATURE);
    OfferInBubble(TreeOfLifeLv1, FirstSproutCell);
    ShowPurchasedEffect(FirstSproutCell);
}

// Mission 2: three guided merges, up to the first tree of life.

void ModuleTutorialManager::StartMission2Tutorial() {
    const Script script{TUTORIALMISSION2, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupMission2));
}

void ModuleTutorialManager::ShowTutorialPopupMission2() {
    CampEngine::SetStateSuspend();
    Focus({16, 15}, {this, [this] {
                         Ftue(FtueType::FTUE_08);
                         Talk(DialogueType::Merge, Step(&ModuleTutorialManager::OnPopupMission2Closed));
                     }});
}

void ModuleTutorialManager::OnPopupMission2Closed() {
    CampEngine::SetStateUnsuspended();
    const GuidedMerge& merge = Mission2Merges[0];
    GuideMove({merge.lit[0], merge.lit[1], merge.lit[2]}, merge.lit[0], merge.to, E_Resource::TutorialAnimation_2_1,
              Step(&ModuleTutorialManager::ShowTutorialAnimation2_2), 0);
}

void ModuleTutorialManager::ShowTutorialAnimation2_2() {
    const GuidedMerge& merge = Mission2Merges[1];
    GuideMove({merge.lit[0], merge.lit[1], merge.lit[2]}, merge.lit[0], merge.to, E_Resource::TutorialAnimation_2_2,
              Step(&ModuleTutorialManager::ShowTutorialAnimation2_3), FocusSize);
}

void ModuleTutorialManager::ShowTutorialAnimation2_3() {
    // The sprout of the merge before lands on its cell only now.
    Tweens::DelayedCall(1, {this,
                            [this] {
                                const GuidedMerge& merge = Mission2Merges[2];
                                GuideMove({merge.lit[0], merge.lit[1], merge.lit[2]}, merge.lit[0], merge.to,
                                          E_Resource::TutorialAnimation_2_3,
                                          Step(&ModuleTutorialManager::OnPopupMission1_6ClearClosed), FocusSize);
                            }})
        .InRealTime();
}

void ModuleTutorialManager::OnPopupMission1_6ClearClosed() {
    // The last hand's look was the lesson's last move: the view stays where it showed the merge.
    _isTutorialPlaying = false;
    ResumeTutorial();
}

void ModuleTutorialManager::StartMission2ClearTutorial(Callback<> callback) {
    const Script script{TUTORIALMISSION2CLEAR, CampGuard::NotInEventCamp, Marking::UpFront};
    if (!Passes(script.guard)) return;
    _mission2ClearCallback = std::move(callback);
    // Interrupted in its dialogue, the lesson is done; the mission still has to be cleared.
    if (IsTutorialDone(script.type)) return std::exchange(_mission2ClearCallback, {})();
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorial2Clear));
}

void ModuleTutorialManager::ShowTutorial2Clear() {
    _isTutorialPlaying = true;
    Ftue(FtueType::FTUE_09);
    SetHarvest(false);
    TalkAfterReward(DialogueType::TreeOfLife,
                    {this,
                     [this] {
                         _isTutorialPlaying = false;
                         std::exchange(_mission2ClearCallback, {})();
                         ResumeTutorial();
                     }},
                    true);
}

// Mission 3: harvesting with creatures, and the first orb.

void ModuleTutorialManager::StartMission3Tutorial() {
    const Script script{TUTORIALMISSION3, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorial3));
}

void ModuleTutorialManager::ShowTutorial3() {
    FocusShowing(HarvestCell, DeadCellsNear(HarvestCell, DeadLandShown),
                 {this, [this] {
                      Ftue(FtueType::FTUE_10);
                      Talk(DialogueType::Harvest, Step(&ModuleTutorialManager::CloseTutorial3));
                  }});
}

void ModuleTutorialManager::CloseTutorial3() {
    EndLesson();

    if (!TreesOfLife().empty()) {
        // The lesson's own hand comes wherever its tree stands: the view comes to the tree's land next.
        CheckDoubleTabEffectForTutorial3(/*onlyWholeInTheOpen=*/false);
        ObservableTutorialToDoubleTab(3);
    } else {
        const auto floating = CampEngine::Mod_FloatingObjectMgr().GetFloatingListByType(eChainType::TREE_OF_LIFE);
        if (floating.empty()) {
            // The player can only go on with a tree, so one comes.
            SRLog::LogError("[ModuleTutorialManager] There is no flower floating object in the camp.");
            OfferInBubble(TreeOfLifeLv2, FirstSproutCell);
        } else if (floating.front()) {
            floating.front()->SetTutorialArrow(true);
        }
    }
    // The lesson's last look, and the view stays there: only a tree that the look leaves out, whose double tap the
    // lesson now asks for, brings the view on just far enough to show it.
    Focus({16, 16}, {this, [this] {
                         Rect trees;
                         for (const Handle<CampObjectBase>& tree : TreesOfLife()) {
                             if (!tree->Campcell()) continue;
                             const Vec2Int cell = tree->Campcell()->Pos();
                             const Rect area = AreaOfCells(std::span(&cell, 1));
                             trees = trees.IsEmpty() ? area : trees.Including(area.min).Including(area.max);
                         }
                         KeepInSight(trees);
                     }});
}

void ModuleTutorialManager::KeepInSight(const Rect& shown) {
    if (shown.IsEmpty()) return;
    const Camera& camera = CampEngine::WorldCamera();
    const LessonView now{Vec2(camera.Object().Position()), camera.OrthographicSize()};
    const LessonView fitted = FitLessonView(now, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), shown);
    if (fitted == now) return;
    // Nothing waits on this move: the board stays the player's, and a touch on it stops the view where it is rather
    // than being taken for a tap on the view that was.
    CampEngine::Mod_CameraMgr().GiveBackView(FocusSeconds, fitted.centre, fitted.size);
}

void ModuleTutorialManager::StartFirstHarvestOnMission3() {
    if (Admit({TUTORIALMISSION3_Harvest, CampGuard::NotInEventCamp, Marking::UpFront})) Ftue(FtueType::FTUE_11);
}

void ModuleTutorialManager::StartFirstOrbConsumeOnMission3() {
    if (!Admit({TUTORIALMISSION3_Orb, CampGuard::NotInEventCamp, Marking::UpFront})) return;
    if (Global::DataMgr().MissionLevel() == 3) Ftue(FtueType::FTUE_12);
}

void ModuleTutorialManager::StartMission3ClearTutorial(Callback<> callback) {
    const Script script{TUTORIALMISSION3CLEAR, CampGuard::NotInEventCamp, Marking::ByItsScript};
    if (!Passes(script.guard)) return;
    _mission3ClearCallback = std::move(callback);
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorial3Clear));
}

void ModuleTutorialManager::ShowTutorial3Clear() {
    DisposeTutorialObserver();
    Ftue(FtueType::FTUE_13);
    HoldBoardAndTalk(DialogueType::Tutorial_Clear_3, {this, [this] {
                                                          SetTutorialDone(TUTORIALMISSION3CLEAR);
                                                          _isTutorialPlaying = false;
                                                          CampEngine::SetStateUnsuspended();
                                                          std::exchange(_mission3ClearCallback, {})();
                                                          ResumeTutorial();
                                                      }});
}

// Mission 4: a merge of five.

void ModuleTutorialManager::StartMission4Tutorial() {
    const Script script{TUTORIALMISSION4_0, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::StartTutorialMission4));
}

void ModuleTutorialManager::StartTutorialMission4() {
    _isTutorialPlaying = true;
    WatchQuests(_mission4Watch, [this](const QuestEvent& event) { return CheckTutorial4_5Merge(event); });
    // A merge of five that lands while the view moves, as one dropped just before the lesson may, ends the lesson
    // there: no hand and no second talk come after it.
    Focus({18, 15}, {_mission4Watch, [this] { OnMission4CameraArrived(); }});
    SetHarvest(false);
}

void ModuleTutorialManager::OnMission4CameraArrived() {
    Ftue(FtueType::FTUE_14);
    HideTreeAndOrbGuides();
    // The lesson waits for a finger that is down as the island comes up to lift, and a drag that it ends may have
    // merged some of the five already: a hand asking for that merge then could never be followed, and the lesson,
    // with harvest off, would hold the board for good. It goes on to its words at once.
    const auto& five = Mission4Five;
    const int id = IdOn(five.front());
    if (id == 0 || !std::ranges::all_of(five, [id](Vec2Int at) { return IdOn(at) == id; })) {
        _mission4Watch.RenewLife();
        TalkAfterFiveMerge(false);
        return;
    }
    GuideMove({five[0], five[1], five[2], five[3], five[4]}, five.front(), FiveMergeCell,
              E_Resource::TutorialAnimation_4, {}, 0);
}

bool ModuleTutorialManager::CheckTutorial4_5Merge(const QuestEvent& event) {
    if (event.questType != QuestType::MERGE_5) return false;
    TalkAfterFiveMerge(true);
    return true;
}

void ModuleTutorialManager::TalkAfterFiveMerge(bool isAfterReward) {
    Ftue(FtueType::FTUE_15);
    Callback<> then{this, [this] {
                        ObservableTutorialToDoubleTab(4);
                        FinishTutorial();
                    }};
    if (!isAfterReward) return HoldBoardAndTalk(DialogueType::Tutorial_Start_4, std::move(then));
    TalkAfterReward(DialogueType::Tutorial_Start_4, std::move(then), false, true);
}

// Mission 5: the magnet, the pig's eggs, and the first new area.

void ModuleTutorialManager::StartMission5Tutorial() {
    const Script script{TUTORIALMISSION5, CampGuard::NotInEventCamp, Marking::UpFront};
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialMission5));
}

void ModuleTutorialManager::ShowTutorialMission5() {
    CampEngine::SetStateSuspend();
    Ftue(FtueType::FTUE_17);
    Talk(DialogueType::Tutorial_Start_5,
         {this, [this] {
              // The lesson waits for the player's taps to pause, and they may have merged the eggs meanwhile: the
              // magnet would then point at nothing and hold back every later lesson. It goes on as after that merge.
              if (IsPigHatched() && CampEngine::GetCampObjects(PigEggChain, 1, false).size() < EggsInAMerge) {
                  // The magnet is the player's from this mission on, with or without eggs left to show it on.
                  WithLobby<LobbyControls>([](LobbyControls& controls) { controls.SetMagnetUI(true); });
                  CampEngine::SetStateUnsuspended();
                  return AfterMergePigEgg();
              }
              PointAtMagnetButton();
              FinishTutorial();
          }});
}

void ModuleTutorialManager::PointAtMagnetButton() {
    HideTreeAndOrbGuides();
    WithLobby<LobbyControls>([](LobbyControls& controls) {
        controls.SetMagnetUI(true);
        controls.SetMagnetTutorialArrow(true);
        // The eggs' cells and their pictures, which stand up over them.
        Rect eggs;
        for (const auto& egg : CampEngine::GetCampObjects(PigEggChain, 1, false)) {
            if (!egg || !egg->Campcell()) continue;
            const Vec2Int cell = egg->Campcell()->Pos();
            Rect area = AreaOfCells(std::span(&cell, 1));
            const auto sprite = egg->NewSkin() ? egg->NewSkin()->GetSpriteRenderer() : nullptr;
            if (const std::optional<Rect> drawn = sprite ? sprite->Bounds() : std::nullopt) {
                area = area.Including(drawn->min).Including(drawn->max);
            }
            eggs = eggs.IsEmpty() ? area : eggs.Including(area.min).Including(area.max);
        }
        KeepClearOfMagnet(controls.MagnetScreenArea(), eggs);
    });
    SetHarvest(false);
    // Eggs merged by hand before the button is pressed end the lesson as well, or its dim and arrow would stay, and
    // the board would refuse everything but eggs, for good.
    WatchQuests(_magnetWatch, [this](const QuestEvent& event) { return CheckMergeWithoutMagnet(event); });
}

void ModuleTutorialManager::ResumeMagnetLesson() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN || IsTutorialDone(TUTORIALMISSION5_2)) return;
    _isMagnetLessonResumed = true;
    PointAtMagnetButton();
}

void ModuleTutorialManager::ClickTutorialMagnetOnMission5() {
    // Once the eggs have been merged, pointing at them again would hold the board for an unlock long past.
    if (IsTutorialDone(TUTORIALMISSION5_2)) return;
    const Script script{TUTORIAL_MAGNET, CampGuard::MainCampOnly, Marking::UpFront, Holds::Nothing};
    if (_isMagnetLessonResumed && Passes(script.guard)) {
        _isMagnetLessonResumed = false;
        SetTutorialDone(script.type);
        PlayOrQueue(script, Step(&ModuleTutorialManager::SetMagnetObjectForMission5));
        return;
    }
    if (Admit(script)) PlayOrQueue(script, Step(&ModuleTutorialManager::SetMagnetObjectForMission5));
}

void ModuleTutorialManager::SetMagnetObjectForMission5() {
    for (const Handle<CampObjectBase>& egg : CampEngine::GetCampObjects(PigEggChain, 1, false)) {
        const CampCell* cell = egg ? egg->Campcell() : nullptr;
        if (!cell || cell->Pos() != MagnetEggCell) continue;
        HideTreeAndOrbGuides();
        egg->ShowArrowGuid();
        Focus(cell->Pos(), {});
        Ftue(FtueType::FTUE_18);
        SetHarvest(false);
        WithLobby<SelectionPanes>([](SelectionPanes& panes) { panes.SetObjectExtensionTutorialArrow(true); });
    }
    // The button has been pressed: its dim has nothing more to ask, whether or not an egg stands where the arrow goes.
    WithLobby<LobbyControls>([](LobbyControls& controls) { controls.SetMagnetTutorialArrow(false); });
    WatchQuests(_magnetWatch, [this](const QuestEvent& event) { return CheckMergeWithoutMagnet(event); });
}

bool ModuleTutorialManager::CheckMergeWithoutMagnet(const QuestEvent& event) {
    if (event.questType != QuestType::MERGE || event.questInfo.targetId != PigEggChain) return false;
    WithLobby<SelectionPanes>([](SelectionPanes& panes) { panes.SetObjectExtensionTutorialArrow(false); });
    SetTutorialDone(TUTORIALMISSION5_2);
    AfterMergePigEgg();
    return true;
}

void ModuleTutorialManager::StartMission5_2Tutorial() {
    const Script script{TUTORIALMISSION5_2, CampGuard::NotInEventCamp, Marking::ByItsScript, Holds::Nothing};
    if (!Admit(script)) return;
    _magnetWatch.RenewLife();
    PlayOrQueue(script, Step(&ModuleTutorialManager::Mission5_2Tutorial));
}

void ModuleTutorialManager::Mission5_2Tutorial() {
    Tweens::DelayedCall(MagnetGuideDelay, Step(&ModuleTutorialManager::ShowMission5MergeGuides)).InRealTime();
    Ftue(FtueType::FTUE_19);
    _isGuidingEggMerge = true;
    WatchQuests(_eggMergeWatch, [this](const QuestEvent& event) { return Mission5_MergeEvent(event); });
}

void ModuleTutorialManager::ShowMission5MergeGuides() {
    const auto eggs = CampEngine::GetCampObjects(PigEggChain, 1, false);
    TutorialAnimationController::Cells cells;
    for (const Handle<CampObjectBase>& egg : eggs) {
        if (egg && egg->Campcell()) cells.push_back(egg->Campcell()->Pos());
    }
    if (cells.empty()) return;
    HideTreeAndOrbGuides();
    // The eggs blink when the dim and its hand come, once the view has settled: blinking on a board with no hand yet,
    // they would ask for something that nothing shows.
    _tutorialAnimationController.SetDimAndIgnore(cells, FocusSize, Step(&ModuleTutorialManager::ShowEggMergeGuides));
}

void ModuleTutorialManager::ShowEggMergeGuides() {
    ModulePrefabFactory& pools = CampEngine::Mod_PrefabFct();
    for (const Handle<CampObjectBase>& egg : CampEngine::GetCampObjects(PigEggChain, 1, false)) {
        if (!egg || !egg->Campcell()) continue;
        const Handle<CampPoolItemContainer> item = pools.GetItem("MergeGuide");
        if (!item) continue;
        // Taking the item puts it back where its pool keeps it: once, before placing it.
        SceneObject& placed = item->GetItem();
        placed.SetPosition(egg->Campcell()->DisplayPos());
        if (const auto guide = placed.GetComponent<MergeGuide>()) guide->TwinkleGuide(egg->Spec()->SizeType);
        _poolList.push_back(item);
    }
}

bool ModuleTutorialManager::Mission5_MergeEvent(const QuestEvent& event) {
    const bool isMerge = event.questType == QuestType::MERGE || event.questType == QuestType::MERGE_5;
    if (!isMerge || event.questInfo.targetId != PigEggChain) return false;
    ReleaseMergeGuides();
    _tutorialAnimationController.Reset();
    AfterMergePigEgg();
    return true;
}

void ModuleTutorialManager::ReleaseMergeGuides() {
    for (const Handle<CampPoolItemContainer>& item : std::exchange(_poolList, {})) {
        CampEngine::Mod_PrefabFct().ReleaseItem(item);
    }
}

void ModuleTutorialManager::AfterMergePigEgg() {
    // The magnet and the guided merge both wait for the eggs: one merge makes one egg step.
    _magnetWatch.RenewLife();
    _eggMergeWatch.RenewLife();
    _isGuidingEggMerge = false;
    // However the eggs met, the magnet's dim and arrow have nothing more to point at.
    WithLobby<LobbyControls>([](LobbyControls& controls) { controls.SetMagnetTutorialArrow(false); });
    _isHatchingTalkAhead = true;
    SetTutorialDone(TUTORIALMISSION5_2);
    Ftue(FtueType::FTUE_21);
    // The board is held once the talk opens, not while the creature hatches: taps meanwhile pop what they touch, in
    // the view they were aimed at.
    TalkAfterReward(DialogueType::Tutorial_Pig_Creature, Step(&ModuleTutorialManager::OnPigCreatureTalked), false,
                    true);
}

void ModuleTutorialManager::OnPigCreatureTalked() {
    _isHatchingTalkAhead = false;
    SetHarvest(false);
    // This look stays: the padlock that it shows is the player's next tap, and the land that it opens comes out of the
    // clouds there, with its talk. The board takes no pan until then, so whatever else moves the view meanwhile, it
    // comes back here.
    _padlockWait.Start({14, 17}, FirstArea);
    _isTutorialPlaying = false;
    ResumeTutorial();
    _areaWatch.RenewLife();
    EventManager::AddSimpleEventListner(SimpleEventType::AREA_UNLOCKED, &_areaWatch,
                                        [this] { CheckOpenMainIsland_1(); });
    // The area may be open already, and then no unlock would ever come.
    CheckOpenMainIsland_1();
}

void ModuleTutorialManager::CheckOpenMainIsland_1() {
    if (!Global::DataMgr().IsAreaUnlocked(eCampType::MAIN, FirstArea)) return;
    _areaWatch.RenewLife();
    _padlockWait.Stop();
    CampEngine::SetStateUnsuspended();
    SetHarvest(true);
}

void ModuleTutorialManager::StartArea1RevealCompleteTutorial() {
    const Script script{TUTORIALAREA01_0, CampGuard::NotInEventCamp, Marking::UpFront};
    if (!Admit(script)) return;
    // The statue's arrow is the one to follow now: the hints over the trees and the orbs come back once it is gone.
    HideTreeAndOrbGuides();
    for (const auto& statue :
         CampEngine::GetCampObjectsFromChainType(eChainType::FORGOTTEN_STATUE, StatueLevel, false)) {
        if (statue) CampEngine::Mod_CampMgr().ShowArrowFollowedFromTheEdge(statue);
    }
    Global::DataMgr().KeyValuePair()->SetValue(StatueArrowKey, "1");
    PlayOrQueue(script, Step(&ModuleTutorialManager::ShowTutorialPopupArea1Reveal));
}

void ModuleTutorialManager::ShowTutorialPopupArea1Reveal() {
    // The clouds part while the player may still be tapping what the padlock's look showed.
    Ftue(FtueType::FTUE_23);
    // The talk gives back the lesson's hold, and its own as it hides: a clear of every hold here would take the talk's
    // too, and leave the next lesson's hold ending with the first popup that closes over it.
    HoldBoardAndTalk(DialogueType::UnLockArea_1, Step(&ModuleTutorialManager::FinishTutorial));
    ObservableTutorialToDoubleTab(5);
}
