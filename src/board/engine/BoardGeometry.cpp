/*
 * Answers questions about the current camp's grid, taking its size, cells and coordinate
 * conversions from CampEngine and keeping no state of its own. The footprint functions build on
 * each other: one gathers the cells that exist, the next demands the full count, and the last
 * demands room in each. Refusal is an empty list, so callers must test for that before using the
 * cells.
 */
#include "board/engine/BoardGeometry.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "data/specs/CampEngineConfig.h"
#include "data/specs/objects/ObjectKinds.h"

namespace Utils {

bool IsInBoundary(int x, int y) {
    return x >= 0 && y >= 0 && x < CampEngine::CampWidth() && y < CampEngine::CampHeight();
}

int PositionToIndex(int x, int y, int campWidth) {
    // Row by row: in a camp 10 wide, (3, 2) becomes 3 + 2 * 10 = 23. The bounds come from the
    // current camp, so campWidth has to be its width.
    return IsInBoundary(x, y) ? x + y * campWidth : -1;
}

Vec2Int SizeTypeToVector2(eSizeType type) {
    switch (type) {
        case eSizeType::TWO_ONE: return {2, 1};
        case eSizeType::ONE_TWO: return {1, 2};
        case eSizeType::TWO_TWO: return {2, 2};
        case eSizeType::THREE_THREE: return {3, 3};
        // Any other size type counts as a single cell.
        default: return {1, 1};
    }
}

Vec3 ConvertCampCoordinateToWorldPosition(Vec2Int cell) {
    return CampEngine::CellPositionToWorldPosition(cell);
}

Vec3 ConvertCampCoordinateToWorldPosition(int x, int y) {
    return CampEngine::CellPositionToWorldPosition(x, y);
}

Vec2Int ConvertWorldPositionToNearlistCampCellCoordinate(Vec3 world) {
    const Vec2Int cell = CampEngine::WorldPositionToCellPosition(world);
    // The inner max keeps the upper bound from falling below 0 in a camp without size, since
    // std::clamp needs its low bound not to exceed its high one.
    return {std::clamp(cell.x, 0, std::max(CampEngine::CampWidth() - 1, 0)),
            std::clamp(cell.y, 0, std::max(CampEngine::CampHeight() - 1, 0))};
}

bool TryGetIsUnderCampCell(Vec3 world) {
    Vec2Int cell = CampEngine::WorldPositionToCellPosition(world);
    // The low edges are strict, unlike the far ones below.
    if (cell.x < 0 || cell.y < 0) return false;
    // Past the far edges the last row or column answers, as the nearest-cell rule would.
    cell.x = std::min(cell.x, CampEngine::CampWidth() - 1);
    cell.y = std::min(cell.y, CampEngine::CampHeight() - 1);
    const CampCell* under = CampEngine::GetCampCellOnCoordinate(cell);
    return under && under->IsActiveGrid();
}

std::vector<CampCell*> GetNearCells(const CampCell& pivot, bool isOnlyEmpty) {
    constexpr Vec2Int Sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    std::vector<CampCell*> cells;
    for (const Vec2Int side : Sides) {
        CampCell* cell = CampEngine::GetCampCellOnCoordinate(pivot.Pos() + side);
        // The null test must come first: a pivot at the border has sides without a cell.
        if (cell && (!isOnlyEmpty || cell->IsEmptyAndActive())) cells.push_back(cell);
    }
    return cells;
}

std::vector<CampCell*> GetCellsWithSize(const CampCell& origin, Vec2Int size) {
    std::vector<CampCell*> cells;
    for (int x = origin.PosX(); x < origin.PosX() + size.x; ++x) {
        for (int y = origin.PosY(); y < origin.PosY() + size.y; ++y) {
            if (CampCell* cell = CampEngine::GetCampCell(x, y)) cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<CampCell*> TryGetCellsWithSize(const CampCell& origin, Vec2Int size) {
    std::vector<CampCell*> cells = GetCellsWithSize(origin, size);
    // A 2 by 2 footprint on the camp's far corner finds 1 cell of 4 and is refused. Negative sizes
    // count as 0, which matches the empty list they give.
    if (static_cast<int>(cells.size()) != std::max(size.x, 0) * std::max(size.y, 0)) cells.clear();
    return cells;
}

std::vector<CampCell*> TryGetEmptyCellWithSize(const CampCell& origin, Vec2Int size, bool activeCellOnly) {
    std::vector<CampCell*> cells = TryGetCellsWithSize(origin, size);
    const auto isRoom = [activeCellOnly](const CampCell* cell) {
        // Celldata is tested before the cell's state is asked for. An already refused footprint
        // passes all_of, being empty, and stays empty.
        return cell->Celldata() && (activeCellOnly ? cell->IsEmptyAndActive() : cell->IsEmpty());
    };
    if (!std::ranges::all_of(cells, isRoom)) cells.clear();
    return cells;
}

bool IsOnMissionIsland(const CampCell& cell) {
    const Vec2Int origin = CampEngineConfig::MissionIslandOrigin();
    // The far edges are exclusive: an origin x of 10 and a width of 4 would take in columns 10 to
    // 13.
    return cell.PosX() >= origin.x && cell.PosX() < origin.x + CampEngineConfig::MISSION_ISLAND_WIDTH &&
           cell.PosY() >= origin.y && cell.PosY() < origin.y + CampEngineConfig::MISSION_ISLAND_LENGTH;
}

Vec3 GetMissionIslandCenterPosition() {
    const CampCell* centre =
        CampEngine::GetCampCell(CampEngineConfig::MISSION_ISLAND_CENTER_X, CampEngineConfig::MISSION_ISLAND_CENTER_Y);
    return centre ? centre->DisplayPos() : Vec3(0);
}

CampCell* GetCampCellBySizeUID(int number) {
    // Shell n holds the numbers from n² + 1 to (n + 1)²: up its right edge, then leftwards along its top.
    int shell = 0;
    for (int k = 1; k - 1 < CampEngine::CampHeight(); ++k) {
        // The first k whose square reaches the number gives the shell: for 7, k is 3, as 4 < 7 <=
        // 9, so the shell is 2.
        if (k * k >= number) {
            shell = k - 1;
            break;
        }
    }
    const int rest = number - shell * shell;
    if (rest == 0) return CampEngine::GetCampCell(shell, 0);
    // Number 7 has rest 3 in shell 2 and lies at (2, 2), the corner; number 8 has rest 4 and lies
    // at (2 * 2 + 1 - 4, 2) = (1, 2).
    if (rest <= shell + 1) return CampEngine::GetCampCell(shell, rest - 1);
    return CampEngine::GetCampCell(2 * shell + 1 - rest, shell);
}

}  // namespace Utils
