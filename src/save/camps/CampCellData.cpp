#include "save/camps/CampCellData.h"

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
    return Text::Format("[{0}, {1}] areaid : {2}, isdisabled : {3}, isdummy : {4}", x, y, areaid, isdisabled, isdummy);
}
