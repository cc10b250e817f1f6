#include "board/engine/BoardGeometry.h"

// TODO(board/grid): delete each of these when it is built, and the file with the last.
bool Utils::IsInBoundary(int, int) {
    return {};
}
int Utils::PositionToIndex(int, int, int) {
    return {};
}
Vec2Int Utils::SizeTypeToVector2(eSizeType) {
    return {};
}
Vec3 Utils::ConvertCampCoordinateToWorldPosition(Vec2Int) {
    return {};
}
Vec3 Utils::ConvertCampCoordinateToWorldPosition(int, int) {
    return {};
}
Vec2Int Utils::ConvertWorldPositionToNearlistCampCellCoordinate(Vec3) {
    return {};
}
bool Utils::TryGetIsUnderCampCell(Vec3) {
    return {};
}
std::vector<CampCell*> Utils::GetNearCells(const CampCell&, bool) {
    return {};
}
std::vector<CampCell*> Utils::GetCellsWithSize(const CampCell&, Vec2Int) {
    return {};
}
std::vector<CampCell*> Utils::TryGetCellsWithSize(const CampCell&, Vec2Int) {
    return {};
}
std::vector<CampCell*> Utils::TryGetEmptyCellWithSize(const CampCell&, Vec2Int, bool) {
    return {};
}
bool Utils::IsOnMissionIsland(const CampCell&) {
    return {};
}
Vec3 Utils::GetMissionIslandCenterPosition() {
    return {};
}
CampCell* Utils::GetCampCellBySizeUID(int) {
    return {};
}
