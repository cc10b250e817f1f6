/*
 * Makes a separate save record on each call, joining the cell's number and position with the
 * caller's flags.
 */
#include "data/specs/camps/LandData.h"

#include "save/camps/CampCellData.h"

std::shared_ptr<CampCellData> LandData::GetCampCellData(bool isRequireHeal, int requireHeal, bool isDisabled,
                                                        bool isDummy) const {
    return std::make_shared<CampCellData>(AreaSeq, Pos.x, Pos.y, isRequireHeal, requireHeal, isDisabled, isDummy);
}
