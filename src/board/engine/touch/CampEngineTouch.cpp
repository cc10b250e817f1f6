/*
 * Runs the board's touch state machine and passes calls about selection, highlight and drag on to
 * the modules that do the work. UpdateState hands each frame to the handler of the current state;
 * the handlers come back through the SetState and StartState calls, which end in ChangeState,
 * where the state is stored and announced. Suspensions are counted on top of this, and a popup
 * that holds the board can refuse the return to idle. Calls that test IsConstructed do nothing or
 * return an empty answer without an engine; others, such as ChangeState and CancelGuide, need a
 * registered one.
 */
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/touch/BoardSelection.h"
#include "board/engine/touch/BoardTouch.h"
#include "board/engine/touch/ObjectDrag.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/popups/Popups.h"
#include "data/specs/creaturecamp/CreatureCampRecords.h"
#include "engine/drawing/DrawnBounds.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tweens.h"

namespace {

// A range other than 2 or 3 falls back to a single cell: 2 gives TWO_TWO, while 0, 1 and 5 all
// give ONE_ONE.
eSizeType PaintingSize(int dyeRange) {
    switch (dyeRange) {
        case 3: return eSizeType::THREE_THREE;
        case 2: return eSizeType::TWO_TWO;
        default: return eSizeType::ONE_ONE;
    }
}

}  // namespace

// The state machine.

eEngineState CampEngine::EngineState() {
    return Registered() ? Registered()->_currentState : eEngineState::IDLE;
}

// The new state is stored before the event goes out, so a listener that asks EngineState already
// gets it. The event fires even when the state stays the same; callers that repeat every frame
// must check first.
void CampEngine::ChangeState(eEngineState state) {
    const eEngineState previous = std::exchange(Registered()->_currentState, state);
    // A pinch hides the template canvas, which must come back however the pinch ends.
    if (previous == eEngineState::PINCHING && state != eEngineState::PINCHING) Mod_PrefabFct().SetCanvase(true);
    EventManager::TriggerEvent(CampEngineStageChangeEvent(state));
}

// The press is tested before the hold, so a frame that reports both still counts as BEGAN and a
// touch does not lose its start.
eMouseTouchPhase CampEngine::GetMouseTouchPhase() {
    if (Input::PointerDown()) return eMouseTouchPhase::BEGAN;
    if (Input::PointerHeld()) return eMouseTouchPhase::MOVE;
    if (Input::PointerUp()) return eMouseTouchPhase::ENDED;
    return eMouseTouchPhase::NONE;
}

// The state is read once per call: a handler that changes it hands over to the next handler on the
// following update, not within this one.
void CampEngine::UpdateState(float dt) {
    if (!IsConstructed()) return;
    switch (_currentState) {
        case eEngineState::IDLE: _touch->UpdateIdle(dt); break;
        case eEngineState::NAVIGATE: _touch->UpdateNavigate(); break;
        case eEngineState::HOVERINGOBJECT: _drag->Update(dt); break;
        case eEngineState::HOVERINGCREATURE: Mod_CreatureMgr().OnHovering(dt); break;
        case eEngineState::HOVERING_FLOATING_OBJ: Mod_FloatingObjectMgr().OnHovering(dt); break;
        case eEngineState::PINCHING: _touch->UpdatePinching(); break;
        case eEngineState::SUSPEND: _touch->UpdateSuspended(); break;
    }
}

// The distance is in screen pixels from the last press that BoardTouch recorded. Presses over the
// HUD, or aimed at the view before a move, do not renew that point.
bool CampEngine::TakeAsSecondTap(CampObjectBase& object) {
    if (!IsConstructed()) return false;
    const float fromTap = glm::distance(Input::PointerPosition(), Touch().LastPressAt());
    return Selection().TakeAsSecondTap(object, Touch().IdleTimer(), fromTap);
}

void CampEngine::SetStateIdle() {
    // When refused, the state, the idle timer and the touch switch all stay as they were, so a
    // caller cannot count on being in IDLE afterwards.
    if (const Popups* popups = ServiceSlot<Popups>::Get(); popups && popups->IsHoldingTheBoard()) return;
    ChangeState(eEngineState::IDLE);
    Touch().ResetIdleTimer();
    SetTouchEnabled(true);
}

void CampEngine::SetStateNavigate() {
    // EnterNavigate also notes the camera position and the cell under the finger. A bare
    // ChangeState to NAVIGATE would leave those of an earlier touch, and the release would be
    // judged by them.
    Touch().EnterNavigate();
}

void CampEngine::StartStatePinching() {
    if (EngineState() == eEngineState::PINCHING) return;
    ChangeState(eEngineState::PINCHING);
    SetTouchEnabled(true);
    Mod_PrefabFct().SetCanvase(false);
}

void CampEngine::EndStatePinching() {
    SetStateIdle();
    // ChangeState brings the canvas back on leaving PINCHING, but it does not run when a popup
    // refuses the idle state; this line covers that case.
    Mod_PrefabFct().SetCanvase(true);
}

// Suspension: while a popup, a tutorial or a camera flight holds the board, it ignores touches.

void CampEngine::SetStateSuspend() {
    if (IsConstructed()) Registered()->StartStateSuspend();
}

int CampEngine::SuspendCount() {
    return IsConstructed() ? Registered()->_intSuspendCount : 0;
}

void CampEngine::SetStateUnsuspended() {
    if (IsConstructed()) Registered()->EndStateSuspend();
}

void CampEngine::ClearStateSuspended() {
    if (IsConstructed()) Registered()->ClearStateSuspend();
}

void CampEngine::StartStateSuspend() {
    DeselectCurrentFloatingObject();
    // Counted before the early return, so nested holds balance: two suspensions from 0 make 2, the
    // first end leaves 1 and the board stays held, the second reaches 0 and asks for idle.
    ++_intSuspendCount;
    if (_currentState == eEngineState::SUSPEND) return;
    ChangeState(eEngineState::SUSPEND);
    CancelGuide();
    CancelHoveringObject();
    SetTouchEnabled(false);
}

void CampEngine::EndStateSuspend() {
    if (--_intSuspendCount <= 0) SetStateIdle();
}

void CampEngine::ClearStateSuspend() {
    _intSuspendCount = -1;
    SetStateIdle();
}

// The selection.

Handle<CampObjectBase> CampEngine::SelectedObject() {
    return IsConstructed() ? Selection().Selected() : nullptr;
}

void CampEngine::SelectObject_QuestOnly(CampObjectBase& object) {
    Selection().SelectObject_QuestOnly(object);
}

void CampEngine::DeselectCurrentObject() {
    if (IsConstructed()) Selection().DeselectObject(Selection().Selected(), false);
}

void CampEngine::DeselectCurrentFloatingObject() {
    if (IsConstructed()) Mod_FloatingObjectMgr().DeselectCurrentFloatObject();
}

void CampEngine::DeselectCurrentCreature() {
    if (!IsConstructed()) return;
    Mod_CreatureMgr().HideHorveringHighlight();
    Mod_CreatureMgr().DeselectCreatureNew(false);
}

void CampEngine::ForceDeselectObject(const Handle<CampObjectBase>& object) {
    Selection().ForceDeselectObject(object);
}

void CampEngine::OnCampObjectDeselected(CampObjectBase& object) {
    // Only the thing being dragged matters here, compared by address; for another object the drag
    // goes on untouched.
    if (!IsConstructed() || Drag().Object().Get() != &object) return;
    Selection().DeselectObject(Handle<CampObjectBase>(object), false);
    Drag().Forget();
}

void CampEngine::OnDoubleTapExtractableObject(CampObjectBase& object) {
    Selection().OnDoubleTapExtractableObject(object);
}

void CampEngine::SendCreatureToExtraction(RoruzeBase& creature, CampObjectBase& object) {
    Selection().SendCreatureToExtraction(creature, object);
}

// The cell highlight.

GridHighlight& CampEngine::Module_gridHighlight() {
    // Unlike the calls below, this one does not test the highlight, so it must exist before anyone
    // asks for it.
    return *Registered()->_gridHighlight;
}

void CampEngine::ShowGridHighlight(GridHighlight::STATE state, eSizeType size) {
    if (const auto highlight = Registered()->_gridHighlight) highlight->Show(state, size);
}

void CampEngine::ShowGridHighlightWithPainting(const SubCreatureObjSpec& spec) {
    if (const auto highlight = Registered()->_gridHighlight) {
        highlight->ShowWithPainting(PaintingSize(spec.DyeRange), spec.DyeColor_1);
    }
}

void CampEngine::HideGridHighlight() {
    if (!IsConstructed()) return;
    // A slide still running would go on setting the position of the hidden highlight.
    Registered()->_gridHighlightTween.Kill();
    if (const auto highlight = Registered()->_gridHighlight) highlight->Hide();
}

void CampEngine::PlaceGridHighlight(Vec3 displayPos) {
    // Without this, the next step of a running slide would overwrite the position set here.
    Registered()->_gridHighlightTween.Kill();
    if (const auto highlight = Registered()->_gridHighlight) highlight->SetPosition(displayPos);
}

void CampEngine::TweenGridHighlight(Vec3 displayPos, float seconds) {
    const Handle<GridHighlight> highlight = Registered()->_gridHighlight;
    if (!highlight) return;
    Tween& tween = Registered()->_gridHighlightTween;
    tween.Kill();
    // Starting from where the highlight is now lets a new target take over in mid-slide without a
    // jump.
    const Vec3 from = highlight->Object().Position();
    tween = Tweens::Value(*highlight, from, displayPos, seconds, [highlight](Vec3 at) { highlight->SetPosition(at); });
}

std::optional<Rect> CampEngine::GridHighlightBounds() {
    const Handle<GridHighlight> highlight = IsConstructed() ? Registered()->_gridHighlight : nullptr;
    if (!highlight || !highlight->Object().IsActive()) return std::nullopt;
    return DrawnBounds(highlight->Object());
}

// The drag.

Handle<CampObjectBase> CampEngine::HoveringObject() {
    return IsConstructed() ? Drag().Object() : nullptr;
}

bool CampEngine::IsHoveringObject(const CampObjectBase& object) {
    // The state is tested too, because the drag can still hold its object after the state has
    // moved on: StartStateSuspend enters SUSPEND before it cancels the drag.
    return IsConstructed() && EngineState() == eEngineState::HOVERINGOBJECT && Drag().Object().Get() == &object;
}

void CampEngine::ForceTouchEndHoveringObject() {
    Drag().HandleTouchEndHoveringObject();
}

void CampEngine::CancelHoveringObject() {
    Drag().Cancel();
}

bool CampEngine::MoveCampObject(CampObjectBase& object, CampCell& to) {
    return Drag().MoveCampObject(object, to);
}

bool CampEngine::RemoveFromPreviousPushedObject(CampObjectBase& object) {
    return Drag().RemoveFromPushed(object);
}

void CampEngine::SwapFromPreviousPushedObject(CampObjectBase& oldObj, CampObjectBase& newObj) {
    Drag().SwapPushed(oldObj, newObj);
}

CampCell* CampEngine::GetOffsetAppliedCampCellUnderMousePosition() {
    return Drag().GetOffsetAppliedCampCellUnderMousePosition();
}

void CampEngine::CancelGuide() {
    CampEngine& engine = *Registered();
    // Each list is emptied before its entries are handled, so a call that comes back here
    // meanwhile finds nothing to cancel or release twice. Handles that have gone null are skipped.
    for (const auto& pulled : std::exchange(engine._listPullABit, {})) {
        if (pulled) pulled->CancelPull();
    }
    for (const auto& guide : std::exchange(engine._listGuide, {})) {
        if (guide) Mod_PrefabFct().ReleaseItem(guide);
    }
}
