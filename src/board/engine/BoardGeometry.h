#pragma once

#include <vector>

#include "base/Geometry.h"

enum class eSizeType;
class CampCell;

/// Rectangles, neighbours and positions on the grid of the current camp. A footprint is listed column by column, from
/// its lowest corner.
namespace Utils {

bool IsInBoundary(int x, int y);
/// -1 outside the camp.
int PositionToIndex(int x, int y, int campWidth);
Vec2Int SizeTypeToVector2(eSizeType type);

Vec3 ConvertCampCoordinateToWorldPosition(Vec2Int cell);
Vec3 ConvertCampCoordinateToWorldPosition(int x, int y);
/// Always inside the camp.
Vec2Int ConvertWorldPositionToNearlistCampCellCoordinate(Vec3 world);
/// Whether there is land under a point. Beyond the camp's two high edges, its last cells answer.
bool TryGetIsUnderCampCell(Vec3 world);

/// Left, right, above, below. With `isOnlyEmpty`, only those that are empty and active.
std::vector<CampCell*> GetNearCells(const CampCell& pivot, bool isOnlyEmpty = false);
/// The part of the footprint that lies inside the camp.
std::vector<CampCell*> GetCellsWithSize(const CampCell& origin, Vec2Int size);
/// The whole footprint; none when it reaches outside the camp.
std::vector<CampCell*> TryGetCellsWithSize(const CampCell& origin, Vec2Int size);
/// The whole footprint; none unless each of its cells has a record and is empty.
std::vector<CampCell*> TryGetEmptyCellWithSize(const CampCell& origin, Vec2Int size, bool activeCellOnly);

bool IsOnMissionIsland(const CampCell& cell);
Vec3 GetMissionIslandCenterPosition();
/// Counts the cells from 1, in growing square shells around (0, 0).
CampCell* GetCampCellBySizeUID(int number);

}  // namespace Utils
