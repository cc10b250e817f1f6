/*
 * Runs a statue from its black outline to the opening of its area. The contained creature comes
 * from SetContainedItem or, on a later spawn, from the saved record, and both go through
 * SetObjectSkin. TestSilhouetteFinish then derives the status, which sets the key, the button and
 * the colour together. Update works out the state of the land once per life and times the hint,
 * while Healed reports a later change. When the button is pressed, OnOpenRequested removes the
 * statue and opens the area from copied data.
 */
#include "board/objects/consume/land/CreatureSilhouetteConsume.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/rewards/RewardQueue.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/resources/E_Resource.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/MPUserExperienceData.h"

namespace {

constexpr float FirstHintSeconds = 3;
constexpr double HintShownSeconds = 3;
constexpr float DoneEffectSeconds = 5;

/// The statue's skins skip a level from the fifth creature level on.
int SkinLevelFor(int creatureLevel) {
    // Creature level 4 uses skin level 5 and creature level 5 uses skin level 7, so no creature
    // maps to 6. Zero and below pass through unchanged.
    if (creatureLevel >= 1 && creatureLevel <= 4) return creatureLevel + 1;
    if (creatureLevel >= 5) return creatureLevel + 2;
    return creatureLevel;
}

}  // namespace

void CreatureSilhouetteConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _pivotSkin = SkinPart("pivotSkin");
    _uiBtn = SkinPart<UICreatureSilhouette>("UICreatureSilhouette");
    _disCoverMe = SkinPart("Discover");
    // Hint and key start hidden: the key is switched by TestSilhouetteFinish, the hint by the
    // timer in Update.
    if (_disCoverMe) _disCoverMe->SetActive(false);
    _keyImage = SkinPart("Key_scale/imgKey");
    if (_keyImage) {
        _keyAnimator = _keyImage->GetComponent<Animator>();
        _keyImage->SetActive(false);
    }
}

void CreatureSilhouetteConsume::OnSpawn() {
    ConsumeBehaviour::OnSpawn();
    if (_uiBtn) _uiBtn->SetAction({this, &CreatureSilhouetteConsume::OnOpenRequested});
    const auto& saved = Record().CCSilhouetteData;
    // A statue that has not been given its creature yet has no positive id here, and waits for
    // SetContainedItem.
    if (saved && saved->ContainedID() > 0) SetObjectSkin(saved->ContainedID());
}

void CreatureSilhouetteConsume::OnDespawn() {
    if (_objSkin) _objSkin->Object().Destroy();
    // SetObjectSkin does nothing while a skin is held, so the handle must be cleared for the next
    // life to get its own picture.
    _objSkin = nullptr;
    // Back to unknown, which makes Update read the land afresh and restart the wait for the first
    // hint.
    _isDeadLand.reset();
}

void CreatureSilhouetteConsume::SetContainedItem(int silhouetteObjectID, int areaID, int leftoverObjectID,
                                                 int rewardSetIndex) {
    // The record must already hold silhouette data, as it is dereferenced unchecked.
    Record().CCSilhouetteData->Init(silhouetteObjectID, areaID, leftoverObjectID, rewardSetIndex);
    SetObjectSkin(silhouetteObjectID);
}

// The first picture stays: a further call returns before it changes even the creature id. When the
// record or skin cannot be found, the handle stays empty, so a later call may try again, and the
// status is still tested.
void CreatureSilhouetteConsume::SetObjectSkin(int creatureID) {
    if (_objSkin) return;
    _containedCreatureID = creatureID;
    if (const auto spec = Global::SpecMgr().TryGetCreatureSpec(creatureID)) {
        const int level = SkinLevelFor(spec->Level);
        const auto skin =
            CampEngine::Mod_BindedAssetMgr().GetObjectSkin(fmt::format("CC_{}", spec->SkinName), level, false);
        if (!skin) {
            SRLog::LogErrorFormat("skin is null! => skinName : {}_{}", spec->SkinName, level);
        } else {
            skin->SetHostObject(HostObject());
            // With its animators off the creature stands still like a statue.
            for (const auto& animator : skin->Object().GetComponentsInChildren<Animator>()) animator->SetEnabled(false);
            SceneObject* parent = PictureHolder(_pivotSkin);
            if (parent) skin->Object().SetParent(*parent);
            skin->Object().SetLocalPosition(Vec3{0});
            // The statue's picture is its only renderer: it stays on, and shows in black until the creature is found.
            skin->Object().SetLocalScale(1);
            _objSkin = skin;
        }
    } else {
        SRLog::LogErrorFormat("CreatureSpec is null! => objectID : {}", creatureID);
    }
    TestSilhouetteFinish();
}

// Safe to repeat, as it derives everything from the land, the record and the player's discoveries.
// Land that is still unknown counts as living here, and Update tests again as soon as it knows.
void CreatureSilhouetteConsume::TestSilhouetteFinish() {
    auto& saved = Record().CCSilhouetteData;
    const bool isFinished = _isDeadLand != true && saved &&
                            Global::DataMgr().UserExperienceData()->IsAlreadyDiscoverd(saved->ContainedID());
    if (isFinished) saved->SetFinish();
    _status = isFinished ? eCCSilhoutteUIStatus::READY_TO_OPEN : eCCSilhoutteUIStatus::NONE;

    if (_keyImage) _keyImage->SetActive(_status == eCCSilhoutteUIStatus::NONE);
    if (_uiBtn) _uiBtn->SetStatus(_status);
    if (_objSkin) _objSkin->SetSkinColor(isFinished ? SkinColorType::NORMAL : SkinColorType::BLACK);
    // The creature on the pedestal, and the key while it is still to be found, are touched as the pedestal is.
    RefitBox();
}

// Only land known to be dead can heal. If the state is still unknown, Update reads it from the
// cell itself.
void CreatureSilhouetteConsume::Healed() {
    if (_isDeadLand != true) return;
    _isDeadLand = false;
    TestSilhouetteFinish();
}

void CreatureSilhouetteConsume::Update() {
    const Handle<CampObjectBase> host = HostObject();
    const CampCell* cell = host ? host->Campcell() : nullptr;
    if (!cell) return;
    // This asks whether the state is known, not whether it is false, so the block runs once per
    // life, in the first update that finds a cell.
    if (!_isDeadLand) {
        _isDeadLand = cell->IsRequiredHeal() || cell->IsDeactivated();
        _timer = FirstHintSeconds;
        TestSilhouetteFinish();
    }
    if (_status == eCCSilhoutteUIStatus::READY_TO_OPEN) return StopDiscoverMe();
    // Dead land stops the countdown, so the first hint comes three seconds after the healing, not
    // after the spawn.
    if (*_isDeadLand) return;
    _timer -= Time::Delta();
    if (_timer > 0) return;
    StopDiscoverMe();
    _discoverMe = StartRoutine(DiscoverMe());
    // Counted from the start of the hint: it shows for 3 seconds, then stays away for about 57.
    _timer = DISCOVER_ME_TIME;
}

Routine CreatureSilhouetteConsume::DiscoverMe() {
    ShowDiscoverMe(true);
    co_await Seconds(HintShownSeconds);
    ShowDiscoverMe(false);
}

void CreatureSilhouetteConsume::StopDiscoverMe() {
    _discoverMe.Stop();
    // A hint cut short, as when the creature is found while it shows, is not left standing.
    if (_disCoverMe && _disCoverMe->IsActiveSelf()) ShowDiscoverMe(false);
}

void CreatureSilhouetteConsume::ShowDiscoverMe(bool show) {
    if (!_disCoverMe) return;
    _disCoverMe->SetActive(show);
    // The hint rises over the creature, and is touched as the pedestal is while it shows.
    RefitBox();
}

void CreatureSilhouetteConsume::OnConsume(Callback<bool> /*onFinished*/) {
    // Touching the statue only offers the unlock while the creature is still to be found. Once it
    // is ready, opening goes through the button, and the callback is not called in either case.
    if (_status != eCCSilhoutteUIStatus::NONE || !Global::SpecMgr().TryGetCreatureSpec(_containedCreatureID)) return;
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        popups->OfferCreatureUnlock(_containedCreatureID,
                                    {OwnedBy(CampEngine::Instance()), [] { CampEngine::HideGridHighlight(); }});
    }
}

void CreatureSilhouetteConsume::OnOpenRequested() {
    // Everything needed later is taken first: the record by value, the creature id and the cell.
    // The host is detached, cleared and despawned below, and the steps after that use these locals
    // alone.
    const CreatureSilhouetteDataToSave saved = *Record().CCSilhouetteData;
    const int creatureID = _containedCreatureID;
    CampObjectBase& host = *HostObject();
    CampCell* cell = host.Campcell();
    host.DetachFromCampCells();
    host.SetTerminated();
    host.ClearSelfData();
    host.DespawnByAreaUnlock();

    if (!cell) return SRLog::LogError("hostObject.Campcell is null");
    if (!Global::SpecMgr().CreatureCampSpec()) return SRLog::LogError("CreatureCampSpec is null");
    CampEngine::Mod_CampMgr().OpenCampArea(saved.UnlockID(), 0);
    CampEngine::Mod_SkillMgr().AddCampFX("EffEventSilhouetteDone", DoneEffectSeconds, cell->DisplayPos());
    // The leftover takes the statue's place, which is why the statue had to leave its cells before
    // this.
    CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, saved.SilhouetteLeftoverObjectID(),
                                                                  eAttachType::SILHOUETTE_CONSUME);
    // Index 0 means that the statue has no chest reward.
    if (saved.SilhouetteRewardSetIndex() != 0) {
        if (const auto rewards =
                Global::SpecMgr().TryGetCreatureSilhouetteChestSpec(saved.SilhouetteRewardSetIndex())) {
            ServiceSlot<RewardQueue>::Require().AddCreatureCampReward(*rewards);
        }
    }
    AppEventManager::Instance().SendCCAreaUnlockedAppEvent(saved.UnlockID(), creatureID);
    // The quest is told the chain and level of the leftover object, not those of the creature.
    const Utils::ChainAndLevel leftover = Utils::ParseObjectID(saved.SilhouetteLeftoverObjectID());
    EventManager::TriggerEvent(
        QuestEvent(QuestType::DISCORVER_CC_STATUE, {.targetId = leftover.chainID, .targetLevel = leftover.level}));
}
