#pragma once

#include <deque>
#include <optional>

#include "base/Signal.h"
#include "board/engine/CampEngineModule.h"
#include "engine/streams/Subscription.h"
#include "tutorial/TutorialAnimationController.h"
#include "tutorial/TutorialType.h"

class CampCell;
class CampObjectBase;

/// Starts the tutorials, one at a time, and remembers which are done. A tutorial that is asked for while another plays
/// waits in a queue, which lasts through changes of camp.
class ModuleTutorialManager final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override { _bInited = true; }
    void Release() override { _bInited = false; }
    void Destroy() override {}

    bool IsTutorialDone(eTutorialType type) const;
    /// Notifies even when it was done already.
    void SetTutorialDone(eTutorialType type);
    void CheckAndSetDone(eTutorialType type);
    Signal<eTutorialType> NotifyTutorialFinished;

    /// Queues the first step of a tutorial. It is skipped if `skipWhenDone` is done by its turn.
    void SuspendTutorial(Callback<> step, std::optional<eTutorialType> skipWhenDone = {});
    /// Lets the oldest queued step run, a moment from now.
    void ResumeTutorial();

    /// A hand or a dim is limiting what the player may do on the board.
    bool IsTutorialAnimationPlay() const { return _tutorialAnimationController.LimitControl(); }
    bool CheckAnimAndMoveCell(const CampCell* cell) const { return _tutorialAnimationController.IsMoveCell(cell); }
    bool CheckMoveCellToTargetCell(const CampCell* moveCell, const CampCell* targetCell) const;
    void DisableAnimation() { _tutorialAnimationController.Reset(); }
    TutorialAnimationController& AnimationController() { return _tutorialAnimationController; }

    /// Ends the watch that points an idle player at the trees.
    void DisposeTutorialObserver() { _disposable.Dispose(); }

    // The scripts of the first missions. A clear tutorial calls back when the mission may be cleared.
    void StartMission1Tutorial();
    void StartCreatureTutorial();
    void StartMission2Tutorial();
    void StartMission2ClearTutorial(Callback<> callback);
    void StartMission3Tutorial();
    void StartFirstHarvestOnMission3();
    void StartFirstOrbConsumeOnMission3();
    void StartMission3ClearTutorial(Callback<> callback);
    void StartMission4Tutorial();
    void StartMission5Tutorial();
    void ClickTutorialMagnetOnMission5();
    void StartMission5_2Tutorial();
    void StartArea1RevealCompleteTutorial();
    void StartMission6Tutorial();
    void StartMission7Tutorial();
    void StartMission8Tutorial();
    void StartMission9Tutorial();
    void StartMission10Tutorial();
    void StartMission10ClearTutorial();

    // The scripts that explain a feature when the player first meets it.
    void StartFirstManaStoneConsume();
    void StartCoinAppear();
    void StartPearlConsumeTutorial();
    void StartFirstAncientStatue(CampObjectBase& host);
    void StartTuto_18();
    void StartTuto_19();
    void StartTuto_21(Handle<CampObjectBase> seal);
    void ShowTutorialBubble();
    void ShowMainCellHealTutorial();
    void ShowTutorialLockedScreen();
    void StartInventoryTutorial();
    void StartWelcomeCreatureCamp();
    void ShowQObject(int step);
    /// The player has taken the chest island's first chest.
    void CollectChestIslandFirstTime();

private:
    enum class CampGuard { None, NotInEventCamp, MainCampOnly, CreatureCampOnly };
    /// A tutorial that is marked up front never runs again, even if it is interrupted.
    enum class Marking { UpFront, ByItsScript };

    struct Script {
        eTutorialType type;
        CampGuard guard;
        Marking marking;
    };

    struct QueuedStep {
        Callback<> step;
        std::optional<eTutorialType> skipWhenDone;
    };

    static bool Passes(CampGuard guard);
    /// Whether the tutorial is to run. One that is marked up front is done from here on.
    bool Admit(const Script& script);
    /// Runs an admitted tutorial's first step, or queues it while another plays. True when it ran.
    bool PlayOrQueue(const Script& script, const Callback<>& firstStep);
    /// Queues it while a hand, a dim or a dialogue shows too.
    bool PlayOrQueueBehindDialogue(const Script& script, const Callback<>& firstStep);
    void Queue(const Script& script, const Callback<>& firstStep);
    /// The usual last step: gives back the board that the script suspended, and lets the next tutorial in.
    void FinishTutorial();

    bool _isTutorialPlaying = false;
    std::deque<QueuedStep> _suspendedTutorials;
    TutorialAnimationController _tutorialAnimationController;
    Subscription _disposable;
};
