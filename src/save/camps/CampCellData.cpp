#include "save/camps/CampCellData.h"

#include <fmt/format.h>

#include "base/text/Format.h"

CampCellData::CampCellData(int areaSeq, int posX, int posY, bool needsHeal, int requiredHeal, bool disabled, bool dummy)
    : areaid(areaSeq),
      x(posX),
      y(posY),
      isdisabled(disabled),
      isdummy(dummy),
      isRequiredHeal(needsHeal),
      intRequiredHeal(requiredHeal) {}

std::string CampCellData::ToString() const {
    return fmt::format("[{}, {}] areaid : {}, isdisabled : {}, isdummy : {}", x, y, areaid, Text::ToString(isdisabled),
                       Text::ToString(isdummy));
}
