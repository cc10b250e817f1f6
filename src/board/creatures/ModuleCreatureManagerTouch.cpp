// The drag of a creature: a touch selects it, a move past a few pixels picks it up, and the release drops it on a
// harvestable object or flings it with the finger's speed.

#include <algorithm>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/cells/GridHighlight.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/objects/CampObjectBase.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "data/specs/CampEngineConfig.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace {

// Turns the finger's speed in pixels per second into a throw distance: 1000 gives 125, and from
// 5600 up ThrowMaxDistance caps it at 700.
constexpr float ThrowSpeedFactor = 0.125f;
constexpr float ThrowMaxDistance = 700;
constexpr float ThrowSeconds = 0.5f;
constexpr float TurnThreshold = 0.1f;
constexpr Vec3 HarvestArrowPosition{0, 100, 0};

// Accepts null, so a pointer over no cell and a release with no marked cell both count as not
// harvestable.
bool IsHarvestableForDrag(const CampCell* cell) {
    return cell && cell->IsObjectHarvestableForDrag();
}

void CancelInfo() {
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
}

}  // namespace

// The former selection is let go before the new one is stored, since ClearCurrentObject acts on
// whatever _curCreature holds. Both pointer positions start at the touch, so the drag threshold
// and the throw speed are measured from there.
void ModuleCreatureManager::OnSelect(Handle<RoruzeBase> creature) {
    if (!creature) return;
    ClearCurrentObject();
    _curCreature = creature;
    creature->OnSelect();
    _bSelectCreatureConfirmed = false;
    if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->ShowRoruzeInfo(*creature);
    _isHoveringMoved = false;
    _hoveringTimer = 0;
    _originHoveringPosition = _lastHoveringPosition = Input::PointerPosition();
    creature->ShowHighlight();
    CampEngine::SetTouchEnabled(false);
    EventManager::TriggerEvent(CampEngineSelectEvent(creature));
}

void ModuleCreatureManager::OnHovering(float dt) {
    // This copy stays usable for the whole frame, while ClearCurrentObject and DeselectCreatureNew
    // empty _curCreature.
    const Handle<RoruzeBase> creature = _curCreature;
    if (!creature) {
        CampEngine::SetStateIdle();
        return;
    }
    // A pinch takes the touch over: the drag ends with neither a harvest order nor a throw, and
    // the phase below is not looked at.
    if (CampEngine::Mod_CameraMgr().IsPinching()) {
        CancelInfo();
        creature->OnDragEnd();
        ClearCurrentObject();
        CampEngine::StartStatePinching();
        return;
    }
    _hoveringTimer += dt;
    // The view scrolls at the edge only once the creature is picked up, so a still touch near the
    // edge leaves the camera alone.
    if (_isHoveringMoved) CampEngine::Mod_CameraMgr().CheckAndMoveEdge();

    const Vec2 pointer = Input::PointerPosition();
    switch (CampEngine::GetMouseTouchPhase()) {
        case eMouseTouchPhase::BEGAN:
        case eMouseTouchPhase::MOVE: {
            if (!_isHoveringMoved) {
                if (glm::distance(pointer, _originHoveringPosition) >
                    CampEngineConfig::CREATURE_HOVERING_THRESHOLD_IN_PIXEL) {
                    _isHoveringMoved = true;
                    // Gives the first turn a real place to compare with; the creature itself
                    // starts to follow the finger in the next frame.
                    _prevHoveringPosition = CampEngine::GetTouchWorldPosition();
                    creature->OnDragBegin();
                }
                break;
            }
            CampCell* cell = CampEngine::GetCampCellUnderMousePosition();
            if (IsHarvestableForDrag(cell)) {
                // Marks only on a change of cell, so the highlight and arrow are not set up again
                // in every frame spent over the same one.
                if (cell != _hoveringHarvestCell) MarkHarvestCell(cell);
            } else {
                ReleaseHarvestCell();
            }
            const Vec3 position =
                CampEngine::Mod_CameraMgr().GetClampToCampBoundary(CampEngine::GetTouchWorldPosition());
            creature->SetPosition(position);
            // Compared with the frame before, so small jitters of the finger do not flip the
            // creature from side to side.
            if (std::abs(position.x - _prevHoveringPosition.x) > TurnThreshold) {
                creature->SetLookDir(position.x > _prevHoveringPosition.x);
            }
            _prevHoveringPosition = position;
            break;
        }
        case eMouseTouchPhase::ENDED:
        case eMouseTouchPhase::NONE: {
            // A touch held long enough counts as a drop even if it never moved; only a short,
            // still one is a tap.
            if (_isHoveringMoved || _hoveringTimer >= CampEngineConfig::CREATURE_HOVERING_CLICK_TIME) {
                // The cell marked during the last move decides, not the one under the pointer now.
                // It is tested again because it may have stopped being harvestable since.
                CampCell* cell = _hoveringHarvestCell;
                if (IsHarvestableForDrag(cell)) {
                    creature->OnDragEndOverHarvestObject(*cell->Campobject());
                } else {
                    creature->OnDragEnd();
                }
                // Must run before the deselection, which empties _curCreature, and before
                // _lastHoveringPosition takes this frame's pointer, or there would be nothing to
                // throw or no speed.
                ThrowOnRelease();
                creature->HideHighlight();
                DeselectCreatureNew(false);
            } else {
                DeselectCreatureNew(true);
            }
            ReleaseHarvestCell();
            CampEngine::SetStateIdle();
            break;
        }
    }
    _lastHoveringPosition = pointer;
}

void ModuleCreatureManager::ThrowOnRelease() {
    const Vec2 pointer = Input::PointerPosition();
    const float dt = Time::Delta();
    const Vec2 moved = pointer - _lastHoveringPosition;
    const float speed = dt > 0 ? glm::length(moved) / dt : 0;
    if (speed == 0 || !_curCreature) return;
    // Normalizing a vector of almost no length is unreliable, so such a move gets no direction and
    // the target is the creature's own place.
    const Vec2 direction = glm::length(moved) > 1e-5f ? glm::normalize(moved) : Vec2(0);
    const Vec3 from = _curCreature->GetPosition();
    const float distance = std::min(speed * ThrowSpeedFactor, ThrowMaxDistance);
    _curCreature->Throw(from + Vec3(direction * distance, 0), ThrowSeconds);
}

void ModuleCreatureManager::DeselectCreatureNew(bool isReverse) {
    if (isReverse && !_bSelectCreatureConfirmed) {
        _bSelectCreatureConfirmed = true;
        return;
    }
    _bSelectCreatureConfirmed = false;
    // The field is emptied before the creature is told, so anything that OnDeSelect sets off
    // already finds no current creature.
    if (const Handle<RoruzeBase> creature = std::exchange(_curCreature, nullptr)) creature->OnDeSelect();
    CancelInfo();
}

// Unlike DeselectCreatureNew, this hides the highlight itself and leaves the information pane and
// the confirmed flag as they are.
void ModuleCreatureManager::ClearCurrentObject() {
    const Handle<RoruzeBase> creature = std::exchange(_curCreature, nullptr);
    if (!creature) return;
    creature->HideHighlight();
    creature->OnDeSelect();
}

void ModuleCreatureManager::ShowHorveringHighlight() {
    if (_curCreature) _curCreature->ShowHighlight();
}

void ModuleCreatureManager::HideHorveringHighlight() {
    if (_curCreature) _curCreature->HideHighlight();
}

// The cell must not be null. It is remembered even when it holds no object, in which case nothing
// is shown.
void ModuleCreatureManager::MarkHarvestCell(CampCell* cell) {
    _hoveringHarvestCell = cell;
    const Handle<CampObjectBase>& object = cell->Campobject();
    if (!object) return;
    CampEngine::PlaceGridHighlight(object->Object().Position());
    CampEngine::ShowGridHighlight(GridHighlight::STATE::CREATURE_HARVEST, object->Size());
    // One pooled arrow serves the whole drag: moving straight to another harvestable cell only
    // gives it a new parent.
    if (!_harvestArrow) {
        _harvestArrow = CampEngine::Mod_PrefabFct().GetItem("EffectHarvestArrow");
        if (_harvestArrow) _harvestArrow->GetItem();
    }
    if (_harvestArrow) {
        SceneObject& arrow = _harvestArrow->Object();
        arrow.SetParent(object->Object());
        arrow.SetLocalPosition(HarvestArrowPosition);
    }
}

void ModuleCreatureManager::ReleaseHarvestCell() {
    // Called in each dragging frame off a harvestable cell, so with nothing marked it leaves early
    // and does not touch the grid highlight.
    if (!_hoveringHarvestCell && !_harvestArrow) return;
    _hoveringHarvestCell = nullptr;
    if (_harvestArrow) CampEngine::Mod_PrefabFct().ReleaseItem(_harvestArrow);
    _harvestArrow = nullptr;
    CampEngine::HideGridHighlight();
}
