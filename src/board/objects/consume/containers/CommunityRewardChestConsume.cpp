/*
 * Opens a chest after the player has answered the fan page popup. The contents are rolled at
 * spawn; a tap stores its callback and shows the invitation, whose success starts a routine that
 * makes the contents, plays the opening and finally reports the use. The used flag is shared by
 * the tap, the popup's answer and the routine, and keeps a chest from opening twice.
 */
#include "board/objects/consume/containers/CommunityRewardChestConsume.h"

#include "board/engine/CampEngine.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/ObjectPopups.h"
#include "board/objects/consume/containers/ChestContents.h"
#include "board/objects/skins/ObjectAnimatorController.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/resources/E_Resource.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ChestSpec.h"

namespace {

/// This chest throws its contents at once, and lower.
constexpr int QuickChestID = 1999201;
constexpr double OpeningStepSeconds = 0.9;
constexpr float OriginRise = 150;
constexpr float ThrowScatter = 150;
constexpr float QuickRise = 100;
constexpr float SlowRise = 350;
constexpr float SellEffectSeconds = 2;

}  // namespace

// Passes 0 as the pinned id, so this chest rolls its die each time. False covers both a failed
// roll and an id without a spec.
bool CommunityRewardChestConsume::RollContents() {
    const std::optional<int> id = ChestContents::ChooseRecordID(*HostObject()->Spec(), 0);
    _chestSpec = id ? Global::SpecMgr().TryGetChestSpec(*id) : nullptr;
    return static_cast<bool>(_chestSpec);
}

void CommunityRewardChestConsume::OnSpawn() {
    ConsumeBehaviour::OnSpawn();
    _isAlreadyUsed = false;
    if (!RollContents()) HostObject()->DespawnByConsume();
}

void CommunityRewardChestConsume::OnConsume(Callback<bool> onFinished) {
    // The new callback is dropped uncalled, and the one stored by the opening tap stays in place
    // for the routine.
    if (_isAlreadyUsed) return;
    _consumeFinished = std::move(onFinished);
    ShowPopupLike();
}

void CommunityRewardChestConsume::ShowPopupLike() {
    if (ObjectPopups* popups = ServiceSlot<ObjectPopups>::Get()) {
        popups->InviteToFanpage(HostObject(), {this, &CommunityRewardChestConsume::OpenChest},
                                {this, &CommunityRewardChestConsume::OnConsumeCanceled});
    }
}

void CommunityRewardChestConsume::OpenChest() {
    if (_isAlreadyUsed) return;
    StartRoutine(OpenChestInternal());
}

Routine CommunityRewardChestConsume::OpenChestInternal() {
    // Normally the roll from the spawn is still here; this second try runs only without one, and
    // its failure removes the chest with no use spent.
    if (!_chestSpec && !RollContents()) {
        HostObject()->DespawnByConsume();
        _consumeFinished(false);
        co_return;
    }
    CampObjectBase& host = *HostObject();
    const bool isQuick = host.ObjectID() == QuickChestID;
    const ChestContents::Made made = ChestContents::MakeAndAnnounce(ChestContents::RollResultIDs(*_chestSpec));
    _chestSpec = nullptr;
    Vec3 origin = host.CellPosition();
    origin.y += OriginRise;
    if (const Handle<ObjectSkin> skin = host.NewSkin()) {
        if (const auto controller = skin->Object().GetComponent<ObjectAnimatorController>()) {
            controller->StopIdle();
            controller->SetTrigger("open");
        }
    }
    // Set before the first wait, so that taps and popup answers during the opening are ignored.
    _isAlreadyUsed = true;

    const Rect tapped = ChestContents::TappedArea(host);
    if (isQuick) {
        ChestContents::ThrowOut(made.objects, origin, ThrowScatter, QuickRise, false, tapped);
    } else {
        // The contents are saved in their bubbles, and the chest is out of the save, in this one step: a quit or a
        // change of camp during the opening keeps neither both nor none.
        const ChestContents::Bubbles bubbles = ChestContents::Wrap(made.objects, origin, false);
        host.LeaveSave();
        co_await RealSeconds(OpeningStepSeconds);
        // Bubbles wrapped 150 above the cell are thrown around a point 350 higher, 500 in all; the
        // quick chest's 100 makes it 250. The waits before and after the throw add up to 1.8
        // seconds.
        ChestContents::Throw(bubbles, ThrowScatter, SlowRise, tapped);
        co_await RealSeconds(OpeningStepSeconds);
    }
    CampEngine::Mod_SkillMgr().AddCampFX("EffSellObject", SellEffectSeconds, HostObject()->GetPosition());
    CampEngine::DeselectCurrentObject();
    _consumeFinished(true);
}
