#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// The move that the hand of a dim-only step shows among its lit cells, any of which may go onto any other: one whose
/// drop joins three of them, when the cells allow one; else the first onto the next.
std::pair<Vec2Int, Vec2Int> JoiningMove(const std::vector<Vec2Int>& lit);

/// The hand of a guided move. It presses on the object to move, carries it to the cell that it points at and lets
/// go, over and over, until the move is made. A ring on the ground under the object to move marks where the drag
/// begins throughout, and sinks with each press. It takes both cells from the tutorial's step when it wakes (a
/// dim-only step lets it choose among the lit ones); its own object stands on the first.
class TutorialHand final : public Component {
public:
    /// Starts the move again from the press.
    void Replay();
    /// The cells that the hand carries from and to.
    const std::pair<Vec2Int, Vec2Int>& ShownMove() const { return _move; }
    /// How far the carry swings aside from the straight line to its target, at its widest, as a share of its length.
    float CarrySwing() const { return _swing; }
    /// The cell whose ground the press ring marks, while it shows.
    std::optional<Vec2Int> PressMarkCell() const;
    /// Whether the hand stood over the lit object on this cell, other than the one it carries, a moment ago: as it
    /// carries its object across, a glance finds it pressing there.
    bool WasLatelyOver(Vec2Int cell) const;

private:
    void Bind() override;
    void OnEnable() override;
    void Update() override;

    Routine Point();
    void CopyObjectAt(Vec2Int cell, Vec3 start);
    /// Hangs the hand to the side of its finger, and answers the sideways bow of its carry, that keep it off the
    /// other lit objects the most; straight and hanging right while nothing is in the way.
    float HangClearOf(Vec2 from, Vec2 path, Vec2Int moveCell, Vec2Int targetCell);

    Handle<SceneObject> _hand;
    Handle<SpriteRenderer> _handSprite;
    /// A pale copy of the object to move, carried under the hand, so that no other object seems to be the one meant.
    Handle<SpriteRenderer> _ghost;
    Handle<SceneObject> _target;
    /// The ring under the object to move.
    Handle<SceneObject> _press;
    std::pair<Vec2Int, Vec2Int> _move;
    float _swing = 0;
    /// The lit objects that the hand has stood over, by cell, and when it last left each, in real time.
    std::vector<std::pair<Vec2Int, double>> _over;
};
