/*
 * Shows the reward of one event tier on its area's cell and pays it out once that area is
 * activated. The cell's area id picks the tier row, which UpdateSkin turns into a number and a
 * picture fitted to the frame. GiveEventRewards tests the claim, queues the reward, marks the tier
 * and opens the popup; closing the popup starts the delayed despawn. The tier row is the shared
 * state: until LookUpTier has found it, nothing is shown or paid.
 */
#include "board/objects/consume/land/EventRewardConsume.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/objects/skins/ObjectSkinCollider.h"
#include "board/rewards/RewardQueue.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/services/FirebaseWrapper.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/tweens/Tweens.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

namespace {

constexpr int TierWidgets = 20;
/// Where the arrow points from over a 2 x 2 reward.
constexpr Vec3 LargeArrowPosition{55, 420, 0};
// The wait between the closing of the popup and the despawn, during which the closing animation
// can play.
constexpr float CloseDespawnSeconds = 5;
/// A frame's scale stands for this many units of picture.
constexpr float FrameUnits = 4;
constexpr float PictureDepth = -5;

}  // namespace

void EventRewardConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _pivotSkin = SkinPart("pivotSkin");
    // Without the pivot there is no place for a picture, and UpdateSkin stops before making one.
    // The tier can still be looked up and paid.
    if (!_pivotSkin) {
        return SRLog::LogErrorFormat("[ EventRewardConsume ] ObjectID ({}) pivotSkin 트랜스폼을 찾지 못했습니다.",
                                     host.ObjectID());
    }
    _innerObjectFrame = SkinPart<SpriteRenderer>("InnerObjectFrame");
    for (int n = 1; n <= TierWidgets; ++n) {
        // Keyed by the number in the name, so gaps in a skin's numbering do no harm.
        if (const auto widget = SkinPart(fmt::format("Img_b/txt_num_{}", n))) _listLevelObject.emplace(n, widget);
    }
}

void EventRewardConsume::OnSpawn() {
    ConsumeBehaviour::OnSpawn();
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_AREA_UNLOCKED, this,
                                        &EventRewardConsume::OnAreaUnlocked);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_GOAL_AREA_ACTIVATED, this,
                                        &EventRewardConsume::OnGoalAreaActivated);
    StartRoutine(InitializeDelayedInternal());
}

void EventRewardConsume::OnDespawn() {
    // Forgetting the row makes the next life look up the tier of its own cell.
    _rewardSpec = nullptr;
    CleanUpSkin();
}

void EventRewardConsume::OnInactiveTab() {
    HostObject()->HideArrowGuide();
}

// Keeps the first row whose area matches the host's cell. If the camp record or the cell is not
// there, the row stays empty and the next call tries again, which is why GiveEventRewards calls
// this too.
void EventRewardConsume::LookUpTier() {
    if (_rewardSpec) return;
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    const CampCell* cell = HostObject()->Campcell();
    if (!campSpec || !cell) return;
    for (const auto& row : campSpec->tierRewardSpec.TierRewards) {
        if (row && row->AreaID == cell->Areaid()) {
            _rewardSpec = row;
            UpdateSkin();
            return;
        }
    }
}

// Builds the picture after the frame has ended, then points the arrow at this reward only if it is
// the next to claim. With tiers 1 and 2 claimed and 3 open, only the reward of tier 3 gets it. The
// order is that of the list, not of the tier numbers.
Routine EventRewardConsume::InitializeDelayedInternal() {
    co_await EndOfFrame();
    try {
        const auto campSpec = Global::SpecMgr().GetEventCampSpec();
        const auto event = Global::DataMgr().CurUserEventData();
        if (!campSpec || !event) co_return;
        LookUpTier();
        const auto& tiers = campSpec->tierRewardSpec.TierRewards;
        const auto next =
            std::ranges::find_if(tiers, [&](const auto& row) { return row && !event->IsTierClaimed(row->Tier); });
        if (next == tiers.end() || !_rewardSpec || (*next)->Tier != _rewardSpec->Tier) co_return;
        const Handle<SceneObject> arrow = HostObject()->ShowArrowGuid();
        if (arrow && HostObject()->Size() == eSizeType::TWO_TWO) arrow->SetLocalPosition(LargeArrowPosition);
    } catch (const std::exception& error) {
        SRLog::LogException(error);
    }
}

// The log is filled by reference, so after a throw it still holds the steps that were reached. A
// log ending in "5 " means that queueing the reward failed, before the tier was marked. The key is
// set before the exception is logged, so that the report can carry it.
void EventRewardConsume::GiveEventRewards() {
    std::string log = "GiveEventRewards Step ";
    try {
        GiveEventRewards(log);
    } catch (const std::exception& error) {
        FirebaseWrapper::SetCustomKey("GiveEventRewards / Log", log);
        SRLog::LogException(error);
    }
}

void EventRewardConsume::GiveEventRewards(std::string& log) {
    log += "1 ";
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    const auto event = Global::DataMgr().CurUserEventData();
    if (!campSpec || !event) return;
    log += "2 ";
    LookUpTier();
    if (!_rewardSpec) return;
    log += "3 ";
    // A tier that was claimed before is not paid again; its leftover object just goes.
    if (event->IsTierClaimed(_rewardSpec->Tier)) return HostObject()->DespawnByGiveReward();
    log += "4 ";
    // Not activated yet: nothing has changed, and a later call can still pay.
    if (!event->IsGoalAreaActivated(_rewardSpec->AreaID)) return;
    log += "5 ";
    ServiceSlot<RewardQueue>::Require().AddEventReward(
        {.RewardObjectID = _rewardSpec->RewardID, .Count = _rewardSpec->Count});
    log += "6 ";
    // Marked after queueing, so a failure there leaves the tier claimable, and before the popup,
    // so a failure from here on cannot pay it twice.
    event->AddClaimedTier(_rewardSpec->Tier);
    log += "7 ";
    bool isLast = true;
    int index = 0;
    // Has to follow the marking above, or this tier would itself count as open and no reward could
    // ever be the last. Empty rows are ignored.
    for (const auto& row : campSpec->tierRewardSpec.TierRewards) {
        log += fmt::format("[{}] ", index++);
        if (row && !event->IsTierClaimed(row->Tier)) {
            isLast = false;
            break;
        }
    }
    log += "8 ";
    CampObjectBase& host = *HostObject();
    if (const Handle<ObjectSkin> skin = host.NewSkin()) skin->SetAnimationTrigger("pop");
    host.HideArrowGuide();
    if (_goSkin) {
        // The picture passes touches on to the host, so it stops taking them once the reward is
        // given.
        if (const auto collider = _goSkin->GetComponent<Collider>()) collider->SetEnabled(false);
    }
    log += "9 ";
    if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) {
        popups->ShowTierReward(*_rewardSpec, host.ObjectID(), isLast, {this, &EventRewardConsume::OnRewardPopupClosed});
    }
    log += "10 ";
    // The object's own data is cleared at once, while its body stays for the popup and despawns
    // five seconds after that closes.
    host.SetTerminated();
    host.ClearSelfData();
    log += "11 ";
    AppEventManager::Instance().EventEarnedReward(_rewardSpec->Point, _rewardSpec->Tier);
    if (isLast) AppEventManager::Instance().EventGetAllRewardVtsDiamond();
    log += " END";
}

void EventRewardConsume::OnRewardPopupClosed() {
    if (const Handle<ObjectSkin> skin = HostObject()->NewSkin()) skin->SetAnimationTrigger("close");
    // Owned by this life: a host removed meanwhile is not touched again.
    Tweens::DelayedCall(CloseDespawnSeconds, {this, [this] { HostObject()->DespawnByGiveReward(); }});
}

void EventRewardConsume::UpdateSkin() {
    if (!_rewardSpec) return;
    // Exactly the number of this tier is left on; a tier above 20 has no widget and shows none.
    for (const auto& [tier, widget] : _listLevelObject) widget->SetActive(tier == _rewardSpec->Tier);
    CleanUpSkin();
    if (!_pivotSkin) return;

    // The reward id may name an object or a creature, and each kind has its own record and skin
    // source.
    const Handle<SceneObject> picture = Utils::IsObjectID(_rewardSpec->RewardID)
                                            ? SetObjectSkin(_rewardSpec->RewardID)
                                            : SetCreatureSkin(_rewardSpec->RewardID);
    if (picture) FitPicture(*picture);
}

Handle<SceneObject> EventRewardConsume::SetObjectSkin(int objectID) {
    const auto spec = Global::SpecMgr().TryGetObjectSpec(objectID);
    if (!spec) return nullptr;
    const auto skin =
        CampEngine::Mod_BindedAssetMgr().GetObjectSkin(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
    return skin ? Handle<SceneObject>(skin->Object()) : nullptr;
}

Handle<SceneObject> EventRewardConsume::SetCreatureSkin(int creatureID) {
    const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID);
    const auto skin = spec ? CampEngine::Mod_BindedAssetMgr().GetCreatureSkin(spec->SkinName, spec->Level) : nullptr;
    if (!skin) return nullptr;
    SceneObject& picture = skin->Object();
    // The creature is only a picture here, so it does not move.
    if (const auto animator = picture.GetComponent<Animator>()) animator->SetEnabled(false);
    picture.SetTag("CampObject");
    DimensionConsume::SetOrderInLayerToZero(picture.GetComponentsInChildren<SpriteRenderer>());
    return picture;
}

// Scales the picture to the largest size that fits the frame both ways without distortion. A frame
// scale of 0.5 by 0.5 stands for 2 by 2 units; a picture of 4 by 2.5 gives the ratios 0.5 and 0.8,
// and the smaller one, 0.5, is used. Without a frame, scale 1 at the origin is assumed.
void EventRewardConsume::FitPicture(SceneObject& picture) {
    const Vec2 frameScale = _innerObjectFrame ? _innerObjectFrame->Object().LocalScale() : Vec2{1};
    const Vec3 framePosition = _innerObjectFrame ? _innerObjectFrame->Object().LocalPosition() : Vec3{0};
    const IconManager::Measure measured = ObjectUIManager::TryGetObjectOptimizedSize(picture);
    // A picture without sprites has nothing to fit.
    const bool measurable = measured.size.x > 0 && measured.size.y > 0;
    const float fit =
        measurable ? std::min(frameScale.x * FrameUnits / measured.size.x, frameScale.y * FrameUnits / measured.size.y)
                   : 1.0f;
    // A reward size of 0 means no adjustment, not an invisible picture; any other value multiplies
    // the fit, so 2 turns 0.5 into 1.
    _pivotSkin->SetLocalScale(_rewardSpec->RewardSize == 0 ? fit : fit * _rewardSpec->RewardSize);
    _pivotSkin->SetLocalPosition({framePosition.x + _rewardSpec->RewardPosOffsetX - measured.offset.x * fit,
                                  framePosition.y + _rewardSpec->RewardPosOffsetY - measured.offset.y * fit,
                                  PictureDepth});
    picture.SetParent(*_pivotSkin);
    // The pivot carries the scale and the place in the frame, so the picture itself stays at scale
    // 1 and is only shifted by its measured start.
    picture.SetLocalScale(1);
    picture.SetLocalPosition(Vec3(-measured.from, 0));
    _goSkin = picture;

    // A touch on the picture reaches the reward object.
    if (const auto collider = picture.GetComponent<Collider>()) {
        collider->SetEnabled(true);
        picture.GetOrAddComponent<ObjectSkinCollider>().SetParent(HostObject()->NewSkin());
    }
}

// Called before each new picture and on despawn. Clearing the handle makes a repeated call
// harmless.
void EventRewardConsume::CleanUpSkin() {
    if (_goSkin) _goSkin->Destroy();
    _goSkin = nullptr;
}
