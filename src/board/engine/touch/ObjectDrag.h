#pragma once

#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampCell;
class CampObjectBase;

/// The drag of a board object. It follows the finger freely at first, then jumps from cell to cell; at each new cell
/// the objects that it would merge with lean towards it, and those that it would push aside rise a little. On release
/// it merges, moves and pushes the others to free cells (or into bubbles), or goes back. The object keeps its cell
/// until the drop.
class ObjectDrag {
public:
    /// How far the finger travels before the object follows, in screen pixels.
    static constexpr float FreeMoveThresholdInPixel = 7.5f;
    /// How far a previewed occupant rises.
    static constexpr float PushPreviewLift = 20;

    using Objects = std::vector<Handle<CampObjectBase>>;

    const Handle<CampObjectBase>& Object() const { return _hoveringObject; }

    /// From a touch on `object`, with the raw cell under the finger and the seconds for which the board was idle.
    void Start(Vec2Int startCell, CampObjectBase& object, float idleSeconds);
    void Update(float dt);
    /// As if the finger were lifted.
    void HandleTouchEndHoveringObject();
    /// The object goes back to its cell, and the occupants lifted by the preview to theirs.
    void Cancel();
    void CancelPushAbit();
    /// The object has left the board's hands some other way.
    void Forget() { _hoveringObject = nullptr; }
    /// How a touch that never became a drag ended.
    enum class TouchEnd { Tap, Travelled, Pinch };
    /// The end of a touch that never became a drag: the view, held still for it, is free again, and an object that a
    /// lesson refused shakes its head, unless the finger panned the view or began a pinch.
    void ReleaseHeldView(TouchEnd end);
    /// Holds the view still under a press that moves nothing, until the finger lifts.
    void HoldView();
    /// A finger that sets off, `travelled` pixels from where it pressed, with an object that a lesson keeps still and
    /// the view held: it is answered now, while the player still tries, and not again when the finger lifts.
    void NoteHeldTravel(float travelled);

    /// The tap-tap move: the selected object goes to an empty cell, and merges there if it can.
    bool MoveCampObject(CampObjectBase& object, CampCell& to);

    bool RemoveFromPushed(CampObjectBase& object);
    void SwapPushed(CampObjectBase& oldObj, CampObjectBase& newObj);

    /// The pivot cell that the object would take with the grabbed cell under the finger; null outside the grid.
    CampCell* GetOffsetAppliedCampCellUnderMousePosition() const;
    /// Whether the object's footprint fits at `origin`, counting movable occupants as room.
    bool CheckObjectCanPlace(const CampCell* origin) const;

private:
    /// Keeps the object a lesson refused, to answer once the press shows what it was.
    void NoteRefused(CampObjectBase& object);
    /// The lesson's "no" for the refused object; for a press aimed at the view before the game moved it, words that
    /// say the view moved, for the player meant what they saw there, not the object now under the finger.
    void TellRefused(CampObjectBase& object);
    void SetHoveringOjbectOffset();
    /// The view's scroll while the finger holds a thing at the screen's edge.
    void ScrollAtTheEdge();
    void HandleTouchMoveHoveringObject();
    void UpdateFreeMoving();
    bool IsRefused(const CampCell* target) const;
    void CheckAndPushAbitOriginalObjectOnCampCell(CampCell& origin);
    void RelocateHoveringObjectOntoCampCellAndPushOriginalObject(CampCell* origin);
    void PushAside(CampCell& origin);
    void GoBack();
    void Finish();
    void CancelFreeMoving();
    /// A drop let go over a cell that could not take it lands on the last one that could: the player is told why.
    void TellWhyLandedElsewhere(bool moved) const;
    /// The tap and double tap of an object that never left its cell.
    void ReleaseInPlace();
    static void OnMoveToComplete(CampObjectBase& object);

    Handle<CampObjectBase> _hoveringObject;
    float _hoveringObjectTimer = 0;
    Vec2 _hoveringStartInputPosition{0};
    Vec2Int _hoveringObjectStartVirtualPosition{0};
    Vec2Int _hoveringObjectOffset{0};
    Vec3 _hoveringFreeMoveOffset{0};
    CampCell* _hoveringObjectRealOrigin = nullptr;
    CampCell* _hoveringObjectPrevRealOrigin = nullptr;
    bool _isFreeMovingStarted = false;
    bool _isHoveringObjectCellChanged = false;
    bool _isDragStarted = false;
    bool _isCameraEdgeStarted = false;
    /// A lesson refused the touched object: the view stays put until the finger lifts.
    bool _isViewHeld = false;
    /// What the lesson refused, answered when the finger sets off with it or lifts.
    Handle<CampObjectBase> _refusedObject;
    /// The press on it came just after the game moved the view: it was aimed at what stood there before.
    bool _isRefusedInANewView = false;
    Objects _previousPushedCampObject;
    /// The group that the drop would merge, found at the last accepted cell.
    Objects _listMergeObjectForHovering;
};
