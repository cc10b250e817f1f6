#pragma once

#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "engine/scene/World.h"

/// Where the widgets that hang on the board's places showed at their last layout, in the world: the gauges, names and
/// labels over the land and the sky. They are drawn over the board, so what the board puts before the player, such as
/// a creature at rest, keeps from under them.
class ShownBoardWidgets final : public WorldSystem {
public:
    static ShownBoardWidgets& Current() { return World::Current().System<ShownBoardWidgets>(); }

    const std::vector<Rect>& Areas() const { return _areas; }
    void SetAreas(std::vector<Rect> areas) { _areas = std::move(areas); }

    /// Where those widgets stand for what comes to rest on the board, such as a thrown bubble, which stays there while
    /// the view moves on: the ones in view that show, and those beyond the view where the player finds them on looking
    /// there, each at the size it takes in the view the camera is on its way to, and never smaller than its own size,
    /// which it shrinks below only while the view is near.
    const std::vector<Rect>& RestingAreas() const { return _resting; }
    void SetRestingAreas(std::vector<Rect> areas) { _resting = std::move(areas); }

private:
    std::vector<Rect> _areas;
    std::vector<Rect> _resting;
};
