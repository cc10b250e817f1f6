/*
 * Gives the engine's touch, selection, state and camera functions bodies that mostly have no
 * effect, so that the rest of the board can call them. The queries with a plain result answer with
 * its empty value: false, an empty handle or an enum's zero. No state passes between these
 * functions, so a setter does not change what a query returns. `Module_gridHighlight` and
 * `WorldCamera` are different, as they reach real objects.
 */
#include "board/engine/CampEngine.h"
#include "engine/drawing/Camera.h"

// TODO(board): delete each of these when it is built, and the file with the last.
bool CampEngine::IsCampFeverTime() {
    return {};
}
IFeverBoostController& CampEngine::FeverBoostController() {
    return *Handle<IFeverBoostController>();
}
void CampEngine::InitializeFeverBoost() {}
eEngineState CampEngine::EngineState() {
    // This is the enum's zero value, whatever `ChangeState` was given or whichever SetState
    // function ran before.
    return {};
}
void CampEngine::ChangeState(eEngineState) {}
eMouseTouchPhase CampEngine::GetMouseTouchPhase() {
    return {};
}
void CampEngine::SetStateIdle() {}
void CampEngine::SetStateNavigate() {}
void CampEngine::StartStatePinching() {}
void CampEngine::EndStatePinching() {}
void CampEngine::SetStateSuspend() {}
void CampEngine::SetStateUnsuspended() {}
void CampEngine::ClearStateSuspended() {}
Handle<CampObjectBase> CampEngine::SelectedObject() {
    return {};
}
void CampEngine::SelectObject_QuestOnly(CampObjectBase&) {}
void CampEngine::DeselectCurrentObject() {}
void CampEngine::DeselectCurrentFloatingObject() {}
void CampEngine::DeselectCurrentCreature() {}
void CampEngine::ForceDeselectObject(const Handle<CampObjectBase>&) {}
void CampEngine::OnCampObjectDeselected(CampObjectBase&) {}
GridHighlight& CampEngine::Module_gridHighlight() {
    // Goes through the registered engine, so it may be called only while there is one.
    return *Registered()->_gridHighlight;
}
void CampEngine::ShowGridHighlightWithPainting(const SubCreatureObjSpec&) {}
void CampEngine::HideGridHighlight() {}
void CampEngine::PlaceGridHighlight(Vec3) {}
void CampEngine::OnDoubleTapExtractableObject(CampObjectBase&) {}
void CampEngine::SendCreatureToExtraction(RoruzeBase&, CampObjectBase&) {}
Handle<CampObjectBase> CampEngine::HoveringObject() {
    return {};
}
bool CampEngine::IsHoveringObject(const CampObjectBase&) {
    return {};
}
void CampEngine::ForceTouchEndHoveringObject() {}
void CampEngine::CancelHoveringObject() {}
void CampEngine::CancelGuide() {}
bool CampEngine::RemoveFromPreviousPushedObject(CampObjectBase&) {
    return {};
}
void CampEngine::SwapFromPreviousPushedObject(CampObjectBase&, CampObjectBase&) {}
bool CampEngine::MoveCampObject(CampObjectBase&, CampCell&) {
    return {};
}
Camera& CampEngine::WorldCamera() {
    // The scene's main camera serves as the world camera, so one must exist when this is called.
    return *Camera::Main();
}
void CampEngine::SetTouchEnabled(bool) {}
void CampEngine::SetWorldCameraModuleProperty(float, float, float) {}
void CampEngine::SetTweenMoveWorldCameraModule(float, float, float) {}
void CampEngine::SetTweenZoomWorldCameraModule(float, float) {}
void CampEngine::SetTweenZoomWorldCameraModuleWithEase(float, float, Ease) {}
// The callback is dropped and never called, here and in the two focus functions below. A sequence
// that goes on from it would stop at this call.
void CampEngine::SetCameraFocusOnPoint(float, float, float, float, float, Callback<>) {}
void CampEngine::SetCameraFocusOnPointWithTween(float, float, float, float, Ease, Callback<>) {}
void CampEngine::SetCameraFocusMoveZoom(const CameraFlight&, float, float, Callback<>) {}
bool CampEngine::TryMakeBubbledObjectReward(int, eRewardPostion) {
    return {};
}
void CampEngine::DispatchUIEnableEvent(bool) {}
void CampEngine::SetAllCreatureAlseep() {}
