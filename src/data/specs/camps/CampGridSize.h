#pragma once

#include <algorithm>

/// The size of a camp's grid: just enough for all of its land rows.
struct CampGridSize {
    int CampWidth = 0;
    int CampHeight = 0;

protected:
    template <typename LandRow>
    void GrowToHold(const LandRow& row) {
        CampWidth = std::max(CampWidth, row.coordX + 1);
        CampHeight = std::max(CampHeight, row.coordY + 1);
    }
};
