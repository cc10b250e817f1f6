#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "engine/drawing/SortingLayer.h"

class CampCell;
struct LessonView;
class CampPoolItemContainer;
class SpriteRenderer;

/// Dims the board around a few lit objects, with or without a hand that shows a move, and meanwhile allows no other
/// move. Positions are cells of the current camp. A focus size of 0 leaves the camera alone.
class TutorialAnimationController : public Owner {
public:
    using Cells = std::vector<Vec2Int>;

    /// All of the cells' diamonds, in the world.
    static Rect AreaOf(const Cells& cells);

    /// The template holds the dim and the hand's path. `callback` follows the move, or comes at once when the move
    /// cannot be shown or made.
    void ShowAnimationOnTargetCell(Vec2Int moveCell, Vec2Int targetCell, const std::string& templateName,
                                   Callback<> callback, float focusSize);
    /// Any of the lit objects may be moved onto any of the lit cells. `onShown` comes once the dim and its hand show,
    /// after the view has settled; never when the step ends first.
    void SetDimAndIgnore(const Cells& litCells, float focusSize, Callback<> onShown = {});
    /// Notes the objects to light in the step that starts next.
    void AddIgnoreDim(const Cells& cells);
    /// Raises the noted objects above the dim, or puts them back.
    void SetIgnoreDimObject(bool enable);
    void ClearSortingList() {
        _lit.clear();
        _litCells.clear();
    }
    /// The shown hand starts its move again from the beginning.
    void ReplayHand();
    /// When the view no longer shows the shown step's cells whole (a drag has scrolled it along an edge), it glides
    /// back by the least that brings them in. The zoom stays.
    void BringStepIntoView();
    /// Ends the step, and calls the callback of the latest hand step.
    void Reset();

    bool LimitControl() const { return _limitControl; }
    Vec2Int MoveCell() const { return _moveCell; }
    Vec2Int TargetCell() const { return _targetCell; }
    bool IsJustDim() const { return _justDim; }
    /// Whether a hand on the board shows the step's move: not in a dim-only step, nor while the view still goes to it.
    bool IsHandShown() const;
    /// The lit cells of a dim-only step, the first of which holds its item.
    const Cells& LitCells() const { return _justDimObject; }
    /// The shown hand or dim; empty between steps.
    Handle<CampPoolItemContainer> AnimationObject() const { return _animationObject; }
    /// The cells whose objects the step lights.
    const Cells& LitObjectCells() const { return _litCells; }
    bool IsMoveCell(const CampCell* cell) const { return Allows(cell, _moveCell); }
    bool IsTargetCell(const CampCell* cell) const { return Allows(cell, _targetCell); }
    /// Whether a press on this cell's object follows the hand all the same: the hand carries its object across the
    /// lit ones, and a player who presses the lit object that it was over a moment ago follows what it showed. That
    /// object, equal to the one meant, must join the others at the target as well; once taken, it stays taken for
    /// the drag that follows.
    bool TakesInsteadOfMove(const CampCell* cell) const;

private:
    /// A lit sprite, and where it sorted before.
    struct LitSprite {
        Handle<SpriteRenderer> renderer;
        SortingLayer layer;
        int order;
    };

    void Show(const std::string& templateName, Vec2Int cell, float focusSize);
    /// Once no finger is held on the board, moves the camera, then puts the step's hand or dim on the board, unless
    /// the step has ended meanwhile.
    void FocusThenPlace(std::uint64_t step, const LessonView& view, const std::string& templateName, Vec2Int cell);
    /// The cells that the step must show whole: its move with the objects that it lights, or its lit cells.
    Cells StepCells() const;
    /// Puts the step's hand or dim on the board.
    void Place(const std::string& templateName, Vec2Int cell);
    /// The clouds of the locked land beside the step's cells hang over them: they thin while the step shows.
    void ThinCloudsOver(const Cells& cells);
    /// The widgets on the board but those over `cells` darken as the land under the step's veil does.
    void DimWidgetsUnderVeil(const Cells& cells);
    void RestoreClouds();
    bool Allows(const CampCell* cell, Vec2Int handCell) const;

    bool _limitControl = false;
    Vec2Int _targetCell{0};
    Vec2Int _moveCell{0};
    std::vector<LitSprite> _lit;
    Cells _litCells;
    /// The lit object last taken in place of the hand's own, until the step ends or the hand starts over.
    mutable std::optional<Vec2Int> _standIn;
    bool _justDim = false;
    Cells _justDimObject;
    Handle<CampPoolItemContainer> _animationObject;
    Callback<> _callback;
    Callback<> _onShown;
    /// Counts the steps, so that a view that settles after its step has ended shows nothing.
    std::uint64_t _step = 0;
    /// The thinned puffs of cloud, and how opaque they were.
    std::vector<std::pair<Handle<SpriteRenderer>, float>> _thinned;
    /// Holds the step's cells clear of the board's widgets while it shows.
    Owner _keptClear;
};
