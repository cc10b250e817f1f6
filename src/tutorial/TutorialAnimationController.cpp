#include "tutorial/TutorialAnimationController.h"

#include <algorithm>
#include <utility>

#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/CampDisplayManager.h"
#include "board/engine/lessons/LessonView.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/merge/MergeGroup.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/resources/E_Resource.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "tutorial/TutorialHand.h"
#include "ui/world/ReadableOnBoard.h"

namespace {

/// In the effect layer, just above the dim and the merge guides.
constexpr int LitOrder = 4;
/// The wait before the camera moves, the move, and the hold after it.
constexpr float FocusSeconds = 0.3f;
/// A cloud over a neighbour of a cell of the step thins to this, so that the cell shows whole.
constexpr float SeeThroughAlpha = 0.25f;
/// How far from a cell of the step, in cell steps, a cloud hangs over it.
constexpr float CloudReach = 1.6f;

Handle<CampObjectBase> OccupantOf(Vec2Int position) {
    const CampCell* cell = CampEngine::GetCampCellOnCoordinate(position);
    return cell ? cell->Campobject() : nullptr;
}

bool CanLiftFrom(Vec2Int position) {
    const auto object = OccupantOf(position);
    if (!object || !object->IsMoveable()) return false;
    const CampCell& cell = *object->Campcell();
    // Land of an island still coming up opens in a moment, as long as it will be healthy land out of the clouds.
    if (cell.IsRising()) return !cell.IsRequiredHeal() && !cell.Isdisabled() && !cell.IsClouded();
    return !cell.IsLocked();
}

/// All of a cell's diamond, in the world.
Rect CellArea(Vec2Int cell) {
    return AreaOfCells(std::span(&cell, 1));
}

void BlockHud(bool isBlocked) {
    if (HudServices* const hud = ServiceSlot<HudServices>::Get()) hud->SetUIBlocker(isBlocked);
}

}  // namespace

Rect TutorialAnimationController::AreaOf(const Cells& cells) {
    return AreaOfCells(cells);
}

void TutorialAnimationController::ShowAnimationOnTargetCell(Vec2Int moveCell, Vec2Int targetCell,
                                                            const std::string& templateName, Callback<> callback,
                                                            float focusSize) {
    _moveCell = moveCell;
    _targetCell = targetCell;
    _callback = std::move(callback);
    _onShown = {};
    _justDim = false;

    // Only the move ends the step, so one that cannot be made would lock the game for good.
    if (!CanLiftFrom(moveCell)) return Reset();
    Show(templateName, moveCell, focusSize);
}

void TutorialAnimationController::SetDimAndIgnore(const Cells& litCells, float focusSize, Callback<> onShown) {
    if (litCells.empty()) return SRLog::LogError("[TutorialAnimationController] No cell to light");

    _justDim = true;
    _onShown = std::move(onShown);
    _justDimObject = litCells;
    AddIgnoreDim(litCells);
    Show(std::string(EnumName(E_Resource::TutorialDim)), litCells.front(), focusSize);
}

void TutorialAnimationController::Show(const std::string& templateName, Vec2Int cell, float focusSize) {
    const std::uint64_t step = ++_step;
    CampEngine::Mod_PrefabFct().ReleaseItem(std::exchange(_animationObject, {}));
    _limitControl = true;
    BlockHud(true);
    SetIgnoreDimObject(true);

    // Whatever the window's shape, the step's cells show whole before the hand asks for them: a view that leaves one
    // out, or puts it where a drag starts the edge scroll, moves or widens just enough first.
    const Camera& camera = CampEngine::WorldCamera();
    const Rect area = AreaOf(StepCells());
    if (focusSize <= 0) {
        const LessonView now{Vec2(camera.Object().Position()), camera.OrthographicSize()};
        const LessonView fitted = FitLessonView(now, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), area);
        if (fitted == now) return Place(templateName, cell);
        return FocusThenPlace(step, fitted, templateName, cell);
    }

    // The hand comes once the view has settled on its cell: a hand that shows while the view still moves would have
    // the player press where the object no longer is.
    const LessonView wanted{Vec2(CampEngine::CellPositionToWorldPosition(cell)), focusSize};
    const LessonView fitted = FitLessonView(wanted, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), area);
    Tweens::DelayedCall(FocusSeconds, {this,
                                       [=, this] {
                                           if (step == _step) FocusThenPlace(step, fitted, templateName, cell);
                                       }})
        .InRealTime();
}

void TutorialAnimationController::FocusThenPlace(std::uint64_t step, const LessonView& view,
                                                 const std::string& templateName, Vec2Int cell) {
    // The look waits for a finger held on the board. A player who meanwhile made the step's move by hand has ended
    // the step: its look would carry the view away from their merge, to a cell that nothing asks for any more.
    const auto place = [=, this] {
        if (step == _step && _limitControl) Place(templateName, cell);
    };
    const auto look = [=, this] {
        if (step != _step) return;
        CampEngine::SetCameraFocusOnPoint(FocusSeconds, FocusSeconds, view.centre.x, view.centre.y, view.size,
                                          {this, place});
    };
    CampEngine::Mod_CameraMgr().AfterHeldFingerLifts({this, look});
}

TutorialAnimationController::Cells TutorialAnimationController::StepCells() const {
    if (_justDim) return _justDimObject;
    // The objects that the step lights belong with the move: a merge of five shows all five.
    Cells cells{_moveCell, _targetCell};
    for (const Vec2Int cell : _litCells) {
        if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
    return cells;
}

void TutorialAnimationController::Place(const std::string& templateName, Vec2Int cell) {
    _animationObject = CampEngine::Mod_PrefabFct().GetItem(templateName);
    if (!_animationObject) {
        SRLog::LogErrorFormat("[TutorialAnimationController] Missing container to prefab: {}", templateName);
        return Reset();
    }
    _animationObject->GetItem().SetPosition(CampEngine::CellPositionToWorldPosition(cell));
    const Cells shown = StepCells();
    ThinCloudsOver(shown);
    // The gauges and buttons that stand on the board step aside from what the step points at, and so do the bubbles
    // resting over the move, which would take the press that the hand asks for.
    for (const Vec2Int at : shown) ReadableOnBoard::KeepClear(CellArea(at), _keptClear);
    DimWidgetsUnderVeil(shown);
    CampEngine::Mod_FloatingObjectMgr().MarkLessonMove(AreaOf(shown));
    std::exchange(_onShown, {})();
}

void TutorialAnimationController::DimWidgetsUnderVeil(const Cells& cells) {
    // The board's plates and gauges are drawn over the veil, for the orbs fly between the two: laid under it by hand,
    // they dim with the land as much as it does, but for those that tell of a cell that the step lights.
    const Handle<SceneObject> veil = _animationObject->Object().FindDescendant("veil");
    const Handle<SpriteRenderer> picture = veil ? veil->GetComponent<SpriteRenderer>() : Handle<SpriteRenderer>{};
    if (!picture || !picture->IsEnabled()) return;
    std::vector<Rect> lit;
    for (const Vec2Int at : cells) lit.push_back(CellArea(at));
    ReadableOnBoard::DimWithBoard(std::move(lit), 1 - picture->GetColor().a, _keptClear);
}

void TutorialAnimationController::ThinCloudsOver(const Cells& cells) {
    if (!CampDisplayManager::Registered()) return;
    const float step = glm::distance(Vec2(CampEngine::CellPositionToWorldPosition({0, 0})),
                                     Vec2(CampEngine::CellPositionToWorldPosition({1, 0})));
    const auto isNear = [&](Vec2 cloud) {
        return std::ranges::any_of(cells, [&](Vec2Int cell) {
            return glm::distance(cloud, Vec2(CampEngine::CellPositionToWorldPosition(cell))) < CloudReach * step;
        });
    };
    for (SceneObject* cloud : CampDisplayManager::Instance().CloudContainer().Children()) {
        if (!cloud || !cloud->IsActive() || !isNear(Vec2(cloud->Position()))) continue;
        for (const Handle<SpriteRenderer>& puff : cloud->GetComponentsInChildren<SpriteRenderer>()) {
            if (puff->Alpha() <= SeeThroughAlpha) continue;
            _thinned.push_back({puff, puff->Alpha()});
            puff->SetAlpha(SeeThroughAlpha);
        }
    }
}

void TutorialAnimationController::RestoreClouds() {
    // A cloud that something else has faded since is left to it.
    for (const auto& [puff, alpha] : std::exchange(_thinned, {})) {
        if (puff && puff->Alpha() == SeeThroughAlpha) puff->SetAlpha(alpha);
    }
}

void TutorialAnimationController::AddIgnoreDim(const Cells& cells) {
    for (const Vec2Int cell : cells) {
        if (std::ranges::count(_litCells, cell) == 0) _litCells.push_back(cell);
        const auto object = OccupantOf(cell);
        const auto sprite = object && object->NewSkin() ? object->NewSkin()->GetSpriteRenderer() : nullptr;
        if (!sprite || std::ranges::count(_lit, sprite, &LitSprite::renderer) > 0) continue;
        _lit.push_back({sprite, sprite->GetSortingLayer(), sprite->SortingOrder()});
    }
}

void TutorialAnimationController::SetIgnoreDimObject(bool enable) {
    for (const LitSprite& lit : _lit) {
        if (!lit.renderer) continue;
        lit.renderer->SetSortingLayer(enable ? SortingLayer::EFFECT : lit.layer);
        lit.renderer->SetSortingOrder(enable ? LitOrder : lit.order);
    }
}

void TutorialAnimationController::ReplayHand() {
    _standIn.reset();
    if (!_animationObject) return;
    if (const auto hand = _animationObject->Object().GetComponentInChildren<TutorialHand>()) hand->Replay();
}

bool TutorialAnimationController::IsHandShown() const {
    return _limitControl && !_justDim && _animationObject &&
           _animationObject->Object().GetComponentInChildren<TutorialHand>();
}

void TutorialAnimationController::BringStepIntoView() {
    if (!_limitControl || !_animationObject) return;
    const Camera& camera = CampEngine::WorldCamera();
    const LessonView now{Vec2(camera.Object().Position()), camera.OrthographicSize()};
    const LessonView fitted =
        FitLessonView(now, camera.Aspect(), LessonFrameOn(Canvas::ScreenSize()), AreaOf(StepCells()));
    if (fitted == now) return;
    CampEngine::SetCameraFocusOnPoint(FocusSeconds, 0, fitted.centre.x, fitted.centre.y, fitted.size);
}

void TutorialAnimationController::Reset() {
    ++_step;
    _standIn.reset();
    _onShown = {};
    _limitControl = false;
    BlockHud(false);
    SetIgnoreDimObject(false);
    ClearSortingList();
    RestoreClouds();
    _keptClear.RenewLife();
    if (_animationObject && CampEngine::IsInited()) CampEngine::Mod_FloatingObjectMgr().ForgetLessonMove();
    CampEngine::Mod_PrefabFct().ReleaseItem(_animationObject);
    // A step's callback ends that step once: kept, it would run again at the end of a later dim-only step, or of a
    // second reset, and end a lesson that has long since ended, letting the queued ones in amid the lesson under way.
    std::exchange(_callback, {})();
}

bool TutorialAnimationController::TakesInsteadOfMove(const CampCell* cell) const {
    if (!_limitControl || _justDim || !cell || !_animationObject) return false;
    const Vec2Int at = cell->Pos();
    if (_standIn == at) return true;
    if (at == _moveCell || at == _targetCell || std::ranges::count(_litCells, at) == 0) return false;
    const auto meant = OccupantOf(_moveCell);
    const auto pressed = OccupantOf(at);
    if (!meant || !pressed || pressed->ObjectID() != meant->ObjectID() || !CanLiftFrom(at)) return false;
    const auto hand = _animationObject->Object().GetComponentInChildren<TutorialHand>();
    if (!hand || !hand->WasLatelyOver(at)) return false;
    // Carried onto the target, it must merge there with as many as the hand's own move would: a lesson that waits
    // for a merge of five must not have its hand end on a merge of four.
    const CampCell* target = CampEngine::GetCampCellOnCoordinate(_targetCell);
    if (!target) return false;
    const std::size_t joined = MergeGroup::Find(*pressed, *target, {}).members.size();
    if (joined < MergeGroup::SmallestMerge || joined < MergeGroup::Find(*meant, *target, {}).members.size()) {
        return false;
    }
    _standIn = at;
    return true;
}

bool TutorialAnimationController::Allows(const CampCell* cell, Vec2Int handCell) const {
    if (!_limitControl || !cell) return false;
    return _justDim ? std::ranges::count(_justDimObject, cell->Pos()) > 0 : cell->Pos() == handCell;
}
