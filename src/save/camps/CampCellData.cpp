/*
 * Builds cell records, either from plain values or from a design's land, which supplies the area
 * and position while the caller supplies the healing and the flags. Fields missing from the
 * constructor's list keep their defaults, so a new cell has no cloud, healing progress or mission
 * mark.
 */
#include "save/camps/CampCellData.h"

#include <fmt/format.h>

#include "base/text/Format.h"
#include "data/specs/camps/LandData.h"

CampCellData::CampCellData(int areaSeq, int posX, int posY, bool needsHeal, int requiredHeal, bool disabled, bool dummy)
    : _areaid(areaSeq),
      _x(posX),
      _y(posY),
      _isdisabled(disabled),
      _isdummy(dummy),
      _isRequiredHeal(needsHeal),
      _intRequiredHeal(requiredHeal) {}

std::string CampCellData::ToString() const {
    return fmt::format("[{}, {}] areaid : {}, isdisabled : {}, isdummy : {}", _x, _y, _areaid,
                       Text::ToString(_isdisabled), Text::ToString(_isdummy));
}

// A cell's saved record is made here, beside the record, from the design's land.
std::shared_ptr<CampCellData> LandData::GetCampCellData(bool isRequireHeal, int requireHeal, bool isDisabled,
                                                        bool isDummy) const {
    return std::make_shared<CampCellData>(AreaSeq, Pos.x, Pos.y, isRequireHeal, requireHeal, isDisabled, isDummy);
}
