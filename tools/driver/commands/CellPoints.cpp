#include "driver/commands/CellPoints.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "driver/Driver.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"

bool IsOnScreen(Vec2 point) {
    const Vec2 screen(World::Current().ScreenSize());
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
    if (!camp || camp->Cells().empty()) throw DriveError("there is no board");
    const auto distance = [world](const CampCell* cell) { return glm::distance(Vec2(cell->DisplayPos()), world); };
    return (*std::ranges::min_element(camp->Cells(), {}, distance))->Pos();
}

std::vector<CampCell*> CellsNearest(Vec2 world, const std::function<bool(const CampCell&)>& test) {
    const CampBase* camp = CurrentCamp();
    if (!camp) throw DriveError("there is no board");
    std::vector<CampCell*> cells;
    std::ranges::copy_if(camp->Cells(), std::back_inserter(cells),
                         [&test](const CampCell* cell) { return test(*cell); });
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

Vec2 CellPoint(int x, int y) {
    const Vec2 point =
        CampEngine::WorldCamera().WorldToScreen(Vec2(CampEngine::CellMiddlePosition(CellAt(x, y).Pos())));
    if (!IsOnScreen(point)) {
        throw DriveError(fmt::format("cell ({}, {}) is off the screen, at {} {}", x, y, point.x, point.y));
    }
    if (const Handle<SceneObject> cover = WidgetSystem::Current().HitTest(point)) {
        throw DriveError(fmt::format("cell ({}, {}) is covered by {}", x, y, cover->Path()));
    }
    return point;
}
