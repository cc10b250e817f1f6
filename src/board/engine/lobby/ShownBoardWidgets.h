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

private:
    std::vector<Rect> _areas;
};
