#include "board/engine/touch/ObjectDrag.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/WordsSubjects.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/engine/touch/BoardSelection.h"
#include "board/engine/touch/BoardTouch.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/consume/land/CreatureDyeConsume.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/Ids.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "save/DataManager.h"
#include "save/objects/FloatingObjType.h"
#include "save/player/SUserData.h"

namespace {

constexpr float PreviewSeconds = 0.2f;
constexpr float BubbleEffectSeconds = 1;
constexpr float DropBubbleRadius = 50;
constexpr float LostBubbleRadius = 100;
/// "Dead land can't hold anything until it's healed, so this was put down just before it."
constexpr int DropOnDeadLandText = 511367;
constexpr int PairDoesNotMergeText = 511833;
/// "Not alike, so no merge, and a sleeper on dead land can't move aside."
constexpr int NotAlikeText = 511870;
/// "A sleeper takes nothing onto its cell: put this beside it, and three alike there merge and wake it."
constexpr int AlikeSleeperText = 512060;
/// "Nothing can be put on the Storage Island, so this was put down just before it."
constexpr int DropOnStorageIslandText = 511368;

/// Why `dropped`, let go over this cell, lands on another, when the player can be told something useful: the text, or
/// 0. A thing asleep on dead land joins a merge of its like made beside it, but takes nothing onto its own cell: its
/// like is told where to go instead, and an unlike thing that they are unlike.
int WhyNotDroppedOn(const CampCell& cell, const CampObjectBase& dropped) {
    const Handle<CampObjectBase>& occupant = cell.Campobject();
    const bool isDead = cell.IsRequiredHeal() || (occupant && occupant->IsRequiredHeal());
    if (isDead && occupant && occupant.Get() != &dropped && occupant->IsMergeable() && dropped.IsMergeable()) {
        return occupant->ObjectID() == dropped.ObjectID() ? AlikeSleeperText : NotAlikeText;
    }
    if (isDead) return DropOnDeadLandText;
    if (cell.IsInventoryIslandCell()) return DropOnStorageIslandText;
    return 0;
}

BoardTutorial& Tutorials() {
    return BoardTutorial::Running();
}

bool IsTutorialAnimationPlay() {
    return Tutorials().IsTutorialAnimationPlay();
}

/// The first missions teach the drag with one object, and mission 5 with eggs.
bool IsRefusedByTutorial(const CampObjectBase& object) {
    const int level = Global::DataMgr().MissionLevel();
    if ((level == 1 || level == 2) && object.ObjectID() == GameConst::TUTORIAL_LIFE_OF_TREE_1 &&
        !Tutorials().IsTutorialDone(eTutorialType::TUTORIALMISSION2)) {
        return true;
    }
    return level == 5 && !Tutorials().IsTutorialDone(eTutorialType::TUTORIALMISSION5_2) &&
           object.ChainType() != eChainType::EGG;
}

bool IsCreatureHouse(const CampObjectBase& object) {
    return object.ChainType() == eChainType::CREATURE_HOUSE;
}

bool Contains(const ObjectDrag::Objects& objects, const CampObjectBase* object) {
    return std::ranges::any_of(objects, [&](const auto& each) { return each.Get() == object; });
}

/// The camp's only house must stay where it is. A house as large as several cells is still one house, and the dragged
/// object is no house to protect.
bool IsOnlyOneCreatureHouse(const Handle<CampObjectBase>& occupant, const Handle<CampObjectBase>& dragged) {
    if (!occupant || occupant == dragged || !IsCreatureHouse(*occupant)) return false;
    CampBase* camp = CampEngine::GetCamp();
    if (!camp) return true;
    auto houses = camp->TryGetAllCreatureHouse();
    std::vector<const void*> distinct;
    for (const auto& house : houses) {
        if (house && std::ranges::find(distinct, house.Get()) == distinct.end()) distinct.push_back(house.Get());
    }
    return distinct.size() <= 1;
}

void Bubble(const Handle<CampObjectBase>& object, std::optional<Vec3> where, float radius) {
    CampEngine::Mod_FloatingObjectMgr().SpawnExceptionMakeBubble(object, radius, where);
}

/// In the creature camp's bubbling mode a touch wraps the object into a bubble instead of dragging it.
void WrapIntoCreatureCampBubble(CampObjectBase& object) {
    if (Utils::IsMysteriousSeal(object.ObjectID())) return;
    const auto user = Global::DataMgr().CurUserData();
    if (!user) return;
    if (!user->TryAddCreatureCampBubble()) {
        CampEngine::Mod_SkillMgr().AddCampFX("Eff_CC_Bubble_1", BubbleEffectSeconds, object.GetCenterPosition());
        return;
    }
    const Vec3 where = object.Object().Position();
    if (const auto record = object.TryMakeBubbleDettachSelf()) {
        CampEngine::Mod_FloatingObjectMgr().AddObject(eFloatingObjType::BUBBLE_CREATURE_CAMP, Vec3(Vec2(where), 0),
                                                      SFloatingData::Objects{record});
    } else {
        SRLog::LogError("TryMakeBubbleDettachSelf Failed");
        user->DecCreatureCampBubble();
    }
}

}  // namespace

void ObjectDrag::Start(Vec2Int startCell, CampObjectBase& object, float idleSeconds) {
    if (IsTutorialAnimationPlay() && !Tutorials().CheckAnimAndMoveCell(object.Campcell())) {
        // A lesson's hand stays on its cells: dragging another object must not carry the view away from them.
        HoldView();
        NoteRefused(object);
        return;
    }

    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) {
        const LobbyControls* const controls = ServiceSlot<LobbyControls>::Get();
        const bool isMagnetOn = controls && controls->IsCCMagnetOn();
        const bool isBubbling = CampEngine::Mod_CampMgr().IsCCBubblingMode();
        if ((isBubbling || isMagnetOn) && object.IsMoveable() && !object.HasCCSilhouetteConsumeBehaviour()) {
            if (!isMagnetOn) {
                WrapIntoCreatureCampBubble(object);
                return;
            }
            CampEngine::DeselectCurrentObject();
            CampEngine::Selection().SelectObject(object);
            // The magnet is on, so the lobby is there to show the panel.
            ServiceSlot<SelectionPanes>::Require().ShowObjectExtensionUI(object);
        }
    }
    if (IsRefusedByTutorial(object)) {
        // The lesson keeps this object for later; a tap that does nothing at all would seem lost.
        NoteRefused(object);
        return;
    }

    CampEngine::DeselectCurrentCreature();
    CampEngine::DeselectCurrentFloatingObject();
    CampEngine::ChangeState(eEngineState::HOVERINGOBJECT);

    _isFreeMovingStarted = _isCameraEdgeStarted = _isHoveringObjectCellChanged = false;
    _hoveringObjectTimer = 0;
    _hoveringStartInputPosition = Input::PointerPosition();
    _hoveringObjectStartVirtualPosition = startCell;
    _hoveringObject = object;
    SetHoveringOjbectOffset();
    _hoveringObjectRealOrigin = object.Campcell();
    _hoveringObjectPrevRealOrigin = GetOffsetAppliedCampCellUnderMousePosition();

    CampEngine::SetTouchEnabled(false);
    CampEngine::Selection().SelectObject(object);
    if (idleSeconds > BoardSelection::DoubleTapSeconds) CampEngine::Selection().ForgetPreviousTap();
}

void ObjectDrag::SetHoveringOjbectOffset() {
    CampObjectBase& object = *_hoveringObject;
    const CampCell* pivot = object.Campcell();
    if (!pivot) return;
    const CampCell* grabbed = pivot;
    if (object.Campcells().size() >= 2) {
        // The covered cell nearest to the finger; the first of them wins a tie.
        float nearest = std::numeric_limits<float>::max();
        for (const CampCell* cell : object.Campcells()) {
            const float distance = glm::distance(Vec2(cell->Pos()), Vec2(_hoveringObjectStartVirtualPosition));
            if (distance < nearest) {
                nearest = distance;
                grabbed = cell;
            }
        }
    }
    _hoveringObjectOffset = grabbed->Pos() - pivot->Pos();
    const Vec3 touch = CampEngine::GetTouchWorldPosition();
    _hoveringFreeMoveOffset = {touch.x - pivot->DisplayPos().x, touch.y - pivot->DisplayPos().y, 0};
}

CampCell* ObjectDrag::GetOffsetAppliedCampCellUnderMousePosition() const {
    return CampEngine::GetCampCellOnCoordinate(CampEngine::GetCampCellRawCoordinateUnderMousePosition() -
                                               _hoveringObjectOffset);
}

void ObjectDrag::Update(float dt) {
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CampEngine::CancelGuide();
        Cancel();
        CampEngine::HideGridHighlight();
        CampEngine::StartStatePinching();
        return;
    }
    _hoveringObjectTimer += dt;
    if (_isCameraEdgeStarted) ScrollAtTheEdge();
    switch (CampEngine::GetMouseTouchPhase()) {
        case eMouseTouchPhase::MOVE: HandleTouchMoveHoveringObject(); break;
        case eMouseTouchPhase::ENDED:
        case eMouseTouchPhase::NONE: HandleTouchEndHoveringObject(); break;
        case eMouseTouchPhase::BEGAN: break;
    }
}

void ObjectDrag::ScrollAtTheEdge() {
    ModuleCameraManager& cameras = CampEngine::Mod_CameraMgr();
    // Over sky or land that takes nothing, the held thing waits on the cell a drop would use; the view does not
    // scroll that cell out of sight, or the player would drop, and merge, where they cannot see.
    const CampCell* landing = _isHoveringObjectCellChanged ? _hoveringObjectPrevRealOrigin : nullptr;
    if (!landing || !cameras.HasCamera() || !CampEngine::ShowsInTheOpen(*landing)) {
        cameras.CheckAndMoveEdge();
        return;
    }
    SceneObject& view = cameras.GetMainCamera().Object();
    const Vec3 before = view.LocalPosition();
    cameras.CheckAndMoveEdge();
    if (!CampEngine::ShowsInTheOpen(*landing)) view.SetLocalPosition(before);
}

void ObjectDrag::HandleTouchMoveHoveringObject() {
    CampCell* target = GetOffsetAppliedCampCellUnderMousePosition();
    if (target != _hoveringObjectPrevRealOrigin || !target) _isCameraEdgeStarted = true;
    if (!_hoveringObject || !_hoveringObject->IsHasData() || !_hoveringObject->IsMoveable()) return;
    if (!_isHoveringObjectCellChanged) UpdateFreeMoving();
    if (IsRefused(target)) return;

    if (!_isDragStarted) {
        _isDragStarted = true;
        _hoveringObject->OnObjectEvt(EVT_OBJECT::DRAG_BEGIN);
        if (!_hoveringObject) return;
    }
    _hoveringObjectPrevRealOrigin = target;
    _isHoveringObjectCellChanged = true;
    CampEngine::CancelGuide();
    _listMergeObjectForHovering = CampEngine::PreSelectMergeableObjects(target, nullptr, {}, false);
    CheckAndPushAbitOriginalObjectOnCampCell(*target);
    // A lesson sends a drop anywhere but where its hand points back, so nothing there would join.
    const bool isTakenThere =
        !IsTutorialAnimationPlay() || Tutorials().CheckMoveCellToTargetCell(_hoveringObject->Campcell(), target);
    if (isTakenThere) CampEngine::ShowMergeGuide(*target, _listMergeObjectForHovering);
}

void ObjectDrag::ReleaseHeldView(TouchEnd end) {
    const Handle<CampObjectBase> refused = std::exchange(_refusedObject, nullptr);
    const bool wasViewHeld = std::exchange(_isViewHeld, false);
    if (wasViewHeld) CampEngine::SetTouchEnabled(true);
    if (!refused || !refused->IsHasData() || end == TouchEnd::Pinch) return;
    // With the view held still, a finger that travelled tried to carry the object the lesson keeps; with the view
    // free, it panned, and meant the view rather than the object under it.
    if (end == TouchEnd::Tap || wasViewHeld) TellRefused(*refused);
}

void ObjectDrag::NoteRefused(CampObjectBase& object) {
    _refusedObject = Handle<CampObjectBase>(&object);
    // What stood under the finger before the look, if it is alike, is the lesson's to refuse all the same.
    _isRefusedInANewView = false;
    if (const std::optional<Vec2> shift = CampEngine::Mod_CameraMgr().LookJustSettled()) {
        const CampCell* before = CampEngine::GetNearestCampCell(CampEngine::GetTouchWorldPosition() - Vec3(*shift, 0));
        const Handle<CampObjectBase> aimed = before ? before->Campobject() : nullptr;
        _isRefusedInANewView = !aimed || aimed->ObjectID() != object.ObjectID();
    }
}

void ObjectDrag::TellRefused(CampObjectBase& object) {
    if (!std::exchange(_isRefusedInANewView, false)) {
        Tutorials().ShowRefusedMove(object);
        return;
    }
    ToastMessage::ShowScreenMessage(BoardTouch::ViewMovedText);
    // Those words ask for another tap where the thing shows now: that tap is on the new view, and a refusal then is
    // the lesson's.
    CampEngine::Mod_CameraMgr().ForgetLookJustSettled();
}

void ObjectDrag::HoldView() {
    CampEngine::SetTouchEnabled(false);
    _isViewHeld = true;
}

void ObjectDrag::NoteHeldTravel(float travelled) {
    if (!_isViewHeld || !_refusedObject || travelled <= BoardTouch::NavigateThresholdInPixel) return;
    const Handle<CampObjectBase> refused = std::exchange(_refusedObject, nullptr);
    if (refused->IsHasData()) TellRefused(*refused);
}

bool ObjectDrag::IsRefused(const CampCell* target) const {
    if (!_isFreeMovingStarted || !target || target == _hoveringObjectPrevRealOrigin) return true;
    if (target->IsLocked() || target->IsCCStatueCell() || target->IsInventoryIslandCell()) return true;
    if (!target->IsObjectMoveable()) return true;
    const CampObjectBase& object = *_hoveringObject;
    if (IsCreatureHouse(object) && Utils::IsOnMissionIsland(*target)) return true;
    if (object.Size() != eSizeType::ONE_ONE && !CheckObjectCanPlace(target)) return true;
    return IsTutorialAnimationPlay() && !Tutorials().CheckAnimAndMoveCell(object.Campcell());
}

bool ObjectDrag::CheckObjectCanPlace(const CampCell* origin) const {
    if (!origin || !_hoveringObject) return false;
    const Vec2Int size = _hoveringObject->ObjSize();
    const std::vector<CampCell*> footprint = Utils::TryGetCellsWithSize(*origin, size);
    if (static_cast<int>(footprint.size()) != size.x * size.y) return false;
    return std::ranges::all_of(
        footprint, [](const CampCell* cell) { return cell && !cell->IsLocked() && cell->IsObjectMoveable(); });
}

void ObjectDrag::UpdateFreeMoving() {
    if (!_isFreeMovingStarted) {
        if (glm::distance(Input::PointerPosition(), _hoveringStartInputPosition) <= FreeMoveThresholdInPixel) return;
        _isFreeMovingStarted = true;
        if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelObjectExtensionUI();
    }
    // In the objects' own layer, as every move of an object is.
    SceneObject& object = _hoveringObject->Object();
    object.SetLocalPosition(CampEngine::GetOffsetAppliedCampWorldPosition() - _hoveringFreeMoveOffset);
    CampEngine::PlaceGridHighlight(object.Position());
}

void ObjectDrag::CheckAndPushAbitOriginalObjectOnCampCell(CampCell& origin) {
    CancelPushAbit();
    for (CampCell* cell : Utils::GetCellsWithSize(origin, _hoveringObject->ObjSize())) {
        const Handle<CampObjectBase>& occupant = cell->Campobject();
        if (!occupant || occupant == _hoveringObject || Contains(_previousPushedCampObject, occupant.Get()) ||
            Contains(_listMergeObjectForHovering, occupant.Get())) {
            continue;
        }
        _previousPushedCampObject.push_back(occupant);
        if (const CampCell* own = occupant->Campcell()) {
            occupant->SetMoveTo(own->DisplayPos() + Vec3(0, PushPreviewLift, 0));
        }
    }
    _hoveringObject->SetMoveTo(origin.DisplayPos());
    _hoveringObject->HideDragToMergeGuide(false);
    CampEngine::TweenGridHighlight(Vec3(Vec2(origin.DisplayPos()), 0), PreviewSeconds);
}

void ObjectDrag::CancelPushAbit() {
    for (const Handle<CampObjectBase>& pushed : std::exchange(_previousPushedCampObject, {})) {
        if (!pushed || !pushed->IsHasData()) continue;
        if (const CampCell* cell = pushed->Campcell()) {
            pushed->SetMoveTo(cell->DisplayPos());
        } else {
            Bubble(pushed, std::nullopt, LostBubbleRadius);
        }
    }
}

void ObjectDrag::HandleTouchEndHoveringObject() {
    _isDragStarted = false;
    if (!_hoveringObject || !_hoveringObject->IsHasData()) {
        CampEngine::SetStateIdle();
        return;
    }
    const bool moved = _hoveringObjectRealOrigin != _hoveringObjectPrevRealOrigin && _isFreeMovingStarted &&
                       _isHoveringObjectCellChanged;
    TellWhyLandedElsewhere(moved);
    if (!moved) {
        const bool isLesson = IsTutorialAnimationPlay();
        ReleaseInPlace();
        if (isLesson) Tutorials().BringLessonIntoView();
        return;
    }
    if (IsTutorialAnimationPlay()) {
        if (!Tutorials().CheckMoveCellToTargetCell(_hoveringObject->Campcell(),
                                                   GetOffsetAppliedCampCellUnderMousePosition())) {
            // A drop where the hand does not point answers as a press on the wrong object does.
            const Handle<CampObjectBase> refused = _hoveringObject;
            GoBack();
            if (refused) Tutorials().ShowRefusedMove(*refused);
            return;
        }
        Tutorials().DisableAnimation();
    }
    CampCell* pivot = _hoveringObjectPrevRealOrigin;
    if (!pivot) {
        GoBack();
        return;
    }
    // The player works on what the view shows: no hint of the game's slides it away from under their next move.
    CampEngine::Mod_CameraMgr().OnViewUsedByHand();
    const Handle<CampObjectBase> object = _hoveringObject;
    const Objects candidates = _listMergeObjectForHovering;
    if (CampEngine::IsOverlapMerge()) {
        // Onto equal objects: either they merge, or the drop pushes them aside.
        if (candidates.size() > 2) {
            CampEngine::CheckAndMerge(object, pivot, 1, candidates);
        } else {
            const Handle<CampObjectBase> pushedAside = pivot->Campobject();
            RelocateHoveringObjectOntoCampCellAndPushOriginalObject(pivot);
            // A pair pushed apart looks like a merge gone wrong unless the player hears it takes three; the words
            // leave both in sight, the one pushed aside too as it slides to its cell, and the quest things the
            // player was merging beside.
            ToastMessage::ShowWordsToReadOver(PairDoesNotMergeText, pivot->DisplayPos());
            std::vector<Handle<CampObjectBase>> seen = WordsSubjects::QuestThingsNear(pivot->Pos());
            seen.insert(seen.end(), {object, pushedAside});
            ToastMessage::KeepInSightOnTheBoard(
                [seen = std::move(seen)] { return WordsSubjects::DrawnHereAndWhereTheySlide(seen); });
        }
        Finish();
        return;
    }
    if (IsOnlyOneCreatureHouse(pivot->Campobject(), object)) {
        Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
        GoBack();
        return;
    }
    RelocateHoveringObjectOntoCampCellAndPushOriginalObject(pivot);
    CampEngine::CheckAndMerge(object, pivot, 1, candidates);
    Finish();
}

void ObjectDrag::TellWhyLandedElsewhere(bool moved) const {
    // While a lesson's hand shows, it answers for where a thing may go.
    if (!_isFreeMovingStarted || IsTutorialAnimationPlay()) return;
    // Enough alike gathered there merge, which is what the player sees happen.
    if (_isHoveringObjectCellChanged && _listMergeObjectForHovering.size() > 2) return;
    const CampCell* landing = _isHoveringObjectCellChanged ? _hoveringObjectPrevRealOrigin : _hoveringObjectRealOrigin;
    const CampCell* underFinger = GetOffsetAppliedCampCellUnderMousePosition();
    if (underFinger && underFinger == landing) return;
    // The chest's island holds nothing, and a stone let go over it fills nothing: the player is told what does.
    ChestIslandManager& chest = ChestIslandManager::Instance();
    if (chest.IsOnIsland(Vec2(CampEngine::GetTouchWorldPosition()))) return chest.TellWhatFillsIt();
    if (!underFinger || underFinger->IsClouded()) return;
    if (!_hoveringObject) return;
    const int text = WhyNotDroppedOn(*underFinger, *_hoveringObject);
    if (text == 0) return;
    // Sprung back to where it started, a short word stands over the land that refused it.
    if (!moved && text == DropOnDeadLandText) {
        ToastMessage::Show(ToastMessageType::DeadLandTakesNothing, underFinger->DisplayPos());
    } else if (text == NotAlikeText || text == AlikeSleeperText) {
        ToastMessage::ShowWordsToReadOver(text, underFinger->DisplayPos());
    } else {
        ToastMessage::ShowScreenMessage(text);
    }
}

void ObjectDrag::ReleaseInPlace() {
    CancelPushAbit();
    CampEngine::SetStateIdle();
    const Handle<CampObjectBase> object = _hoveringObject;
    BoardSelection& selection = CampEngine::Selection();
    if (_isHoveringObjectCellChanged) {
        // Dragged away and back: it may merge where it stands.
        CampEngine::CheckAndMerge(object, _hoveringObjectPrevRealOrigin, 1, _listMergeObjectForHovering);
        selection.DeselectObject(object, false);
        return;
    }
    CancelFreeMoving();
    if (IsTutorialAnimationPlay() && object && !Tutorials().CheckAnimAndMoveCell(object->Campcell())) {
        selection.DeselectObject(object, false);
        CampEngine::SetStateIdle();
        // Pressed before the lesson took the board, the thing is let go as the finger lifts: it answers as to a
        // press the lesson refuses, or the tap would seem to have been lost.
        if (object->IsHasData()) Tutorials().ShowRefusedMove(*object);
        return;
    }
    if (object) selection.Tap(*object, _hoveringObjectTimer, _isFreeMovingStarted);
}

void ObjectDrag::GoBack() {
    CampEngine::CancelGuide();
    if (_hoveringObject) {
        if (const CampCell* cell = _hoveringObject->Campcell()) _hoveringObject->SetMoveTo(cell->DisplayPos());
    }
    Finish();
}

void ObjectDrag::Finish() {
    CampEngine::Selection().DeselectObject(_hoveringObject, false);
    CancelPushAbit();
    // What the drop made can hold the board itself, as a lesson does that shows the result before it talks about it:
    // the hold lasts until its owner lets go, and no other move may come in between.
    if (CampEngine::EngineState() != eEngineState::SUSPEND) CampEngine::SetStateIdle();
}

void ObjectDrag::RelocateHoveringObjectOntoCampCellAndPushOriginalObject(CampCell* origin) {
    if (!origin || !_hoveringObject) return;
    for (const auto& pushed : _previousPushedCampObject) {
        if (pushed) pushed->UnassignFromCampCells();
    }
    CampObjectBase& object = *_hoveringObject;
    object.UnassignFromCampCells();
    for (CampCell* cell : Utils::TryGetCellsWithSize(*origin, object.ObjSize())) {
        const Handle<CampObjectBase> occupant = cell->Campobject();
        if (!occupant) continue;
        occupant->UnassignFromCampCells();
        if (!Contains(_previousPushedCampObject, occupant.Get())) _previousPushedCampObject.push_back(occupant);
    }
    const Vec3 dropPoint = origin->DisplayPos();
    if (object.TryAttachToActiveCampCellOnly(origin, eAttachType::RELOCATE_HOVERING_OBJECT)) {
        object.SetMoveTo(dropPoint);
    } else {
        Bubble(_hoveringObject, dropPoint, DropBubbleRadius);
    }
    PushAside(*origin);
}

void ObjectDrag::PushAside(CampCell& origin) {
    const Vec3 dropPoint = origin.DisplayPos();
    CampBase* camp = CampEngine::GetCamp();
    for (const Handle<CampObjectBase>& pushed : std::exchange(_previousPushedCampObject, {})) {
        if (!pushed || pushed->IsTerminated()) continue;
        CampCell* free =
            camp ? camp->FindPushableEmptyCell(&origin, pushed->ObjSize(), IsCreatureHouse(*pushed)) : nullptr;
        if (free && pushed->TryAttachToActiveCampCellOnly(free, eAttachType::RELOCATE_PUSHED_OBJECT)) {
            pushed->SetMoveTo(free->DisplayPos());
        } else {
            Bubble(pushed, dropPoint, DropBubbleRadius);
        }
    }
}

void ObjectDrag::CancelFreeMoving() {
    if (!_hoveringObject) return;
    const CampCell* cell = _hoveringObject->Campcell();
    SRLog::Assert(cell != nullptr, "hoveringObject.campcell is null");
    if (!cell) return;
    _hoveringObject->SetMoveTo(cell->DisplayPos());
    CampEngine::PlaceGridHighlight(cell->DisplayPos());
}

void ObjectDrag::Cancel() {
    if (_hoveringObject) _hoveringObject->ReturnToCampCell();
    // The occupants that the last preview lifted go back too, not at some later drag.
    CancelPushAbit();
    _hoveringObject = nullptr;
    _hoveringObjectPrevRealOrigin = nullptr;
}

bool ObjectDrag::RemoveFromPushed(CampObjectBase& object) {
    return std::erase_if(_previousPushedCampObject, [&](const auto& each) { return each.Get() == &object; }) > 0;
}

void ObjectDrag::SwapPushed(CampObjectBase& oldObj, CampObjectBase& newObj) {
    if (RemoveFromPushed(oldObj)) _previousPushedCampObject.emplace_back(newObj);
}

bool ObjectDrag::MoveCampObject(CampObjectBase& object, CampCell& to) {
    if (!object.IsAssignedToCell() || !to.IsEmpty()) return false;
    if (IsCreatureHouse(object) && Utils::IsOnMissionIsland(to)) return false;
    const Handle<CampObjectBase> selected = CampEngine::SelectedObject();
    if (selected && selected->HasConsumeBehaviour() && selected->ChainType() == eChainType::CREATURE_CAMP_DYE) {
        if (const auto dye = selected->GetConsumeBehaviour().As<CreatureDyeConsume>()) dye->UnSelect();
    }
    CampCell* from = object.Campcell();
    object.UnassignFromCampCells();
    if (!object.TryAttachToActiveCampCellOnly(&to, eAttachType::TAP_TAP_MOVE)) {
        if (!object.TryAttachToActiveCampCellOnly(from, eAttachType::TAP_TAP_MOVE_CANCEL)) {
            SRLog::LogError(
                "[심각] 드래깅 중인 오브젝트를 이전 위치에 복귀 시키지 못했습니다. - 이게 보이면 추가 예외 처리 "
                "필요함.");
        }
        return false;
    }
    object.OnObjectEvt(EVT_OBJECT::MOVED);
    object.SetMoveTo(to.DisplayPos(), {&object, [](CampObjectBase& moved) { OnMoveToComplete(moved); }});
    return true;
}

void ObjectDrag::OnMoveToComplete(CampObjectBase& object) {
    const Handle<CampObjectBase> moved(object);
    const bool merged = CampEngine::CheckInstantMerge(object.Campcell(), moved);
    if (!moved || CampEngine::SelectedObject() != moved) return;
    if (merged) {
        CampEngine::Selection().DeselectObject(moved, false);
    } else {
        CampEngine::Selection().ShowHighlight(moved);
    }
}
