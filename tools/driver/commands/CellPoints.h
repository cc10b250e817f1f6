#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Geometry.h"

class CampBase;
class CampCell;

/// The current camp, or null while there is no board.
const CampBase* CurrentCamp();

/// The cell of the current camp at a grid position; it throws when there is none.
CampCell& CellAt(int x, int y);
/// The cell of the current camp whose display position is nearest to a point of the world.
Vec2Int NearestCell(Vec2 world);
/// The cells of the current camp that pass the test, nearest to a point of the world first (in grid order where two
/// are as near). It throws while there is no board.
std::vector<CampCell*> CellsNearest(Vec2 world, const std::function<bool(const CampCell&)>& test);
/// Whether a point of the window, in pixels, lies on it.
bool IsOnScreen(Vec2 point);
/// Where a point of the world shows, when it is on the screen and not under a widget.
std::optional<Vec2> OpenScreenPoint(Vec2 world);
/// The point of the world that a finger presses to mean what stands on a cell: its middle, or where the tall picture
/// of a thing on a cell nearby leaves the cell open.
Vec2 OpenSpotOf(const CampCell& cell);
/// Where a finger would touch the cell: on the screen, and not under a widget. It throws otherwise.
Vec2 CellPoint(int x, int y);
inline Vec2 CellPoint(Vec2Int cell) {
    return CellPoint(cell.x, cell.y);
}
