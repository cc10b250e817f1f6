/*
 * Carries an object from spawn to removal and passes each step on to its behaviours. Despawn takes
 * the record out of the save, tells listeners and hands the object to the factory. Release also
 * takes the object off the board but leaves the save alone. The variants for quests and consuming
 * first place what follows the object, or play its ending, and then go through Despawn. They share
 * _data, the saved record, and _now->isLeaving, which keeps a second Despawn from running.
 */
#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ObjectBehaviour.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConst.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/pools/PoolItemDespawner.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/animation/Animator.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"

namespace {

constexpr float StatueDestroySeconds = 1.95f;
constexpr float SilhouetteBubbleRadius = 100;

void PlayEventStatueDestroy(Vec3 position, std::string_view trigger) {
    const auto item = CampEngine::Mod_PrefabFct().GetItem("EffEventStatueDestroy");
    if (!item) return;
    SceneObject& effect = item->GetItem();
    effect.SetPosition(position);
    if (const auto animator = effect.GetComponent<Animator>()) animator->SetTrigger(trigger);
    // The despawner is added even when the effect has no Animator, so the item does not depend on
    // an animation to get back to its pool.
    effect.AddComponent<PoolItemDespawner>().Tick(item, StatueDestroySeconds);
}

void OpenQuestArea(const ObjectQuestDataToSave& quest, const CampCell& cell) {
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    if (!campSpec) return;
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    // The quest's target ID names an area here, and the camp spec decides which of the two kinds
    // of opening it gets.
    if (campSpec->IsGoalArea(quest.TargetID())) {
        camps.ActivateGoalArea(quest.TargetID(), "Quest", cell.PosX(), cell.PosY(), quest.Qid(), 0);
    } else {
        camps.OpenEventCampArea(quest.TargetID(), "Quest", cell.PosX(), cell.PosY(), quest.Qid(), 0);
    }
}

void LeaveSilhouette(CampCell* cell, int containedID, int targetID) {
    const auto silhouette = CampEngine::Mod_ObjectFct().Make(GameConst::OBJECT_SILHOUETTE_ID);
    if (!silhouette) return;
    // Even one that ends up in a bubble must know what it asks for.
    if (const auto consume = silhouette->GetConsumeBehaviour().As<SilhouetteConsume>()) {
        consume->SetContainedItem(containedID, targetID);
    }
    // The bubble below is reached only when the cell refuses the silhouette.
    if (silhouette->TryForceAttachToCampCell(cell, eAttachType::UNKNOWN)) return silhouette->AppearOnCell();

    // The cell may be null; NoCell then stands in for its position, in the log line only.
    const Vec2Int place = cell ? cell->Pos() : Vec2Int(SCampObjectData::NoCell);
    SRLog::LogErrorFormat("[심각] 셀 언락 배치 실패  셀[{},{}] 오브젝트:{}", place.x, place.y, silhouette->ObjectID());
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(*silhouette, SilhouetteBubbleRadius, std::nullopt);
}

}  // namespace

// Calls one hook on the behaviours in list order. The loop walks a copy, so a hook that changes
// _now->behaviours does not disturb it.
void CampObjectBase::TellBehaviours(void (ObjectBehaviour::*hook)()) {
    // A behaviour may despawn the object, and all the behaviours with it.
    for (const auto& behaviour : std::vector(_now->behaviours)) {
        if (behaviour) (*behaviour.*hook)();
    }
}

void CampObjectBase::OnCreated() {
    TellBehaviours(&ObjectBehaviour::OnCreated);
}

void CampObjectBase::OnSpawn() {
    if (_skin) _skin->Show(true);
    TellBehaviours(&ObjectBehaviour::OnSpawn);
}

// The flag is set before the motion is cancelled and the hooks run, because either may ask for
// Despawn, which then returns at its first line. Release depends on this, as it does not set the
// flag itself.
void CampObjectBase::OnDespawn() {
    _now->isLeaving = true;
    CancelCurveMoving();
    TellBehaviours(&ObjectBehaviour::OnDespawn);
    HideGuides();
}

// OnObjectEvt returns straight after this, past its closing HideArrowGuide, so the guides have to
// come down here. The same holds for OnSold and OnDiscard.
void CampObjectBase::OnMerged() {
    TellBehaviours(&ObjectBehaviour::OnMerged);
    HideGuides();
}

void CampObjectBase::OnSold() {
    TellBehaviours(&ObjectBehaviour::OnSold);
    HideGuides();
}

void CampObjectBase::OnDiscard() {
    TellBehaviours(&ObjectBehaviour::OnDiscard);
    HideGuides();
}

void CampObjectBase::OnInactiveTab() {
    TellBehaviours(&ObjectBehaviour::OnInactiveTab);
}

void CampObjectBase::OnObjectEvt(EVT_OBJECT evt) {
    // Taken before the event goes out, since a listener may destroy this object. No member may be
    // touched afterwards until the lifetime has been checked.
    const Lifetime life = Life();
    NotificationObjectEvt.Emit(*this, evt);
    if (!life.IsAlive()) return;
    // Whatever is done with a thing found wearing an arrow takes its arrow down: the arrow has been followed.
    if (evt != EVT_OBJECT::UNBUBBLED && InvitesTapWhenFound() && IsArrowGuideShown()) {
        NoteFindingArrows(/*isOwnArrowGoing=*/true);
    }

    switch (evt) {
        case EVT_OBJECT::MERGED: return OnMerged();
        case EVT_OBJECT::SOLD: return OnSold();
        case EVT_OBJECT::DISCARD: return OnDiscard();
        // Returns instead of breaking, so an arrow guide outlasts the leaving of a bubble.
        case EVT_OBJECT::UNBUBBLED: _now->isInBubble = false; return;
        case EVT_OBJECT::BUBBLED:
            _now->isInBubble = true;
            HideForgottenStatueSelectedHighlight();
            break;
        case EVT_OBJECT::SELECTED: CheckTutorialSelect(); break;
        default: break;
    }
    // Reached by BUBBLED, SELECTED and the events without a case of their own, such as TERMINATED.
    HideArrowGuide();
}

void CampObjectBase::Despawn() {
    // Cancelling a closing animation on the way out asks for the despawn again.
    if (std::exchange(_now->isLeaving, true)) return;
    SetTerminated();
    // The record is let go here, so TERMINATED listeners find an object whose _data is already
    // null.
    ClearSelfData();
    // Before the pool takes it, while the listeners' handles are still good.
    OnObjectEvt(EVT_OBJECT::TERMINATED);
    CampEngine::Mod_ObjectFct().Despawn(*this);
}

// Unlike Despawn, this only drops the pointer to the record, which stays in the save. It emits no
// TERMINATED and calls OnDespawn directly.
void CampObjectBase::Release() {
    // Without its record, leaving the cells does not touch the saved position.
    _data = nullptr;
    SetTerminated();
    DetachFromCampCells();
    DestroyFX();
    OnDespawn();
}

void CampObjectBase::ClearSelfData() {
    UnselectObject();
    // Goes before the detaching for the same reason as in Release: without _data, leaving the
    // cells cannot change the record.
    CleanData();
    DetachFromCampCells();
    DestroyFX();
}

// Takes the record out of the save but keeps _data, so the object can still read it. CleanData
// gives up both.
void CampObjectBase::LeaveSave() {
    if (_data) Global::DataMgr().RemoveCampObjectData(CampEngine::CurrentCampType(), _data);
}

// Does nothing the second time, because TakeData then returns null. DespawnByConsume needs that:
// it clears at once, and Despawn clears again when the tween ends.
void CampObjectBase::CleanData() {
    if (auto record = TakeData()) Global::DataMgr().RemoveCampObjectData(CampEngine::CurrentCampType(), record);
}

std::shared_ptr<SCampObjectData> CampObjectBase::TakeData() {
    // What is left is only a picture, which must not catch touches meant for what takes its place.
    if (_skin) _skin->SetTouchable(false);
    return std::exchange(_data, nullptr);
}

std::shared_ptr<SCampObjectData> CampObjectBase::TryMakeBubbleDettachSelf() {
    if (!_data) {
        SRLog::LogError("데이터가 이미 삭제 되었다.");
        return nullptr;
    }
    // Copied before Despawn, which removes the original from the save and drops it. The copy
    // belongs to the caller.
    auto clone = _data->Clone();
    Despawn();
    return clone;
}

void CampObjectBase::SpawnExtraRewardAfterDespawn(CampCell* origin) {
    // An ID of 0 means that the spec has no extra reward.
    if (_objectSpec->ExtraRewardObjID == 0) return;
    CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(origin, _objectSpec->ExtraRewardObjID,
                                                                  eAttachType::EXTRA_REWARD_FROM_DESPAWN);
}

void CampObjectBase::DespawnLeavingReward() {
    // Read before Despawn, which takes the object off its cells.
    CampCell* origin = Campcell();
    Despawn();
    SpawnExtraRewardAfterDespawn(origin);
}

void CampObjectBase::DespawnByConsume() {
    const bool isInEventCamp = CampEngine::CurrentCampType() == eCampType::EVENT;
    const bool isFakeStatue = isInEventCamp && SkinNameContains("Event_FakeStatue");
    // "Event_RealFakeStatue" does not contain "Event_FakeStatue", so isFakeStatue stays false for
    // it and the effect gets "Real".
    if (isFakeStatue || (isInEventCamp && SkinNameContains("Event_RealFakeStatue"))) {
        PlayEventStatueDestroy(GetPosition(), isFakeStatue ? "Fake" : "Real");
        return Despawn();
    }
    // Cleared before the tween, so the object is out of the save and off its cells while it is
    // still seen shrinking away. If the curve is missing, ScaleBy calls Despawn at once.
    ClearSelfData();
    DoConsumeTween({this, &CampObjectBase::Despawn});
}

void CampObjectBase::DespawnByQuest() {
    CampCell* origin = Campcell();
    // The cell is remembered and then left, so that the statue can be put where this object stood.
    DetachFromCampCells();
    const int statueID = CampEngine::CurrentCampType() == eCampType::SUB_CREATURE
                             ? GameConst::QUEST_CREATURELAND_ANCIENT_STATUE_OBJ_ID
                             : Utils::MakeObjectIDByChainType(eChainType::ANCIENT_STATUE, 1);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_quest_clear);

    const auto statue = CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(
        origin, statueID, eAttachType::CONVERT_QUEST_STATUE);
    if (!statue) SRLog::LogError("[심각] 저주 받은 석상에서 고대의 석생으로 교체 실패! -> 버블화 됨... ");
    HandOverPushedPlace(statue);
    Despawn();
}

void CampObjectBase::DespawnByEventQuest() {
    CampCell* origin = Campcell();
    DetachFromCampCells();
    // Has to come before Despawn, which drops the record that holds the quest.
    if (origin && _data && _data->QuestData) OpenQuestArea(*_data->QuestData, *origin);
    if (const auto setting = Global::SpecMgr().GetEventSetting()) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_quest_clear);
        HandOverPushedPlace(CampEngine::TrySpawnAndForceSetObjectToTargetCellBubblingGuranteed(
            origin, setting->EventQuestRewardID(), eAttachType::CONVERT_EVENT_QUEST_STATUE));
    }
    Despawn();
}

void CampObjectBase::DespawnByCCQuest(QuestType type) {
    CampCell* origin = Campcell();
    DetachFromCampCells();
    // Stays null for other quest types and without a record. Those cases, and a quest without a
    // spec, end in the log line below, and the object despawns all the same.
    const auto saved = _data && type == QuestType::DISCORVER_CC_STATUE ? _data->QuestData : nullptr;
    if (const auto quest = saved ? Global::SpecMgr().TryGetQuestSpec(saved->Qid()) : nullptr) {
        const int containedID = Utils::MakeObjectID(quest->TargetID, quest->RewardLv, /*isMainCamp=*/false);
        LeaveSilhouette(origin, containedID, saved->TargetID());
    } else {
        SRLog::LogErrorFormat("QuestType : {}", type);
    }
    Despawn();
}

// Matters only while the player is hovering an object: the successor then takes this object's
// place among the pushed ones. Callers do this before Despawn, and may pass an empty handle.
void CampObjectBase::HandOverPushedPlace(const Handle<CampObjectBase>& successor) {
    if (successor && CampEngine::EngineState() == eEngineState::HOVERINGOBJECT) {
        CampEngine::SwapFromPreviousPushedObject(*this, *successor);
    }
}
