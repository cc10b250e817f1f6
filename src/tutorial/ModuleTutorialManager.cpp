#include "tutorial/ModuleTutorialManager.h"

#include <algorithm>
#include <utility>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/dialogue/DialogueManager.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleTutorialManager, TutorialManager);

namespace {

constexpr char DoneValue[] = "99";
constexpr float ResumeDelay = 0.1f;
/// How often a talk kept back by what the board shows looks again whether it may open.
constexpr float LookAgainSeconds = 0.1f;
constexpr float RefusalSeconds = 0.09f;
/// A refused object shakes its head: narrower and taller, then back to its rest scale.
constexpr Vec2 RefusalSquash{0.88f, 1.08f};
constexpr float SkinRestScale = 1;
/// "Not that one yet: make the move the hand shows!"
constexpr int LessonRefusalText = 510895;
/// "Not that one: drag the one the hand carries onto the glowing cell."
constexpr int LikeOneRefusalText = 511810;
/// Names the opening lesson whose talk has not yet closed.
constexpr char OpeningTalkKey[] = "lesson_opening_talk";

}  // namespace

bool ModuleTutorialManager::IsTutorialDone(eTutorialType type) const {
    const auto value = Global::DataMgr().KeyValuePair()->TryGetValue(EnumName(type));
    return value && !value->empty();
}

void ModuleTutorialManager::SetTutorialDone(eTutorialType type) {
    Global::DataMgr().KeyValuePair()->SetValue(EnumName(type), DoneValue);
    NotifyTutorialFinished.Emit(type);
}

void ModuleTutorialManager::CheckAndSetDone(eTutorialType type) {
    if (!IsTutorialDone(type)) SetTutorialDone(type);
}

void ModuleTutorialManager::SuspendTutorial(Callback<> step, std::optional<eTutorialType> skipWhenDone) {
    _suspendedTutorials.push_back({std::move(step), skipWhenDone});
}

void ModuleTutorialManager::ResumeTutorial() {
    // A step queued in one camp and released in another would show its hand or talk over a board it does not
    // speak of: it waits in the queue for its camp, and those behind it for this camp go first.
    const auto next = std::ranges::find_if(_suspendedTutorials, &ModuleTutorialManager::IsInItsCamp);
    if (next == _suspendedTutorials.end()) return;

    const auto takeTurn = [this, next = *next] {
        if (next.skipWhenDone && IsTutorialDone(*next.skipWhenDone)) return ResumeTutorial();
        // The player left its camp in the moment before its turn.
        if (!IsInItsCamp(next)) {
            _suspendedTutorials.push_front(next);
            return;
        }
        if (next.holdsTurn) _isTutorialPlaying = true;
        next.step();
    };
    _suspendedTutorials.erase(next);
    Tweens::DelayedCall(ResumeDelay, {this, takeTurn}).InRealTime();
}

bool ModuleTutorialManager::CheckMoveCellToTargetCell(const CampCell* moveCell, const CampCell* targetCell) const {
    return CheckAnimAndMoveCell(moveCell) && _tutorialAnimationController.IsTargetCell(targetCell);
}

void ModuleTutorialManager::ShowRefusedMove(CampObjectBase& object) {
    // The object shakes its head with the board's "no" and, while a hand shows the move, says so in words, for a
    // player who hears nothing, near the screen's top where it hides neither the hand nor the cells it points at; the
    // hand starts its move again at once from the one it means, in sight. With no hand in sight, words that send the
    // player to it would point at nothing.
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    if (_tutorialAnimationController.IsHandShown())
        ToastMessage::ShowWordsToReadNearTheTop(IsLikeTheCarriedOne(object) ? LikeOneRefusalText : LessonRefusalText);
    if (const auto skin = object.NewSkin()) {
        SceneObject& picture = skin->Object();
        // Each object has its own shake; a second press starts it again from the rest scale.
        Tweens::Kill(picture);
        picture.SetLocalScale(SkinRestScale);
        Tweens::Scale(picture, RefusalSquash * SkinRestScale, RefusalSeconds).Yoyo(2);
    }
    _tutorialAnimationController.ReplayHand();
    BringLessonIntoView();
}

bool ModuleTutorialManager::IsLikeTheCarriedOne(const CampObjectBase& object) const {
    // A lit thing just like the one the hand carries looks to a player as good as that one, and the glowing cell as
    // the place for any of them: the words say which one goes there, for the merge that the lesson builds on lands
    // on that cell.
    const CampCell* const own = object.Campcell();
    const Vec2Int carried = _tutorialAnimationController.MoveCell();
    if (!own || own->Pos() == carried) return false;
    if (std::ranges::count(_tutorialAnimationController.LitObjectCells(), own->Pos()) == 0) return false;
    const CampCell* const from = CampEngine::GetCampCellOnCoordinate(carried);
    const Handle<CampObjectBase> meant = from ? from->Campobject() : nullptr;
    return meant && meant->ObjectID() == object.ObjectID();
}

bool ModuleTutorialManager::Passes(CampGuard guard) {
    const eCampType camp = CampEngine::CurrentCampType();
    switch (guard) {
        case CampGuard::None: return true;
        case CampGuard::NotInEventCamp: return camp != eCampType::EVENT;
        case CampGuard::MainCampOnly: return camp == eCampType::MAIN;
        case CampGuard::CreatureCampOnly: return camp == eCampType::SUB_CREATURE;
    }
    return false;
}

bool ModuleTutorialManager::IsInItsCamp(const QueuedStep& queued) {
    return !queued.camp || CampEngine::CurrentCampType() == *queued.camp;
}

void ModuleTutorialManager::SetHarvest(bool isOn) {
    CampEngine::Mod_CreatureMgr().SetHarvest(isOn);
}

bool ModuleTutorialManager::Admit(const Script& script) {
    if (!Passes(script.guard) || IsTutorialDone(script.type)) return false;
    if (script.marking == Marking::UpFront) SetTutorialDone(script.type);
    const auto talks = OpeningTalks();
    if (std::ranges::any_of(talks, [&](const OpeningTalk& talk) { return talk.lesson == script.type; })) {
        Global::DataMgr().KeyValuePair()->SetValue(OpeningTalkKey, std::string(EnumName(script.type)));
    }
    return true;
}

bool ModuleTutorialManager::IsOpeningTalkAhead() const {
    // The save's note lasts from the lesson's admission until its talk closes.
    return !IsTutorialAnimationPlay() && Global::DataMgr().KeyValuePair()->TryGetValue(OpeningTalkKey).has_value();
}

void ModuleTutorialManager::ForgetOpeningTalk(Quillmara::UI::Dialogue::DialogueType closed) {
    MPKeyValuePair& keys = *Global::DataMgr().KeyValuePair();
    const auto noted = keys.TryGetValue(OpeningTalkKey);
    if (!noted) return;
    const auto talks = OpeningTalks();
    const bool isNoted = std::ranges::any_of(
        talks, [&](const OpeningTalk& talk) { return talk.talk == closed && EnumName(talk.lesson) == *noted; });
    if (isNoted) keys.RemoveKey(OpeningTalkKey);
}

bool ModuleTutorialManager::ResumeOpeningTalk() {
    MPKeyValuePair& keys = *Global::DataMgr().KeyValuePair();
    const auto noted = keys.TryGetValue(OpeningTalkKey);
    if (!noted || CampEngine::CurrentCampType() != eCampType::MAIN) return false;
    const int mission = Global::DataMgr().MissionLevel();
    for (const OpeningTalk& talk : OpeningTalks()) {
        if (EnumName(talk.lesson) != *noted) continue;
        // A note left from a mission that is over has nothing more to bring back.
        if (talk.mission != mission || !IsTutorialDone(talk.lesson)) break;
        PlayOrQueue({talk.lesson, CampGuard::NotInEventCamp, Marking::UpFront}, Step(talk.firstStep));
        return true;
    }
    keys.RemoveKey(OpeningTalkKey);
    return false;
}

bool ModuleTutorialManager::PlayOrQueue(const Script& script, const Callback<>& firstStep) {
    if (_isTutorialPlaying) {
        Queue(script, firstStep);
        return false;
    }
    if (script.holds == Holds::TheTurn) _isTutorialPlaying = true;
    if (!_isFirstStepAfterTapsPause || !CampEngine::IsInited()) {
        firstStep();
        return true;
    }
    // The turn is the lesson's from now, and what is set off while the player is still busy queues behind it; only
    // what it shows waits.
    _isTurnHeldForWaitingStep = _isTutorialPlaying;
    _isFirstStepWaiting = true;
    CampEngine::Mod_CameraMgr().AfterTapsPause({this, [this, script, firstStep] {
                                                    _isFirstStepWaiting = false;
                                                    if (std::exchange(_isTurnHeldForWaitingStep, false) ||
                                                        script.holds != Holds::TheTurn) {
                                                        return firstStep();
                                                    }
                                                    // The turn was given up as the player left the camp.
                                                    if (_isTutorialPlaying) return Queue(script, firstStep);
                                                    _isTutorialPlaying = true;
                                                    firstStep();
                                                }});
    return true;
}

void ModuleTutorialManager::Init() {
    _bInited = true;
    // A step that kept its place while the player was away comes once they are back in its camp and the turn is free;
    // a lesson whose first step still waits there was first in the queue, and lets it in as it ends.
    if (!_isTutorialPlaying && !_isFirstStepWaiting) ResumeTutorial();
}

void ModuleTutorialManager::Release() {
    _bInited = false;
    // The waiting step comes when the player is back in its camp; the lessons of the camp they go to do not wait for
    // it, and meet it in the queue if they still play then.
    if (std::exchange(_isTurnHeldForWaitingStep, false)) _isTutorialPlaying = false;
}

bool ModuleTutorialManager::PlayOrQueueBehindDialogue(const Script& script, const Callback<>& firstStep) {
    PopupManager& popups = PopupManager::Instance();
    const bool isTalking = popups.IsShow(E_Resource::Popup_Dialogue);
    if (!isTalking && !IsTutorialAnimationPlay() && !IsMagnetLessonUnderWay()) return PlayOrQueue(script, firstStep);

    Queue(script, firstStep);
    if (isTalking) {
        popups.Get(E_Resource::Popup_Dialogue)->delegateOnHide.Add(this, &ModuleTutorialManager::ResumeTutorial);
    }
    return false;
}

bool ModuleTutorialManager::IsMagnetLessonUnderWay() const {
    if (_isHatchingTalkAhead) return true;
    using enum eTutorialType;
    return CampEngine::CurrentCampType() == eCampType::MAIN && Global::DataMgr().MissionLevel() == 5 &&
           IsTutorialDone(TUTORIALMISSION5) && !IsTutorialDone(TUTORIALMISSION5_2);
}

bool ModuleTutorialManager::IsLessonPointing() const {
    return IsTutorialAnimationPlay() || IsMagnetLessonUnderWay();
}

bool ModuleTutorialManager::IsAnotherMarkShowing() const {
    if (IsLessonPointing() || PopupManager::Instance().IsShow(E_Resource::Popup_Dialogue)) return true;
    // The arrow over a bubble that asks for a tap.
    if (CampEngine::IsInited() &&
        std::ranges::any_of(CampEngine::Mod_FloatingObjectMgr().FloatingObjs(), [](const Handle<FloatingObj>& bubble) {
            return bubble && bubble->IsTutorialArrowShown();
        })) {
        return true;
    }
    const CampBase* camp = CampEngine::GetCamp();
    return camp &&
           !camp->GetAllObjects([](const CampObjectBase& object) { return object.IsArrowGuideShown(); }).empty();
}

void ModuleTutorialManager::Queue(const Script& script, const Callback<>& firstStep) {
    // Until its script has marked it, a tutorial is queued again by each of its triggers.
    const bool canRepeat = script.marking == Marking::ByItsScript;
    // What it shows is on the board of the camp that set it off, whatever camps its guard would admit it in.
    _suspendedTutorials.push_back({firstStep, canRepeat ? std::optional(script.type) : std::nullopt,
                                   CampEngine::CurrentCampType(), script.holds == Holds::TheTurn});
}

void ModuleTutorialManager::FinishTutorial() {
    CampEngine::SetStateUnsuspended();
    EndLesson();
}

void ModuleTutorialManager::EndLesson() {
    _isTutorialPlaying = false;
    ResumeTutorial();
}

void ModuleTutorialManager::WatchQuests(Owner& watch, std::function<bool(const QuestEvent&)> handler) {
    watch.RenewLife();
    EventManager::AddEventListener<QuestEvent>(watch, [&watch, handler = std::move(handler)](const QuestEvent& event) {
        if (handler(event)) watch.RenewLife();
    });
}

void ModuleTutorialManager::Talk(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete,
                                 bool isHarvestable) {
    TalkOnceTapsPause(dialogue, std::move(onComplete), isHarvestable, false, 0);
}

void ModuleTutorialManager::HoldBoardAndTalk(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete,
                                             std::function<bool()> waitsWhile) {
    TalkOnceTapsPause(dialogue, std::move(onComplete), false, true, 0, std::move(waitsWhile));
}

void ModuleTutorialManager::TalkOnceTapsPause(Quillmara::UI::Dialogue::DialogueType dialogue, Callback<> onComplete,
                                              bool isHarvestable, bool holdsBoardAsItOpens, double notBefore,
                                              std::function<bool()> waitsWhile) {
    Callback<> closed{this, [this, dialogue, onComplete = std::move(onComplete)] {
                          ForgetOpeningTalk(dialogue);
                          onComplete();
                      }};
    const bool isAfterReward = notBefore > 0;
    const auto show = [dialogue, closed = std::move(closed), isHarvestable, holdsBoardAsItOpens, isAfterReward] {
        using Quillmara::UI::Dialogue::PopupDialogue;
        // A talk after a reward opens where the player is at play, in the view they aimed at: a tap begun before it
        // showed lands where it was aimed, in a pause of the taps as amid them, and the talk takes the taps after it.
        const auto popup = PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue);
        const bool isAmidPlay = isAfterReward && popup && !popup->IsPlaying();
        if (isAmidPlay) popup->LetFirstTapsThroughAsItOpens();
        const bool isAmidTaps = isAmidPlay || PopupDialogue::IsOpeningAmidTaps();
        if (holdsBoardAsItOpens && !isAmidTaps) CampEngine::SetStateSuspend();
        Quillmara::UI::Dialogue::DialogueManager::Instance().ShowDialogue(dialogue, closed, isHarvestable,
                                                                          /*isDim=*/true);
        if (!holdsBoardAsItOpens || !isAmidTaps) return;
        // With the conversation's own hold: after the tap on its way that it lets through.
        popup ? popup->HoldBoardAsItTakesTaps() : CampEngine::SetStateSuspend();
    };
    // A talk that opened amid the player's taps would take the next one on its dim: it waits for them to pause. A
    // lesson that holds the board leaves those taps nothing to do, and its talk is the word why: it does not wait.
    ShowOnceTapsPause({this, show}, notBefore, std::move(waitsWhile));
}

void ModuleTutorialManager::ShowOnceTapsPause(Callback<> show, double notBefore, std::function<bool()> waitsWhile) {
    if (!CampEngine::IsInited()) return show();
    CampEngine::Mod_CameraMgr().AfterTapsPause(
        {this,
         [this, show, waitsWhile = std::move(waitsWhile)] {
             if (!waitsWhile || !waitsWhile()) return show();
             Tweens::DelayedCall(LookAgainSeconds,
                                 {this, [this, show, waitsWhile] { ShowOnceTapsPause(show, 0, waitsWhile); }})
                 .InRealTime();
         }},
        notBefore, /*isHeldBoardAPause=*/true);
}

void ModuleTutorialManager::GuideMove(std::initializer_list<Vec2Int> lit, Vec2Int from, Vec2Int to, E_Resource hand,
                                      Callback<> then, float focusSize) {
    _tutorialAnimationController.AddIgnoreDim(lit);
    _tutorialAnimationController.ShowAnimationOnTargetCell(from, to, std::string(EnumName(hand)), std::move(then),
                                                           focusSize);
}

void ModuleTutorialManager::OpenPicture(E_Resource popup, const std::string& picture, bool isLast, Callback<> onHide) {
    const auto shown = PopupManager::Instance().Show<PopupTutorial>(popup);
    if (!shown) {
        // The lesson goes on as if the page had been closed, or it would hold the board for good.
        SRLog::LogErrorFormat("[ModuleTutorialManager] No picture popup {}", popup);
        return onHide();
    }
    shown->SetImage(picture, isLast);
    if (!onHide) return;
    shown->delegateOnHide.Clear();
    shown->delegateOnHide.Add(std::move(onHide));
}
