#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analytics/FunnelSteps.h"
#include "base/Signal.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/LessonView.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/pools/CampPoolItemContainer.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"
#include "tutorial/PadlockWait.h"
#include "tutorial/TutorialAnimationController.h"
#include "tutorial/dialogue/DialogueData.h"

enum class eCampType;

class CampCell;
class CampObjectBase;
class CreatureHouse;
struct QuestEvent;
enum class E_Resource;

/// Starts the tutorials, one at a time, and remembers which are done. A tutorial that is asked for while another plays
/// waits in a queue, which lasts through changes of camp. It answers the board's questions from the moment the engine
/// makes it until the engine lets it go, across every change of camp.
class ModuleTutorialManager final : public CampEngineModule, public BoardTutorial {
public:
    /// How far the camera zooms in on what a lesson points at.
    static constexpr float FocusSize = 500;

    void Construct() override { _boardBinding = ServiceSlot<BoardTutorial>::Binding{*this}; }
    void Init() override;
    void Release() override;
    void Destroy() override { _boardBinding = ServiceSlot<BoardTutorial>::Binding{}; }

    bool IsTutorialDone(eTutorialType type) const override;
    /// Notifies even when it was done already.
    void SetTutorialDone(eTutorialType type);
    void CheckAndSetDone(eTutorialType type) override;
    Signal<eTutorialType> NotifyTutorialFinished;

    /// Queues the first step of a tutorial. It is skipped if `skipWhenDone` is done by its turn.
    void SuspendTutorial(Callback<> step, std::optional<eTutorialType> skipWhenDone = {});
    /// Lets the oldest queued step for the camp the player is in run, a moment from now.
    void ResumeTutorial();
    bool IsTutorialPlaying() const override { return _isTutorialPlaying; }
    std::size_t QueuedTutorialCount() const { return _suspendedTutorials.size(); }

    /// A hand or a dim is limiting what the player may do on the board.
    bool IsTutorialAnimationPlay() const override { return _tutorialAnimationController.LimitControl(); }
    bool IsLessonPointing() const override;
    bool IsGuidingEggMerge() const override { return _isGuidingEggMerge; }
    bool IsHatchingTalkAhead() const override { return _isHatchingTalkAhead; }
    bool IsOpeningTalkAhead() const override;
    bool CheckAnimAndMoveCell(const CampCell* cell) const override {
        return _tutorialAnimationController.IsMoveCell(cell) || _tutorialAnimationController.TakesInsteadOfMove(cell);
    }
    bool CheckMoveCellToTargetCell(const CampCell* moveCell, const CampCell* targetCell) const override;
    void ShowRefusedMove(CampObjectBase& object) override;
    void BringLessonIntoView() override { _tutorialAnimationController.BringStepIntoView(); }
    void DisableAnimation() override { _tutorialAnimationController.Reset(); }
    void DoubleTapHandFollowed(const CampObjectBase& object) override;
    TutorialAnimationController& AnimationController() { return _tutorialAnimationController; }

    /// Ends the watch that points an idle player at the trees.
    void DisposeTutorialObserver() override { _disposable.Dispose(); }
    void ResumeTutorialObserver() override;
    void ResumeMagnetLesson() override;
    bool ResumeCutLesson() override;

    // The scripts of the first missions. A clear tutorial calls back when the mission may be cleared.
    void StartMissionLesson(int mission) override;
    void StartMission1Tutorial() override;
    void StartCreatureTutorial() override;
    void StartMission2Tutorial() override;
    void StartMission2ClearTutorial(Callback<> callback) override;
    void StartMission3Tutorial() override;
    void StartFirstHarvestOnMission3() override;
    void StartFirstOrbConsumeOnMission3() override;
    void StartMission3ClearTutorial(Callback<> callback) override;
    void StartMission4Tutorial() override;
    void StartMission5Tutorial() override;
    void ClickTutorialMagnetOnMission5();
    void StartMission5_2Tutorial() override;
    void StartArea1RevealCompleteTutorial() override;
    void StartMission6Tutorial() override;
    void StartMission7Tutorial() override;
    void StartMission8Tutorial() override;
    void CollectChestIslandFirstTime(int chestObjID) override;
    void StartMission9Tutorial() override;
    void StartMission10Tutorial() override;
    void StartMission10ClearTutorial() override;

    // The scripts that explain a feature when the player first meets it.
    void StartFirstManaStoneConsume() override;
    void StartCoinAppear() override;
    void StartPearlConsumeTutorial() override;
    void StartFirstAncientStatue(CampObjectBase& host) override;
    void StartTuto_18() override;
    void StartTuto_19() override;
    void StartTuto_21(Handle<CampObjectBase> seal) override;
    void ShowTutorialBubble() override;
    void ShowMainCellHealTutorial() override;
    void ShowTutorialLockedScreen();
    void StartInventoryTutorial();
    void StartWelcomeCreatureCamp();
    void ShowQObject(int step) override;

private:
    enum class CampGuard { None, NotInEventCamp, MainCampOnly, CreatureCampOnly };
    /// A tutorial that is marked up front never runs again, even if it is interrupted.
    enum class Marking { UpFront, ByItsScript };
    /// Whether starting at once counts as playing. A few scripts let others start while they run.
    enum class Holds { TheTurn, Nothing };

    struct Script {
        eTutorialType type;
        CampGuard guard;
        Marking marking;
        Holds holds = Holds::TheTurn;
    };

    /// A lesson of a mission's start that is marked done as it is admitted, the talk that tells what it teaches, and
    /// its first step. From its admission until that talk closes, the save notes it, so that a restart plays it again.
    struct OpeningTalk {
        int mission;
        eTutorialType lesson;
        Quillmara::UI::Dialogue::DialogueType talk;
        void (ModuleTutorialManager::*firstStep)();
    };
    static std::span<const OpeningTalk> OpeningTalks();
    /// The save's note of an opening talk that has not closed: forgotten once its talk closes.
    void ForgetOpeningTalk(Quillmara::UI::Dialogue::DialogueType closed);
    /// Plays again, from its first step, the mission's opening lesson that a quit cut before its talk closed.
    bool ResumeOpeningTalk();

    struct QueuedStep {
        Callback<> step;
        std::optional<eTutorialType> skipWhenDone;
        /// The camp it was set off in, where it plays: it keeps its place in the queue while the player is in
        /// another. None for a step queued by hand, which plays in any camp.
        std::optional<eCampType> camp;
        /// Whether it holds the turn once it runs, as it would have had it not waited.
        bool holdsTurn = false;
    };

    static bool Passes(CampGuard guard);
    /// Whether `object` is lit by the hand's step and of the same kind as the thing the hand carries, but not that one.
    bool IsLikeTheCarriedOne(const CampObjectBase& object) const;
    static bool IsInItsCamp(const QueuedStep& queued);
    /// Lets the creatures harvest, or holds them while a lesson talks.
    static void SetHarvest(bool isOn);
    /// Whether the tutorial is to run. One that is marked up front is done from here on.
    bool Admit(const Script& script);
    /// Runs an admitted tutorial's first step, or queues it while another plays. True when it ran.
    bool PlayOrQueue(const Script& script, const Callback<>& firstStep);
    /// Queues it while a hand, a dim or a dialogue shows too.
    bool PlayOrQueueBehindDialogue(const Script& script, const Callback<>& firstStep);
    /// From the magnet's first arrow to the end of the hatching's dialogue. The lesson never holds the turn, so the
    /// lessons that wait for a dialogue or a hand wait for it as well.
    bool IsMagnetLessonUnderWay() const;
    /// Something other than the trees' call for a double tap asks for the player's attention: a lesson's hand, dim or
    /// arrows, a dialogue, or an arrow over an object of the board.
    bool IsAnotherMarkShowing() const;
    void Queue(const Script& script, const Callback<>& firstStep);
    /// The usual last step: gives back the board that the script suspended, and lets the next tutorial in.
    void FinishTutorial();
    /// The last step of a script that left the board free: lets the next tutorial in. A hold given back that was never
    /// taken would leave the next one's hold ending early.
    void EndLesson();

    /// Listens to the quest news until `handler` takes one, which ends the watch.
    void WatchQuests(Owner& watch, std::function<bool(const QuestEvent&)> handler);
    /// Opens the dialogue once the player's taps pause. The board stays as the caller left it meanwhile.
    void Talk(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete, bool isHarvestable = false);
    /// As `Talk` for a talk that the player's own play brings: the board is still theirs while the talk waits for
    /// their taps to pause, and is suspended as it opens. Where `waitsWhile` holds as the taps pause, the talk waits
    /// on until it no longer does, and then for the taps to pause again.
    void HoldBoardAndTalk(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete,
                          std::function<bool()> waitsWhile = {});
    /// As `Talk`, or as `HoldBoardAndTalk`, once the player has had a moment to see what a merge made.
    void TalkAfterReward(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete,
                         bool isHarvestable = false, bool holdsBoardAsItOpens = false);
    /// The one way that the three above open their dialogue: `notBefore` seconds on at the soonest, once the taps
    /// pause, suspending the board as it opens when `holdsBoardAsItOpens`. One that waits out a reward's moment lets
    /// the taps begun as it opens through to the board, as one that opens amid taps does.
    void TalkOnceTapsPause(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete, bool isHarvestable,
                           bool holdsBoardAsItOpens, double notBefore, std::function<bool()> waitsWhile = {});
    /// Runs `show` once the taps pause, `notBefore` seconds on at the soonest, and once `waitsWhile`, where given, no
    /// longer holds.
    void ShowOnceTapsPause(Callback<> show, double notBefore, std::function<bool()> waitsWhile);
    /// A lesson that only talks: the board rests while it does, and the lesson ends with the talk.
    void TalkThenFinish(FtueType step, Quillmara::UI::Dialogue::DialogueType dialogue);
    Callback<> Step(void (ModuleTutorialManager::*step)()) { return {this, step}; }
    /// Lights the objects on `lit` and has the hand show the move from `from` to `to`.
    void GuideMove(std::initializer_list<Vec2Int> lit, Vec2Int from, Vec2Int to, E_Resource hand, Callback<> then,
                   float focusSize);
    void OpenPicture(E_Resource popup, const std::string& picture, bool isLast, Callback<> onHide);

    // The mission scripts' steps.
    void ShowTutorialPopupMission1();
    void OnPopupMission1Closed();
    void ShowTutorialPopupCreature();
    void OnPopupCreature_2Closed();
    void OnCreatureCampArrived();
    void GiveFirstSprout();
    void ShowTutorialPopupMission2();
    void OnPopupMission2Closed();
    void ShowTutorialAnimation2_2();
    void ShowTutorialAnimation2_3();
    void OnPopupMission1_6ClearClosed();
    void ShowTutorial2Clear();
    void ShowTutorial3();
    void CloseTutorial3();
    /// The view stays as it is, unless `shown`, what the lesson now asks the player to tap, is not whole in sight: then
    /// it moves or widens just enough, and a touch on the board stops it.
    void KeepInSight(const Rect& shown);
    /// One hand at a time over a grown tree that a double tap sends a creature to; with `onlyWholeInTheOpen`, only
    /// over one whose hand shows whole in the part of the view that the HUD leaves open.
    void CheckDoubleTabEffectForTutorial3(bool onlyWholeInTheOpen);
    void ShowTutorial3Clear();
    void StartTutorialMission4();
    void OnMission4CameraArrived();
    bool CheckTutorial4_5Merge(const QuestEvent& event);
    /// Mission 4's words once its five are merged: after the reward's moment when the merge has just been made.
    void TalkAfterFiveMerge(bool isAfterReward);
    void ShowTutorialMission5();
    /// Dims all but the magnet's button and points at it; any merge of the eggs from here on ends the magnet's lesson.
    void PointAtMagnetButton();
    void SetMagnetObjectForMission5();
    bool CheckMergeWithoutMagnet(const QuestEvent& event);
    void Mission5_2Tutorial();
    void ShowMission5MergeGuides();
    void ShowEggMergeGuides();
    bool Mission5_MergeEvent(const QuestEvent& event);
    void ReleaseMergeGuides();
    void AfterMergePigEgg();
    void OnPigCreatureTalked();
    void CheckOpenMainIsland_1();
    void ShowTutorialPopupArea1Reveal();
    /// The statue's arrow from the first new area is noted in the save until the player has followed it.
    void ForgetStatueArrowOnceFollowed();
    void ObservableTutorialToDoubleTab(int targetLevel);
    void WatchIdleTrees(int targetLevel);
    void ShowTutorialPopupMission6();
    /// Brings the Life Droplets that wear their arrow into the view.
    void ShowArrowedDroplets();
    /// Missions 7 and 10, marked as they began, after a restart whose hand's merge onto grey land was not made: the
    /// hand comes again.
    bool ResumeGreyMerge();
    /// Missions 7 and 10 after a restart whose talk that follows the guided merge had not closed: the talk comes again.
    /// The save notes that talk from the merge until it closes.
    bool ResumeTalkAfterGreyMerge();
    void NoteTalkAfterGreyMerge(eTutorialType lesson);
    void TalkAfterMission7Merge();
    void TalkAfterMission10Merge(bool isAfterReward);
    void ResumeTalkAfterMission10Merge();
    void ShowTutorialPopupMission7();
    void OnPopupMission7Closed();
    bool Mission7_MergeEvent(const QuestEvent& event);
    /// The save notes the bone pile's hand until the player has followed it, so that a restart brings it back.
    void ShowBonePileHands();
    bool ResumeBonePileHands();
    void ShowTutorialPopupMission8();
    void OnPopupMission8Closed();
    void SetArrowMission8();
    /// The first chest's talk, which asks for a tap on the chest given beside the island. The save notes the chest
    /// from the collection until the talk closes, so that a restart shows the talk again.
    void TalkOfFirstChest(int chestObjID);
    bool ResumeFirstChestTalk();
    void ShowTutorialPopup9();
    void ShowTutorialPopupMission10_1();
    void OnMission10StartTalked();
    bool CheckHealByMergeOn10(const QuestEvent& event);
    void ShowTutorial10Clear();

    // The feature scripts' steps.
    void ShowFirstManaStoneConsumePopup1();
    void ShowCoinConsumePopup1();
    void ShowPearlConsumePopup();
    void ShowFirstAncientEarn();
    void ShowTuto18();
    void ShowTuro19();
    /// Whether the sleepers are about to be woken by the game itself, so that no wake-up stays to be offered.
    static bool IsWakeComing();
    /// The nap lesson, marked by its script once its arrow stands over the green button: a copy queued until then
    /// is skipped.
    static const Script NapLesson;
    void ShowSleepHouse(const Handle<CreatureHouse>& house);
    void PointAtWakeAfterNapTalk(const Handle<CreatureHouse>& house);
    void ShowLockedScreenPopup();
    void ShowInventoryTutorial();
    void ShowCreatureCampWelcome_Step1();
    void ShowCreatureCampWelcomePage(int page);

    ServiceSlot<BoardTutorial>::Binding _boardBinding;
    bool _isTutorialPlaying = false;
    /// A mission's opening lesson is being started: if it takes the turn at once, its first step waits for the
    /// player's taps to pause.
    bool _isFirstStepAfterTapsPause = false;
    /// A lesson holds the turn while its first step waits for the taps to pause, and has not yet shown anything.
    bool _isTurnHeldForWaitingStep = false;
    /// A lesson's first step waits for the player's taps to pause, in whichever camp it was set off.
    bool _isFirstStepWaiting = false;
    /// The eggs are merged, and the hatching's dialogue is still to come or shows.
    bool _isHatchingTalkAhead = false;
    /// While the nap lesson's view goes to the house that offers the wake-up afresh, after its talk.
    bool _isNapViewMoving = false;
    std::deque<QueuedStep> _suspendedTutorials;
    TutorialAnimationController _tutorialAnimationController;
    std::vector<Handle<CampPoolItemContainer>> _poolList;
    Subscription _disposable;
    bool _disposableFlag = false;
    float _checkTime = 0;
    Callback<> _mission2ClearCallback;
    Callback<> _mission3ClearCallback;

    // Each watch of the bus ends when its news has come.
    Owner _mission4Watch;
    Owner _magnetWatch;
    /// The magnet's lesson came again after a restart: the next press of its button points at the egg, also when the
    /// button was pressed before the quit.
    bool _isMagnetLessonResumed = false;
    Owner _eggMergeWatch;
    /// From the magnet's gathering of the eggs until they merge.
    bool _isGuidingEggMerge = false;
    Owner _areaWatch;
    /// From the hatching talk of the fifth mission until the land beyond opens, the padlock that opens it stays in
    /// view.
    PadlockWait _padlockWait;
    Owner _mission7Watch;
    Owner _mission10Watch;
};
