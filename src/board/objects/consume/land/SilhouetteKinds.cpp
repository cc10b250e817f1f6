// Where the two silhouettes differ: their records and markers, what counts as the wanted object, and what opens.

#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/services/EventCampPopups.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/land/EventRewardSilhouetteConsume.h"
#include "board/objects/consume/land/SilhouetteConsume.h"
#include "board/world/UISilhoutte.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "data/specs/creaturecamp/SubCreatureCampSpec.h"
#include "data/specs/events/EventCampSpec.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "save/camps/MPSubCreatureCamp.h"
#include "save/objects/SCampObjectData.h"

namespace {

// Used only when there is no creature camp spec to work out the centre from the areas.
constexpr Vec2Int DefaultDioramaCentre{45, 19};
constexpr float CameraSeconds = 1;
// Added to the goal's y in world units, so that the camera stops above the goal and not on it.
constexpr float CameraAboveGoal = 150;

// Shared by both kinds. A goal area is activated and any other is opened; both calls get the
// silhouette's cell and the object id. Without an event camp spec nothing opens.
void OpenEventArea(const CampCell& cell, int containedID, int unlockID) {
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    if (!campSpec) return;
    ModuleCampManager& camps = CampEngine::Mod_CampMgr();
    if (campSpec->IsGoalArea(unlockID)) {
        camps.ActivateGoalArea(unlockID, "Silhouette", cell.PosX(), cell.PosY(), 0, containedID);
    } else {
        camps.OpenEventCampArea(unlockID, "Silhouette", cell.PosX(), cell.PosY(), 0, containedID);
    }
}

/// A reward of the list per id, counted as often as the id comes.
std::vector<EventReward> DioramaRewards(const std::vector<int>& ids) {
    std::vector<EventReward> rewards;
    for (const int id : ids) {
        // Searches what has been collected so far, which keeps the order of first appearance: the
        // ids 5, 7, 5 give 5 with count 2, then 7 with count 1.
        const auto known = std::ranges::find(rewards, id, &EventReward::RewardObjectID);
        if (known != rewards.end()) {
            ++known->Count;
        } else {
            rewards.push_back({.RewardObjectID = id, .Count = 1});
        }
    }
    return rewards;
}

}  // namespace

template <class MarkerT>
Handle<MarkerT> SilhouetteConsumeWithMarker<MarkerT>::Marker() const {
    // Looked up anew on each call, so no handle to a marker of an earlier skin is kept. The
    // callers accept a skin without one.
    return SkinPart<MarkerT>("Ui_Silhouette");
}

template <class MarkerT>
void SilhouetteConsumeWithMarker<MarkerT>::BindMarker(Callback<> give) {
    // The host is passed along with the callback; the base binds its OnGiveRequested here on every
    // spawn.
    if (const auto marker = Marker()) marker->SetObjectInfo(*HostObject(), std::move(give), {});
}

template <class MarkerT>
void SilhouetteConsumeWithMarker<MarkerT>::ClearMarker() {
    if (const auto marker = Marker()) marker->Clear();
}

template <class MarkerT>
void SilhouetteConsumeWithMarker<MarkerT>::RefreshMarker() {
    if (const auto marker = Marker()) marker->UpdateStatus();
}

template <class MarkerT>
void SilhouetteConsumeWithMarker<MarkerT>::ShowInMarker(ObjectSkin& skin) {
    if (const auto marker = Marker()) marker->SetTargetSkin(skin);
}

template <class MarkerT>
eShilhoutteUIStatus SilhouetteConsumeWithMarker<MarkerT>::MarkerStatus() const {
    const auto marker = Marker();
    // Without a marker the answer is NoTarget, which keeps the base's ready effect dark.
    return marker ? marker->CurrentStatus() : eShilhoutteUIStatus::NoTarget;
}

// The template's bodies stand only in this file, so these lines create them for both marker types.
// A silhouette with another marker type needs its own line here, or it will not link.
template class SilhouetteConsumeWithMarker<UISilhoutte>;
template class SilhouetteConsumeWithMarker<UIEventRewardSilhoutte>;

// The record must hold SilhouetteData before the host spawns, because the base reads it as early
// as OnSpawn.
SilhouetteDataToSave& SilhouetteConsume::Saved() const {
    return *Record().SilhouetteData;
}

// Statues are passed over: OpenArea makes a statue of an object once it is given, and that one
// must not be offered to a second silhouette.
Handle<CampObjectBase> SilhouetteConsume::FindObjectToGive() const {
    const CampBase* camp = CampEngine::GetCamp();
    return camp ? camp->GetObjectWithOutStatue(Saved().ContainedID()) : nullptr;
}

// Called by Given after the object was dealt with, so the cell may already hold it. In camps other
// than these two nothing opens.
void SilhouetteConsume::OpenArea(CampCell& cell, int containedID, int unlockID) {
    switch (CampEngine::CurrentCampType()) {
        case eCampType::EVENT: return OpenEventArea(cell, containedID, unlockID);
        case eCampType::SUB_CREATURE: {
            if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelObjectExtensionUI();
            // The cell can be empty here, for instance when the given object went into a bubble on
            // its way.
            if (const auto& statue = cell.Campobject()) statue->SetStatuObject();
            // Uses the area in which the silhouette stood, not unlockID, which names the area to
            // open.
            CheckDioramaClear(cell.Areaid());
            // The patch effect and the save are made here only when OpenCampArea answers false.
            if (!CampEngine::Mod_CampMgr().OpenCampArea(unlockID, 0)) {
                CampEngine::Mod_SkillMgr().AddCampSkillPatchArea(unlockID);
                Global::DataMgr().SaveAll(eSaveOrigin::SAVE_AREA_UNLOCK);
            }
            return;
        }
        default: return;
    }
}

// Pays only when no area of the diorama has a silhouette left and the saved data calls it
// complete. The area is recorded first, so that the completeness check below can count it.
void SilhouetteConsume::CheckDioramaClear(int areaID) {
    const auto diorama = Global::SpecMgr().TryGetDioramaSpec(areaID);
    CreatureCamp* camp = CampEngine::Mod_CampMgr().GetCreatureCamp();
    const auto saved = Global::DataMgr().CurSubCreatureCampData();
    if (!diorama || !camp || !saved) return;
    saved->SetDioramaArea(diorama->ID, areaID);
    for (const int area : diorama->AreaIDs) {
        // One silhouette left in any of the areas is enough to stop. The one just filled was
        // detached and despawned by Given before this point.
        if (camp->GetShilhouetteCount(area) > 0) return;
    }
    if (!saved->IsCompleteDioramaArea(diorama->ID)) return;

    const auto campSpec = Global::SpecMgr().CreatureCampSpec();
    const Vec2Int centre = campSpec ? campSpec->GetDioramaCenter(diorama->AreaIDs) : DefaultDioramaCentre;
    CampCell* cell = CampEngine::GetCampCellOnCoordinate(centre);
    // The effect carries the rewards in its callback, so without a cell at the centre neither of
    // them follows.
    if (!cell) return;
    std::vector<EventReward> rewards = DioramaRewards(diorama->Rewards);
    // The popup comes from the effect's callback, after this method has returned. The list is
    // therefore captured by value, and the callback is tied to the camp as its owner.
    CampEngine::PlayMakeDioramaEffect(cell->DisplayPos(), diorama->AreaIDs,
                                      {OwnedBy(*camp), [rewards] {
                                           if (EventCampPopups* const popups = ServiceSlot<EventCampPopups>::Get()) {
                                               popups->ShowRewards(rewards, {});
                                           }
                                       }});
}

// As with the other kind, the record must exist before the host spawns; this kind keeps its ids in
// a field of its own.
SilhouetteDataToSave& EventRewardSilhouetteConsume::Saved() const {
    return *Record().EventRewardSilhouetteData;
}

Handle<CampObjectBase> EventRewardSilhouetteConsume::FindObjectToGive() const {
    const CampBase* camp = CampEngine::GetCamp();
    return camp ? camp->GetObject(Saved().ContainedID(), true) : nullptr;
}

void EventRewardSilhouetteConsume::OnThrowStarted() {
    // The camera goes to the goal that the throw opens.
    const auto campSpec = Global::SpecMgr().GetEventCampSpec();
    // Null when there is no event spec or no goal data for the saved area; the camera then stays
    // where it is.
    const auto goal = campSpec ? campSpec->GetGoalAreaData(Saved().UnlockID()) : nullptr;
    if (goal && !goal->Cells.empty()) {
        const Vec3 target = CampEngine::CellPositionToWorldPosition(goal->GetPositionCellForUI().Coodinate);
        // A zero vector is taken as no position, so that the camera does not run off to the
        // world's origin.
        if (target != Vec3{0}) {
            CampEngine::Mod_CameraMgr().SetTweenMoveMainCamera(CameraSeconds, target.x, target.y + CameraAboveGoal);
        }
    }
}

// Follows the event rules whatever the current camp type, where SilhouetteConsume chooses by camp.
void EventRewardSilhouetteConsume::OpenArea(CampCell& cell, int containedID, int unlockID) {
    OpenEventArea(cell, containedID, unlockID);
}
