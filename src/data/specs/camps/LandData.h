#pragma once

#include <memory>

#include "base/Geometry.h"

class CampCellData;

/// The area number, in every camp, of cells that are never part of the board.
inline constexpr int DisabledAreaSeq = 9999;

/// A cell of a camp that belongs to no area record.
struct LandData {
    template <typename LandRow>
    static LandData From(const LandRow& row) {
        return {row.areaSeq, {row.coordX, row.coordY}};
    }

    /// A new saved record for this cell; it is made beside the record, in the save.
    std::shared_ptr<CampCellData> GetCampCellData(bool isRequireHeal, int requireHeal, bool isDisabled,
                                                  bool isDummy) const;

    int AreaSeq = 0;
    Vec2Int Pos{0};
};
