#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "board/engine/lessons/TutorialType.h"

class CampCell;
class CampObjectBase;

/// The lessons as the board meets them: whether a lesson is done or is holding the player's hands, which move a
/// lesson's hand allows, and the moments at which the board starts a lesson or tells one that its moment has come.
/// The tutorial module provides it for as long as the board's engine holds that module.
class BoardTutorial {
public:
    virtual ~BoardTutorial() = default;

    /// The lessons of the running board. Like any module of the board, they throw while there are none.
    static BoardTutorial& Running();

    virtual bool IsTutorialDone(eTutorialType type) const = 0;
    /// Marks a lesson done, unless it is already.
    virtual void CheckAndSetDone(eTutorialType type) = 0;

    /// A lesson holds the player's turn, from its first talk or hand to its last; others queue behind it.
    virtual bool IsTutorialPlaying() const = 0;

    // What the hand and the dim allow.
    /// A hand or a dim is limiting what the player may do on the board.
    virtual bool IsTutorialAnimationPlay() const = 0;
    /// A lesson points at what to do now: a hand or a dim on the board, or the magnet lesson's arrows on its buttons.
    /// The board's idle hints wait meanwhile, so that one lesson's marks show at a time.
    virtual bool IsLessonPointing() const = 0;
    /// The magnet has gathered the fifth mission's eggs and the lesson waits for the player to merge them.
    virtual bool IsGuidingEggMerge() const = 0;
    /// The fifth mission's eggs have merged, and the talk of the creature that they made is still to come or shows;
    /// after it the view turns to the padlock of the land under the clouds.
    virtual bool IsHatchingTalkAhead() const = 0;
    /// A mission's opening lesson has begun, the talk that tells what it teaches has not yet closed and no hand shows
    /// meanwhile what to do: the talk may wait behind a window, the menu or the player's taps, and what the lesson asks
    /// for is not yet told. (The fourth mission's hand comes before its talk.)
    virtual bool IsOpeningTalkAhead() const = 0;
    /// Whether the hand shows a move that starts on `cell`.
    virtual bool CheckAnimAndMoveCell(const CampCell* cell) const = 0;
    /// Whether the hand shows the move from `moveCell` to `targetCell`.
    virtual bool CheckMoveCellToTargetCell(const CampCell* moveCell, const CampCell* targetCell) const = 0;
    /// The player pressed an object that the hand does not ask for: the lesson answers, so that the touch does not
    /// seem lost.
    virtual void ShowRefusedMove(CampObjectBase& object) = 0;
    /// A drag that ends without the lesson's move may have scrolled the view along an edge: it comes back to the move.
    virtual void BringLessonIntoView() = 0;
    /// The player has given the double taps that the hand over `object` asked for, and the hand has gone.
    virtual void DoubleTapHandFollowed(const CampObjectBase& object) = 0;
    /// Takes the hand and the dim away once the player has made the move they showed.
    virtual void DisableAnimation() = 0;
    /// Ends the watch that points an idle player at the trees.
    virtual void DisposeTutorialObserver() = 0;
    /// After a restart, brings back the watch that points an idle player at the trees, where the mission's lesson has
    /// started it and the mission is not yet cleared.
    virtual void ResumeTutorialObserver() = 0;
    /// After a restart in mission 5 before the eggs were gathered, teaches the magnet again from its button: the magnet
    /// is off at every start, and the next press of its button points at the egg again.
    virtual void ResumeMagnetLesson() = 0;
    /// After a restart, brings back what an opening lesson, marked done as it began, still asked of the player when the
    /// game was closed: the lesson from its start while the talk that tells what it teaches had not closed (also the
    /// first mission's, which starts only as its island rises), a guided move that the board shows was not made, or
    /// the arrow that the first new area put over the Forgotten Statue before it was tapped. True when something came
    /// back.
    virtual bool ResumeCutLesson() = 0;

    // The first missions' lessons. A clear lesson calls back when the mission may be cleared.
    /// The lesson of a mission's start, as its island has risen. It takes its turn among the lessons at once, so that
    /// one set off meanwhile comes after it; its first look or talk waits for the player's taps to pause, since the
    /// island rises while they are busy on the board.
    virtual void StartMissionLesson(int mission) = 0;
    virtual void StartMission1Tutorial() = 0;
    virtual void StartCreatureTutorial() = 0;
    virtual void StartMission2Tutorial() = 0;
    virtual void StartMission2ClearTutorial(Callback<> callback) = 0;
    virtual void StartMission3Tutorial() = 0;
    virtual void StartFirstHarvestOnMission3() = 0;
    virtual void StartFirstOrbConsumeOnMission3() = 0;
    virtual void StartMission3ClearTutorial(Callback<> callback) = 0;
    virtual void StartMission4Tutorial() = 0;
    virtual void StartMission5Tutorial() = 0;
    virtual void StartMission5_2Tutorial() = 0;
    virtual void StartArea1RevealCompleteTutorial() = 0;
    virtual void StartMission6Tutorial() = 0;
    virtual void StartMission7Tutorial() = 0;
    virtual void StartMission8Tutorial() = 0;
    /// `chestObjID` is the chest just given beside the island.
    virtual void CollectChestIslandFirstTime(int chestObjID) = 0;
    virtual void StartMission9Tutorial() = 0;
    virtual void StartMission10Tutorial() = 0;
    virtual void StartMission10ClearTutorial() = 0;

    // The lessons that explain a feature when the player first meets it.
    virtual void StartFirstManaStoneConsume() = 0;
    virtual void StartCoinAppear() = 0;
    virtual void StartPearlConsumeTutorial() = 0;
    virtual void StartFirstAncientStatue(CampObjectBase& host) = 0;
    virtual void StartTuto_18() = 0;
    virtual void StartTuto_19() = 0;
    virtual void StartTuto_21(Handle<CampObjectBase> seal) = 0;
    virtual void ShowTutorialBubble() = 0;
    virtual void ShowMainCellHealTutorial() = 0;
    virtual void ShowQObject(int step) = 0;
};
