/*
 * Plays the camp's staged moments: the camera goes to a place, and for the larger ones an
 * announcement plays while the HUD is hidden. Those go through AnnounceWithoutHud, which brings
 * the HUD back before the caller's callback runs. The plain previews share MoveAndZoomTo, which
 * starts from the engine's _moveAndZoom settings. The methods reach the running engine through
 * Registered(), so it must be registered before they are called.
 */
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CreatureCamp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "board/engine/services/ChestEventPoints.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/camps/AreaData.h"
#include "data/specs/events/EventCampSpec.h"

namespace {

using Announcement = ModuleCanvasEffectManager::eType;

/// The diorama's areas clear once the camera is on its way.
constexpr float DioramaClearDelay = 0.5f;
/// A diorama is shown from a little farther than a discovery.
constexpr float DioramaExtraSize = 150;

/// Hides the HUD until the announcement has played, then brings it back and calls `then`.
void AnnounceWithoutHud(Announcement type, Callback<> then = {}) {
    CampEngine::Mod_CanvasEffectMgr().PlayCanvasEffect(type,
                                                       {CampEngine::Registered()->Life(), [then = std::move(then)] {
                                                            CampEngine::DispatchUIEnableEvent(true);
                                                            then();
                                                        }});
    CampEngine::DispatchUIEnableEvent(false);
}

}  // namespace

void CampEngine::PlayMakeDioramaEffect(Vec3 target, std::vector<int> areaIDs, Callback<> callback) {
    SetCameraFocusOnPoint(ZOOM_DELAY, PAUSE_DELAY, target.x, target.y + CAMERA_OFFSET,
                          ZOOM_CAMERA_SIZE + DioramaExtraSize);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_exhibition_created);

    // A second diorama clears only its own areas.
    CampEngine& engine = *Registered();
    // The wait under way ends here: when a second call comes 0.3 seconds after the first,
    // DioramaClear runs once, with the later areas, 0.5 seconds after the later call.
    engine._dioramaCoroutine.Stop();
    engine._dioramaCoroutine = engine.StartRoutine(engine.DioramaClearCoroutine(std::move(areaIDs)));

    AnnounceWithoutHud(Announcement::MAKE_DIORAMA, std::move(callback));
}

// The IDs are taken by value because the routine goes on after its caller has returned.
Routine CampEngine::DioramaClearCoroutine(std::vector<int> areaIDs) {
    co_await Seconds(DioramaClearDelay);
    // The camp is asked for after the wait, since it may have changed meanwhile.
    if (CreatureCamp* camp = Mod_CampMgr().GetCreatureCamp()) camp->DioramaClear(areaIDs);
}

void CampEngine::PlayTier2DiscoverEffect(const CampObjectBase& nest) {
    // A nest without a cell gives the camera no target, but its announcement still plays.
    if (const CampCell* cell = nest.Campcell()) {
        const Vec3 middle = GetLumoraMiddlePosition(cell->DisplayPos(), nest.ObjSize());
        SetCameraFocusOnPoint(ZOOM_DELAY, PAUSE_DELAY, middle.x, middle.y + CAMERA_OFFSET, ZOOM_CAMERA_SIZE);
    }
    AnnounceWithoutHud(Announcement::TIER2NEST_CREATED);
}

void CampEngine::PlayChestEventClearedEffect(Callback<> onComplete) {
    AnnounceWithoutHud(Announcement::EASTEREVENT_CLEARED, std::move(onComplete));
    // Sent as soon as the announcement has been started; only onComplete waits for its end.
    CampModuleRegistry::Running<ChestEventPoints>().SendEventComplete();
}

void CampEngine::PlayEventNextRewardTierAreaPreviewEffect(int goalAreaID) {
    if (!GetCamp()) return;
    const auto eventSpec = Global::SpecMgr().GetEventCampSpec();
    const auto area = eventSpec ? eventSpec->GetGoalAreaData(goalAreaID) : nullptr;
    if (!area || area->Cells.empty()) return;

    const Vec3 target = CellPositionToWorldPosition(area->GetPositionCellForUI().Coodinate);
    // Cell (0, 0) maps to the world's origin, so an area whose UI cell has that coordinate moves
    // no camera.
    if (target == Vec3(0)) return;
    Registered()->MoveAndZoomTo(target, Registered()->_moveAndZoom.postDelay, {});
}

void CampEngine::PlayCCClearDioramaQuestPreviewEffect(Vec3 target) {
    if (CurrentCampType() != eCampType::SUB_CREATURE) return;
    Registered()->MoveAndZoomTo(target, Registered()->_moveAndZoom.postDelay, {});
}

void CampEngine::PlayMoveAndZoomCamera(Vec3 target, float postDelay, Callback<> callback) {
    CampEngine& engine = *Registered();
    // A negative postDelay picks the configured one, while 0 is a real value and means no delay.
    engine.MoveAndZoomTo(target, postDelay >= 0 ? postDelay : engine._moveAndZoom.postDelay, std::move(callback));
}

void CampEngine::MoveAndZoomTo(Vec3 target, float postDelay, Callback<> callback) {
    // Works on a copy, so that one flight's delay does not become the default of the next.
    CameraFlight flight = _moveAndZoom;
    flight.postDelay = postDelay;
    SetCameraFocusMoveZoom(flight, target.x, target.y + flight.moveYOffset, std::move(callback));
}
