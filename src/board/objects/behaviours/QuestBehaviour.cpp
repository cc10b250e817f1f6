/*
 * Gives a statue a quest, counts the player's progress on it from quest events, and opens the
 * statue when it is tapped. `OnSpawn` settles which quest it is through `UpdateQuestData`, which
 * then either listens for progress or shows the quest as done. Events reach `OnQuestProgress`,
 * which saves the new count and calls `PrepareQuestCompleted` at the goal; `OnTab` then pays out
 * and despawns the host. The quest id and progress live in the saved record, so a loaded statue
 * goes on where it was. The event camp and creature camp variants change the closing effect and
 * the tap, and the event one can also close without a tap.
 */
#include "board/objects/behaviours/QuestBehaviour.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lessons/TutorialType.h"
#include "board/extras/quests/ModuleQuestManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventType.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"

REGISTER_COMPONENT(QuestBehaviour);
REGISTER_COMPONENT(EventQuestBehaviour);
REGISTER_COMPONENT(CCQuestBehaviour);

namespace {

constexpr double InProgressSeconds = 3;
constexpr float PopSeconds = 0.1f;
constexpr float PopHoldSeconds = 3;
/// The quest that first sends the player to the creature camp, and the statue that carries it.
constexpr int CreatureCampQuest = 5002;
constexpr int CreatureCampStatue = 1102201;
constexpr int CreatureCampTutorialPicture = 7;
constexpr char ShowDisplayTutorial[] = "show_display_tutorial";

}  // namespace

void QuestBehaviour::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _goInProgress = SkinPart("imgInProgress");
    _trEvtOccured = SkinPart("fxEventOccured");
    _goPreCompleteEffect1 = SkinPart("imgQuestDone");
    _goPreCompleteEffect2 = SkinPart("EffQuestDone");
    // The event mark is hidden by a scale of 0, not by being switched off, so it has to be shrunk
    // before the statue is first seen.
    HideEvtOccured();
}

ObjectQuestDataToSave& QuestBehaviour::Saved() const {
    auto& record = Record().QuestData;
    // Made on first use, so callers can write to it without a check.
    if (!record) record = std::make_shared<ObjectQuestDataToSave>();
    return *record;
}

void QuestBehaviour::OnSpawn() {
    // Set before the quest is settled, so the effect's name is there for whatever closes the
    // statue later.
    SetDestroyFxName();
    UpdateQuestData();
}

void QuestBehaviour::OnDespawn() {
    // The host may already be gone, but the listener has to come off in either case.
    StopListening();
    if (HostObject()) CampEngine::Mod_QuestMgr().RemoveQuestBehaviour(*HostObject());
}

void QuestBehaviour::SetTargetID(int id) {
    Saved().SetTargetID(id);
}

int QuestBehaviour::CurrentCount() const {
    // Reads the record directly, as `Saved` would create one just for being asked.
    return Record().QuestData ? Record().QuestData->Progress() : 0;
}
int QuestBehaviour::GoalCount() const {
    return _questSpec ? _questSpec->GoalCount : 0;
}
int QuestBehaviour::RewardLv() const {
    return _questSpec ? _questSpec->RewardLv : 0;
}
int QuestBehaviour::StrIdName() const {
    return _questSpec ? _questSpec->StrIdName : 0;
}
int QuestBehaviour::StrIdDesc() const {
    return _questSpec ? _questSpec->StrIdDesc : 0;
}
int QuestBehaviour::ImageID() const {
    return _questSpec ? _questSpec->ImageID : 0;
}
QuestType QuestBehaviour::QType() const {
    return _questSpec ? _questSpec->QType : QuestType::NONE;
}

void QuestBehaviour::SetDestroyFxName() {
    _destroyFxName =
        CampEngine::CurrentCampType() == eCampType::SUB_CREATURE ? "EffStatueDestroy_CC" : "EffForgottenStatueDestroy";
}

void QuestBehaviour::UpdateQuestData() {
    const SpecManager& specs = Global::SpecMgr();
    ObjectQuestDataToSave& saved = Saved();
    // A fixed quest comes before a saved one, and a saved one before a new one.
    if (_fixedQuestID != 0) {
        _questSpec = specs.TryGetQuestSpec(_fixedQuestID);
        if (_questSpec) {
            saved.SetQid(_questSpec->QuestID);
            // Cleared only once its spec is found; from then on the saved id carries the quest.
            _fixedQuestID = 0;
        } else {
            SRLog::LogErrorFormat("_fixedQuestID FALSE : {}", _fixedQuestID);
        }
    } else if (saved.Qid() != 0) {
        _questSpec = specs.TryGetQuestSpec(saved.Qid());
    } else {
        _questSpec = CampEngine::Mod_QuestMgr().TryGetNewQuest();
        // This may despawn the host, so nothing may touch the host after it.
        if (!_questSpec) return HostObject()->OnQuestAssignFailed();
        saved.SetQid(_questSpec->QuestID);
    }

    CampObjectBase& host = *HostObject();
    // A quest id without a spec counts as done, just as one that has reached its goal does. A
    // saved 5 of 5 comes back as cleared and does not listen again.
    if (!_questSpec || saved.Progress() >= _questSpec->GoalCount) {
        PrepareQuestCompleted();
        CampEngine::Mod_QuestMgr().AddQuestBehaviour(host);
        return;
    }
    _isCleared = false;
    ShowPreComplete(false);
    ListenForProgress();
    CampEngine::Mod_QuestMgr().AddQuestBehaviour(host);
    SetActiveInProgress(saved.Progress() > 0);
    // Comes after `ListenForProgress`, or this statue would not hear the event it raises.
    RaiseIfAlreadyDiscovered();
}

void QuestBehaviour::ResetQuestInfo() {
    // Has to come before `_questSpec` is replaced: the listener is removed under the old quest's
    // type, and with the new type it would stay registered.
    StopListening();
    ObjectQuestDataToSave& saved = Saved();
    saved.SetProgress(0);
    _questSpec = CampEngine::Mod_QuestMgr().TryGetNewQuest();
    if (!_questSpec) return HostObject()->OnQuestAssignFailed();
    saved.SetQid(_questSpec->QuestID);
    _isCleared = false;
    ShowPreComplete(false);
    ListenForProgress();
    SetActiveInProgress(saved.Progress() > 0);
    RaiseIfAlreadyDiscovered();
}

void QuestBehaviour::RaiseIfAlreadyDiscovered() const {
    if (!_questSpec || _questSpec->QType != QuestType::DISCORVER_CREATURE) return;
    // A target level of 0 or 1 is looked up as level 1, and 3 as 3. The event below keeps the raw
    // level, since `OnQuestProgress` takes 0 to mean that levels are not compared.
    const int level = _questSpec->TargetLevel < 2 ? 1 : _questSpec->TargetLevel;
    const int creatureID = Utils::MakeCreatureID(_questSpec->TargetID, level);
    if (!Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(creatureID)) return;
    // The discovery lies in the past and may not be reported again, so it is announced here with a
    // count of 1. It goes out as an ordinary event, so `OnQuestProgress` puts it through the same
    // checks.
    EventManager::TriggerEvent(
        QuestEvent(QuestType::DISCORVER_CREATURE,
                   {.targetId = _questSpec->TargetID, .targetLevel = _questSpec->TargetLevel, .targetCount = 1}));
}

void QuestBehaviour::ListenForProgress() {
    // The flag keeps a second call from registering twice, which would count one event two times.
    if (!_questSpec || _isListening) return;
    CampEngine::Mod_QuestMgr().AddQuestEventListener(_questSpec->QType, this, &QuestBehaviour::OnQuestProgress);
    _isListening = true;
}

void QuestBehaviour::StopListening() {
    // The flag is cleared in the same step as it is read, so a repeated call does nothing.
    if (!_questSpec || !std::exchange(_isListening, false)) return;
    CampEngine::Mod_QuestMgr().RemoveQuestEventListner(_questSpec->QType, this, &QuestBehaviour::OnQuestProgress);
}

bool QuestBehaviour::IsCounting() const {
    const CampCell* cell = HostObject()->Campcell();
    return cell && !cell->Isclosed() && !cell->IsRequiredHeal() && !cell->IsCompleteDead() && !cell->IsDeactivated();
}

void QuestBehaviour::OnQuestProgress(QuestEvent::Info info) {
    if (!_questSpec || !HostObject() || !HostObject()->Data()) return;
    // News that comes while the statue's land is closed or dead is lost.
    if (!IsCounting()) return;
    // A target of 0 in the spec accepts whatever id the event brings, and the level below works
    // the same way.
    if (_questSpec->TargetID != 0 && _questSpec->TargetID != info.targetId) return;
    if (_questSpec->TargetLevel != 0 && _questSpec->TargetLevel != info.targetLevel) return;

    ShowEvtOccured();
    ObjectQuestDataToSave& saved = Saved();
    // Progress never falls and stops at the goal: 4 of 5 with a count of 3 gives 5, and a negative
    // count adds 0. A saved 6 with a goal of 5 stays 6; the inner `max` keeps the upper bound from
    // dropping below the lower one, which `clamp` does not allow.
    saved.SetProgress(std::clamp(saved.Progress() + std::max(info.targetCount, 0), saved.Progress(),
                                 std::max(saved.Progress(), _questSpec->GoalCount)));
    CampEngine::Mod_QuestMgr().AddQuestBehaviourProgress(*HostObject());
    SetActiveInProgress(saved.Progress() > 0);
    if (saved.Progress() >= _questSpec->GoalCount) PrepareQuestCompleted();
}

void QuestBehaviour::PrepareQuestCompleted() {
    if (_questSpec) {
        // At spawn nothing is registered yet and this does nothing; after progress it ends the
        // counting at the goal.
        StopListening();
    } else {
        SRLog::LogError("_questSpec is null??");
    }
    // Set without a spec too, so such a statue is also shown as ready to open.
    _isCleared = true;
    ShowPreComplete(true);
    HostObject()->ShowArrowGuid();
    if (!BoardTutorial::Running().IsTutorialDone(eTutorialType::TUTORIAL_FIRST_ANCIENT_STATUE)) {
        AppEventManager::Instance().SendTutorialQuestClear(QuestClearType::Clear);
    }
}

void QuestBehaviour::ShowPreComplete(bool show) {
    if (_goPreCompleteEffect1) _goPreCompleteEffect1->SetActive(show);
    if (_goPreCompleteEffect2) _goPreCompleteEffect2->SetActive(show);
    // The tick is tapped to open the statue.
    RefitBox();
}

void QuestBehaviour::SetActiveInProgress(bool isActive) {
    if (!_goInProgress) return;
    _goInProgress->SetActive(isActive);
    // The scroll over the statue is touched as the statue is, for as long as it shows.
    RefitBox();
    if (!isActive) return;
    // The three seconds start again with the latest progress; an older wait left running would
    // hide the scroll too early.
    _inProgress.Stop();
    _inProgress = StartRoutine(HideInProgressLater());
}

Routine QuestBehaviour::HideInProgressLater() {
    co_await Seconds(InProgressSeconds);
    // The skin part may have gone during the wait.
    if (!_goInProgress) co_return;
    _goInProgress->SetActive(false);
    RefitBox();
}

void QuestBehaviour::ShowEvtOccured() {
    // Ends a pop still playing and sets the scale back to 0, so news in quick succession starts
    // the pop afresh. Undisturbed, the mark grows for 0.1 seconds, holds for 3 and is gone after
    // 3.1.
    HideEvtOccured();
    if (!_trEvtOccured) return;
    _seqenceEvtOccured = Tweens::Sequence(this)
                             .Append(Tweens::Scale(*_trEvtOccured, 1, PopSeconds).Ease(Ease::OutElastic))
                             .AppendInterval(PopHoldSeconds)
                             .AppendCallback({this, [this] {
                                                  if (_trEvtOccured) _trEvtOccured->SetLocalScale(0);
                                              }});
}

void QuestBehaviour::HideEvtOccured() {
    // Killed first, or a running tween would scale the mark up again.
    _seqenceEvtOccured.Kill();
    if (_trEvtOccured) _trEvtOccured->SetLocalScale(0);
}

void QuestBehaviour::PlayDestroyFx() const {
    // Takes the host's position, so it has to run before the host is despawned.
    CampEngine::Mod_SkillMgr().AddCampAnimatorFX(_destroyFxName, HostObject()->Object().Position());
}

void QuestBehaviour::RaiseQuestClear() const {
    EventManager::TriggerEvent(QuestEvent(QuestType::QUEST_CLEAR, {.targetId = 0, .targetLevel = 0, .targetCount = 1}));
}

void QuestBehaviour::CompleteQuest() {
    // Callers despawn the host after this, not before, because the effect is placed where it
    // stands.
    PlayDestroyFx();
    if (_questSpec) CampEngine::Mod_QuestMgr().OnQuestComplete(*_questSpec);
}

void QuestBehaviour::OnTab() {
    const Handle<CampObjectBase> host = HostObject();
    if (_questSpec && _questSpec->QType == QuestType::DISCORVER_CREATURE) {
        if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) popups->ShowCreatureCampWay();
        SUserData& user = *Global::DataMgr().CurUserData();
        // The status moves on only from `CreatureCampQuestStarted`, so a later discovery quest
        // does not set it back or raise the event again.
        if (_questSpec->QuestID == CreatureCampQuest && host->ObjectID() == CreatureCampStatue &&
            user.CreatureCampStatus == SUserData::CreatureCampQuestStarted) {
            user.SetCreatureCampStatus(SUserData::CreatureCampPlayable);
            EventManager::TriggerSimpleEvent(SimpleEventType::CREATURE_CAMP_OPEN_STATUS);
        }
    }
    CompleteQuest();
    // The statue goes back to the pool here; the tutorial is handed the instance, which stays where it stood.
    CampObjectBase& statue = *host;
    // The reference is taken before this call because the behaviour's own handle is empty
    // afterwards.
    statue.DespawnByQuest();
    AppEventManager::Instance().SendTutorialQuestClear(QuestClearType::Tap);
    // Raised after the despawn, when this statue has stopped listening and cannot count its own
    // clearing.
    RaiseQuestClear();
    BoardTutorial::Running().StartFirstAncientStatue(statue);
}

// The event camp.

void EventQuestBehaviour::SetDestroyFxName() {
    // The base name stays in the main camp; in other camps the event's own effect replaces it.
    QuestBehaviour::SetDestroyFxName();
    if (CampEngine::CurrentCampType() != eCampType::MAIN) {
        _destroyFxName = CampEngine::Mod_BindedAssetMgr().GetEventEffForgottenStatueDestroy(0);
    }
}

void EventQuestBehaviour::OnSpawn() {
    QuestBehaviour::OnSpawn();
    // The base call may have despawned the host for want of a quest; listeners added then would
    // belong to a statue that is gone.
    if (!HostObject()) return;
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_AREA_UNLOCKED, this,
                                        &EventQuestBehaviour::OnEventAreaUnlocked);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_GOAL_AREA_ACTIVATED, this,
                                        &EventQuestBehaviour::OnEventGoalAreaActivated);
}

void EventQuestBehaviour::OnDespawn() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_AREA_UNLOCKED, this,
                                            &EventQuestBehaviour::OnEventAreaUnlocked);
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_GOAL_AREA_ACTIVATED, this,
                                            &EventQuestBehaviour::OnEventGoalAreaActivated);
    QuestBehaviour::OnDespawn();
}

void EventQuestBehaviour::OnTab() {
    // Set before the quest completes: an area event raised on the way would otherwise close the
    // statue a second time.
    _isTabed = true;
    const Handle<CampObjectBase> host = HostObject();
    CompleteQuest();
    host->DespawnByEventQuest();
    if (Global::SpecMgr().CurEventSkinType() == eEventType::PET) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_cat_statue_unlock);
    }
    RaiseQuestClear();
}

void EventQuestBehaviour::OnEventAreaUnlocked() {
    if (_isTabed || !HostObject() || !HostObject()->Data()) return;
    const int area = Saved().TargetID();
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    const auto event = Global::DataMgr().CurUserEventData();
    // Goal areas are left to `OnEventGoalAreaActivated`, since for them being unlocked is not
    // enough. The area is the target id saved through `SetTargetID`.
    if (campSpec && !campSpec->IsGoalArea(area) && event && event->IsAreaUnlocked(area)) ClearWithoutTap();
}

void EventQuestBehaviour::OnEventGoalAreaActivated() {
    if (_isTabed || !HostObject() || !HostObject()->Data()) return;
    const auto event = Global::DataMgr().CurUserEventData();
    if (event && event->IsGoalAreaActivated(Saved().TargetID())) ClearWithoutTap();
}

void EventQuestBehaviour::ClearWithoutTap() {
    // Both area events can apply to one statue, and the first to get here shuts out the other.
    // Unlike a tap, this neither reports the quest as complete nor raises `QUEST_CLEAR`.
    _isTabed = true;
    PlayDestroyFx();
    HostObject()->DespawnByEventQuest();
}

// The creature camp.

void CCQuestBehaviour::SetDestroyFxName() {
    _destroyFxName = "EffStatueDestroy_CC_DL";
}

void CCQuestBehaviour::OnTab() {
    const Handle<CampObjectBase> host = HostObject();
    // Read while the quest is still in place, as it is needed for the despawn and again after it.
    const QuestType type = QType();
    CompleteQuest();
    host->DespawnByCCQuest(type);
    if (Global::SpecMgr().CurEventSkinType() == eEventType::PET) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_cat_statue_unlock);
    }
    RaiseQuestClear();
    if (type == QuestType::DISCORVER_CC_STATUE && PlayerPrefsManager::GetInt(ShowDisplayTutorial, 0) == 0) {
        // Stored before the picture is shown, so it appears once and later taps skip it.
        PlayerPrefsManager::SetInt(ShowDisplayTutorial, 1);
        BoardTutorial::Running().ShowQObject(CreatureCampTutorialPicture);
    }
}
