/*
 * Turns grid cells into points that a simulated finger can press, and points of the world back
 * into cells. CellPoint chains most of it: it looks the cell up, picks a spot on it that no
 * neighbour's picture covers, maps that spot through the world camera and then tests it against
 * the window and the widgets. Lookups read the current camp anew on each call and keep nothing
 * between calls. Where a cell or board is required, its absence ends in a DriveError.
 */
#include "driver/commands/CellPoints.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "driver/Driver.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/PictureHit.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"

bool IsOnScreen(Vec2 point) {
    const Vec2 screen(World::Current().ScreenSize());
    // The far edges are outside: on a screen 800 wide, x = 799.5 passes and x = 800 does not.
    return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

const CampBase* CurrentCamp() {
    return CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
}

CampCell& CellAt(int x, int y) {
    CampCell* cell = CampEngine::IsInited() ? CampEngine::GetCampCell(x, y) : nullptr;
    if (!cell) throw DriveError(fmt::format("there is no cell ({}, {})", x, y));
    return *cell;
}

Vec2Int NearestCell(Vec2 world) {
    const CampBase* camp = CurrentCamp();
    // An empty grid has to stop here, since min_element would return the end iterator, which is
    // dereferenced below.
    if (!camp || camp->Cells().empty()) throw DriveError("there is no board");
    const auto distance = [world](const CampCell* cell) { return glm::distance(Vec2(cell->DisplayPos()), world); };
    return (*std::ranges::min_element(camp->Cells(), {}, distance))->Pos();
}

std::vector<CampCell*> CellsNearest(Vec2 world, const std::function<bool(const CampCell&)>& test) {
    const CampBase* camp = CurrentCamp();
    // Unlike NearestCell, a board without cells is no error here and gives an empty list.
    if (!camp) throw DriveError("there is no board");
    std::vector<CampCell*> cells;
    std::ranges::copy_if(camp->Cells(), std::back_inserter(cells),
                         [&test](const CampCell* cell) { return test(*cell); });
    // Squared distances sort in the same order as real ones and spare the root; the stable sort
    // keeps ties in grid order.
    std::ranges::stable_sort(cells, {}, [world](const CampCell* cell) {
        const Vec2 offset = Vec2(cell->DisplayPos()) - world;
        return glm::dot(offset, offset);
    });
    return cells;
}

std::optional<Vec2> OpenScreenPoint(Vec2 world) {
    const Vec2 point = CampEngine::WorldCamera().WorldToScreen(world);
    if (!IsOnScreen(point) || WidgetSystem::Current().HitTest(point)) return std::nullopt;
    return point;
}

namespace {

/// How far from its middle a finger may go and still be on a cell, as fractions of the grid's two steps.
constexpr std::array<Vec2, 9> CellSpots{
    {{0, 0}, {0, 0.3f}, {0.3f, 0}, {-0.3f, 0}, {0, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}, {0.3f, -0.3f}, {-0.3f, -0.3f}}};
/// How many cells away a tall picture may reach over a cell.
constexpr int PictureReach = 2;

/// Whether the picture of a thing standing on another cell shows at a point of the world, where a finger would take
/// that thing rather than the cell's own.
bool IsCoveredByANeighbour(const CampCell& cell, Vec2 world) {
    const Handle<CampObjectBase>& own = cell.Campobject();
    for (int dx = -PictureReach; dx <= PictureReach; ++dx) {
        for (int dy = -PictureReach; dy <= PictureReach; ++dy) {
            const CampCell* other = CampEngine::GetCampCell(cell.Pos().x + dx, cell.Pos().y + dy);
            const Handle<CampObjectBase> thing = other ? other->Campobject() : nullptr;
            // Comparing with the cell's own thing skips the cell itself, at offset 0, 0, and also
            // other cells that hold the same thing.
            if (!thing || thing == own || !thing->NewSkin()) continue;
            const auto renderers = thing->NewSkin()->TryGetAllSpriteRenderers();
            if (std::ranges::any_of(renderers, [world](const Handle<SpriteRenderer>& renderer) {
                    return renderer && ShowsAt(*renderer, world);
                })) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

Vec2 OpenSpotOf(const CampCell& cell) {
    const Vec2 middle(CampEngine::CellMiddlePosition(cell.Pos()));
    const Vec2 origin(CampEngine::CellPositionToWorldPosition({0, 0}));
    // Subtracting the position of cell (0, 0) leaves the bare step between cells, wherever the
    // grid starts in the world.
    const Vec2 stepX = Vec2(CampEngine::CellPositionToWorldPosition({1, 0})) - origin;
    const Vec2 stepY = Vec2(CampEngine::CellPositionToWorldPosition({0, 1})) - origin;
    for (const Vec2 spot : CellSpots) {
        // With a stepX of (60, 30), the spot {0.3, 0} lies (18, 9) from the middle.
        const Vec2 world = middle + stepX * spot.x + stepY * spot.y;
        // A shifted spot must still map back to this cell, or the press would mean another one.
        if (CampEngine::WorldPositionToCellPosition(Vec3(world, 0)) != cell.Pos()) continue;
        if (!IsCoveredByANeighbour(cell, world)) return world;
    }
    // When every spot fails, the middle is returned all the same, so a result may still lie under
    // a neighbour's picture.
    return middle;
}

Vec2 CellPoint(int x, int y) {
    const Vec2 point = CampEngine::WorldCamera().WorldToScreen(OpenSpotOf(CellAt(x, y)));
    if (!IsOnScreen(point)) {
        throw DriveError(fmt::format("cell ({}, {}) is off the screen, at {} {}", x, y, point.x, point.y));
    }
    // Only the one chosen spot is tested, so a widget over it throws even if another part of the
    // cell is free.
    if (const Handle<SceneObject> cover = WidgetSystem::Current().HitTest(point)) {
        throw DriveError(fmt::format("cell ({}, {}) is covered by {}", x, y, cover->Path()));
    }
    return point;
}
