/*
 * Converts between the grid's cells, the world and the screen, and looks up the camp's cells and
 * size. A cell goes to the world as so many steps of StepX and StepY, and the way back solves the
 * same two equations, so a change to either step moves both directions together. The camp lookups
 * pass through GetCamp and answer null or 0 while there is no camp.
 */
#include <algorithm>
#include <iterator>

#include "base/Maths.h"
#include "board/engine/BoardGeometry.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lobby/HudBands.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"

namespace {

/// One cell's step along each axis of the grid, in the world.
constexpr Vec2 StepX{162, 32};
constexpr Vec2 StepY{-78, 90};
// The determinant of the two steps, 162 * 90 + 78 * 32 = 17076. It must not be 0, since the way
// back to a cell divides by it.
constexpr float CellArea = StepX.x * StepY.y - StepY.x * StepX.y;
/// A cell's display position, from its lowest corner.
constexpr Vec2 DisplayOffset{18, 5.6f};

/// What stands higher on the screen is farther away.
Vec3 WithDepth(Vec2 point) {
    return {point, point.y};
}

Vec2 Steps(Vec2 cells) {
    return StepX * cells.x + StepY * cells.y;
}

}  // namespace

Vec3 CampEngine::CellPositionToWorldPosition(Vec2Int cell) {
    return WithDepth(Steps(cell));
}

Vec3 CampEngine::CellMiddlePosition(Vec2Int cell) {
    return CellPositionToWorldPosition(cell) + Vec3(CellMiddle, 0);
}

Vec2Int CampEngine::WorldPositionToCellPosition(Vec3 world) {
    // A cell's position from the steps lies exactly on a corner, where rounding could floor to a
    // neighbour; the offset moves it inside. Cell (1, 0) stands at (162, 32), becomes (180, 37.6),
    // solves to about (1.12, 0.02) and floors to (1, 0).
    const Vec2 point = Vec2(world) + DisplayOffset;
    return {Maths::FloorToInt((StepY.y * point.x - StepY.x * point.y) / CellArea),
            Maths::FloorToInt((StepX.x * point.y - StepX.y * point.x) / CellArea)};
}

bool CampEngine::ShowsInTheOpen(const CampCell& cell) {
    if (!IsConstructed() || !Mod_CameraMgr().HasCamera()) return false;
    const Rect open = HudBands::OpenPartOf(Mod_CameraMgr().GetMainCamera().ViewRect());
    // Only the middle point is tested, so a cell partly under the HUD can still count as shown.
    return open.Contains(Vec2(cell.DisplayPos()) + CellMiddle);
}

std::vector<CampCell*> CampEngine::InSightIfAny(const std::vector<CampCell*>& cells) {
    std::vector<CampCell*> seen;
    std::ranges::copy_if(cells, std::back_inserter(seen), [](const CampCell* cell) { return ShowsInTheOpen(*cell); });
    // Falls back to the whole list, so the result is empty only when the input is.
    return seen.empty() ? cells : seen;
}

Vec3 CampEngine::GetLumoraMiddlePosition(Vec3 pivot, Vec2Int size) {
    // A 1 by 1 object keeps its pivot; a 2 by 2 one moves by (84, 122) / 2 = (42, 61). The depth
    // stays the pivot's.
    return pivot + Vec3(Steps(size - 1) / 2.0f, 0);
}

Vec3 CampEngine::ScreenToWorldPoint(Vec2 screenPoint) {
    return {WorldCamera().ScreenToWorld(screenPoint), 0};
}

Vec3 CampEngine::GetTouchWorldPosition() {
    return ScreenToWorldPoint(Input::PointerPosition());
}

Vec3 CampEngine::GetOffsetAppliedCampWorldPosition() {
    return WithDepth(Vec2(GetTouchWorldPosition()) + DisplayOffset);
}

Vec2Int CampEngine::GetCampCellRawCoordinateUnderMousePosition() {
    return WorldPositionToCellPosition(GetTouchWorldPosition());
}

CampCell* CampEngine::GetCampCellUnderMousePosition() {
    return GetCampCellOnCoordinate(GetCampCellRawCoordinateUnderMousePosition());
}

CampCell* CampEngine::GetNearestCampCell(Vec3 world) {
    return GetCampCellOnCoordinate(Utils::ConvertWorldPositionToNearlistCampCellCoordinate(world));
}

CampBase* CampEngine::GetCamp() {
    return IsConstructed() ? Mod_CampMgr().GetCamp() : nullptr;
}

CampCell* CampEngine::GetCampCell(int x, int y) {
    const CampBase* camp = GetCamp();
    return camp ? camp->GetCell(x, y) : nullptr;
}

int CampEngine::CampWidth() {
    const CampBase* camp = GetCamp();
    return camp ? camp->CampWidth() : 0;
}

int CampEngine::CampHeight() {
    const CampBase* camp = GetCamp();
    return camp ? camp->CampHeight() : 0;
}
