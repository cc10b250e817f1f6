#pragma once

#include <vector>

#include "base/Handle.h"

class CampCell;
class CampObjectBase;

/// The objects that would merge if one of them, the pivot, were put on some cell.
struct MergeGroup {
    using Objects = std::vector<Handle<CampObjectBase>>;

    static constexpr size_t SmallestMerge = 3;

    /// Whether it can take part in a merge at all. A chest that the player has unlocked no longer can.
    static bool CanMerge(const CampObjectBase& object);
    /// The objects in `exclude` neither join nor link others to the group.
    static MergeGroup Find(CampObjectBase& pivot, const CampCell& origin, const Objects& exclude);
    /// The cells beside an area, never diagonally: for each of its cells, left, right, above, below.
    static std::vector<CampCell*> GetAdjacentCells(const std::vector<CampCell*>& area);

    /// The pivot; then its equals under its footprint; then those that touch them, depth first. There may be too few.
    Objects members;
    /// An equal object lies under the footprint.
    bool overlaps = false;
    /// One with the pivot's own id stands on the origin.
    bool isStacked = false;
};
