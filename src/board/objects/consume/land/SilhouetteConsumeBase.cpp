/*
 * Runs a silhouette from spawn to removal; what differs between the kinds is left to the virtual
 * methods. Camp events only set a flag, and the next Update refreshes the marker and the ready
 * effect from it. The marker's request goes to OnGiveRequested, which starts a throw to the host's
 * cell, and Given then ends the silhouette, puts the object in its place and opens the area. If
 * the area opens by another way, the event listeners remove the silhouette through
 * LeaveForOpenedArea. The wanted id, the area id and the given mark live in the saved record, so
 * they must be read before the host is cleared or despawned.
 */
#include "board/objects/consume/land/SilhouetteConsumeBase.h"

#include "analytics/sources/EventCampState.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/land/EventRewardSilhouetteConsume.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/world/UISilhoutte.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/animation/Animator.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/objects/BehaviourRecords.h"

namespace {

// Added to the y of the host's centre, so that the status stands above the outline.
constexpr float StatusRise = 50;
constexpr float StatusSeconds = 3;
constexpr float DoneEffectSeconds = 5;

}  // namespace

// The skin parts are looked up once here. A skin may lack the effect or the key animator, so later
// uses check for null.
void SilhouetteConsumeBase::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _pivotSkin = SkinPart("pivotSkin");
    _particleReady = SkinPart("PTC_ObjectReady");
    if (_particleReady) _particleReady->SetActive(false);
    _keyAnimator = SkinPart<Animator>("Key_scale/imgKey");
}

// Resets what an earlier life left behind: the throw guard opens again, and the set flag makes the
// first Update bring marker and effect up to date.
void SilhouetteConsumeBase::OnSpawn() {
    ConsumeBehaviour::OnSpawn();
    // Listeners of this life; they end with it.
    EventManager::AddSimpleEventListner(SimpleEventType::OBJECT_ON_CAMP_CHANGED, this, [this] { _campChanged = true; });
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_AREA_UNLOCKED, this,
                                        &SilhouetteConsumeBase::OnAreaUnlocked);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_GOAL_AREA_ACTIVATED, this,
                                        &SilhouetteConsumeBase::OnGoalAreaActivated);
    BindMarker({this, &SilhouetteConsumeBase::OnGiveRequested});
    _isalreadygivenstarted = false;
    _campChanged = true;
    UpdateSkin();
}

// Clearing the handle matters as much as destroying the picture: UpdateSkin builds nothing while
// _obSkin is set, so the next spawn would stay without one.
void SilhouetteConsumeBase::OnDespawn() {
    if (_obSkin) _obSkin->Object().Destroy();
    _obSkin = nullptr;
    ClearMarker();
    HideShilouetteStatus();
}

void SilhouetteConsumeBase::Update() {
    // Takes the flag and resets it in one step, so several camp changes between two updates cost a
    // single refresh.
    if (!std::exchange(_campChanged, false)) return;
    // The marker goes first, because LightReady reads the status that it holds.
    RefreshMarker();
    LightReady();
}

void SilhouetteConsumeBase::LightReady() {
    if (_particleReady) _particleReady->SetActive(MarkerStatus() == eShilhoutteUIStatus::TargetExists);
}

// Stores both ids before UpdateSkin, which reads the wanted id back from the record. A silhouette
// spawned with id 0 has no picture until this call.
void SilhouetteConsumeBase::SetContainedItem(int id, int targetAreaID) {
    SilhouetteDataToSave& saved = Saved();
    saved.SetContainedID(id);
    saved.SetUnlockID(targetAreaID);
    UpdateSkin();
}

void SilhouetteConsumeBase::UpdateSkin() {
    const int wanted = Saved().ContainedID();
    // Id 0 means that no object is wanted yet. A picture that exists is kept, so repeated calls do
    // not stack pictures.
    if (wanted == 0 || _obSkin) return;
    const auto spec = Global::SpecMgr().TryGetObjectSpec(wanted);
    if (!spec) return SRLog::LogErrorFormat("ObjectSpec is null! => objectID : {}", wanted);
    const auto skin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                                    spec->IsUsingCommonRss);
    if (!skin) return;
    SceneObject* parent = PictureHolder(_pivotSkin);
    if (parent) skin->Object().SetParent(*parent);
    // Set after the parent, so that the picture sits at the origin of its holder.
    skin->Object().SetLocalPosition(Vec3{0});
    _obSkin = skin;
    RefitBox();
    ShowInMarker(*skin);
}

// A tap only explains the silhouette, and only for the reward kind or in an event of reward type
// 2. The callback is left uncalled.
void SilhouetteConsumeBase::OnConsume(Callback<bool> /*onFinished*/) {
    if (IsEventRewardTwin() || ServiceSlot<EventCampState>::Require().IsEventRewardType2()) ShowShilouetteStatus();
}

void SilhouetteConsumeBase::ShowShilouetteStatus() {
    // The status item is fetched on the first tap and then kept; hiding only switches it off, and
    // the next tap uses it again.
    if (!_silhouetteStatus) {
        _silhouetteStatus = CampEngine::Mod_PrefabFct().GetItem(IsEventRewardTwin() ? "EventRewardSilhouetteStatus2"
                                                                                    : "EventRewardSilhouetteStatus1");
    }
    if (!_silhouetteStatus) return;
    Vec3 position = HostObject()->GetCenterPosition();
    position.y += StatusRise;
    _silhouetteStatus->Object().SetPosition(position);
    _silhouetteStatus->Object().SetActive(true);
    // Ends the countdown of an earlier tap. A second tap after 2 seconds thus shows the status for
    // 3 more, not for the 1 that was left.
    _statusTween.Kill();
    _statusTween = Tweens::DelayedCall(StatusSeconds, {this, &SilhouetteConsumeBase::HideShilouetteStatus});
}

void SilhouetteConsumeBase::HideShilouetteStatus() {
    _statusTween.Kill();
    if (_silhouetteStatus) _silhouetteStatus->Object().SetActive(false);
}

void SilhouetteConsumeBase::OnGiveRequested() {
    // One throw per life: the guard is set below and opened again only by OnSpawn, so further
    // requests during the throw do nothing.
    if (_isalreadygivenstarted) return;
    const Handle<CampObjectBase> object = FindObjectToGive();
    CampCell* cell = HostObject()->Campcell();
    if (!object || !cell) {
        // The marker offered an object that can't be found now, so the ordinary kind asks the next
        // Update to refresh it.
        if (!IsEventRewardTwin()) _campChanged = true;
        return;
    }
    _isalreadygivenstarted = true;
    ModuleSkillManager& skills = CampEngine::Mod_SkillMgr();
    // IsEventRewardTwin stands in for a type check: the casts hold because each of the two final
    // classes returns its own fixed answer. Another subclass would need its own branch.
    if (IsEventRewardTwin()) {
        skills.AddThrowSilhouetteObject(*cell, *object, static_cast<EventRewardSilhouetteConsume&>(*this));
    } else {
        skills.AddThrowSilhouetteObject(*cell, *object, static_cast<SilhouetteConsume&>(*this));
    }
    OnThrowStarted();
}

// Order matters here. The given mark is saved first, then the ids and the cell are copied, and
// only then is the host detached, cleared and despawned. The detaching comes before the new object
// is set to the same cell, and OpenArea runs last, when that object has been dealt with.
void SilhouetteConsumeBase::Given(Handle<CampObjectBase> givenObject) {
    SilhouetteDataToSave& saved = Saved();
    saved.SetTargetGiven(true);
    RefreshMarker();
    if (_keyAnimator) _keyAnimator->SetTrigger("open");
    LightReady();

    const int containedID = saved.ContainedID();
    const int unlockID = saved.UnlockID();
    CampObjectBase& host = *HostObject();
    CampCell* cell = host.Campcell();
    host.DetachFromCampCells();
    host.SetTerminated();
    host.ClearSelfData();
    // Its listeners go with it, so that the area it opens below does not make it leave a second time. From here on
    // only what was taken above is used.
    host.Despawn();

    if (givenObject && (givenObject->IsInBubble() || !givenObject->Data())) {
        // It went into a bubble on its way, where it stays; the silhouette is done all the same.
        SRLog::LogErrorFormat("[Silhouette] {} went into a bubble on its way to the silhouette.",
                              givenObject->ObjectID());
    } else if (givenObject) {
        CampEngine::TrySetObjectToCellBubblingGuranteed(*givenObject, cell, eAttachType::SILHOUETTE_CONSUME);
    } else {
        // No object arrived, so a new one is made from the wanted id copied above.
        CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, containedID,
                                                                      eAttachType::SILHOUETTE_CONSUME);
    }
    // Area and effect both need the cell for their position.
    if (!cell) return;
    OpenArea(*cell, containedID, unlockID);
    CampEngine::Mod_SkillMgr().AddCampFX("EffEventSilhouetteDone", DoneEffectSeconds, cell->DisplayPos());
}

// Leaves goal areas to OnGoalAreaActivated, since for those being unlocked is not yet being
// activated. The event names no area, so the saved one is looked up in the event data.
void SilhouetteConsumeBase::OnAreaUnlocked() {
    const SilhouetteDataToSave& saved = Saved();
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    if (campSpec && campSpec->IsGoalArea(saved.UnlockID())) return;
    const auto event = Global::DataMgr().CurUserEventData();
    if (!event || !event->IsAreaUnlocked(saved.UnlockID())) return;
    LeaveForOpenedArea();
}

void SilhouetteConsumeBase::OnGoalAreaActivated() {
    const auto event = Global::DataMgr().CurUserEventData();
    if (event && event->IsGoalAreaActivated(Saved().UnlockID())) LeaveForOpenedArea();
}

// Reached when the area opened without Given. Record and cell are read before Despawn, as in
// Given. If the record already says that the object was given, a new one is made for the cell, so
// that it is not lost with the silhouette.
void SilhouetteConsumeBase::LeaveForOpenedArea() {
    const bool wasGiven = Saved().IsTargetGiven();
    const int containedID = Saved().ContainedID();
    CampObjectBase& host = *HostObject();
    CampCell* cell = host.Campcell();
    host.Despawn();
    if (wasGiven) {
        CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, containedID,
                                                                      eAttachType::SILHOUETTE_CONSUME);
    }
}
