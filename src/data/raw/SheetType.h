#pragma once

#include <string>

#include "base/EnumNames.h"

// clang-format off
/// Every design sheet. `MAIN`, `EVENT` and `SUB` only mark where their groups begin.
NAMED_ENUM(eSheetType,
    NONE = 0,
    MAIN = 513, BASE_SHEET, STRING_SHEET, IAP_SHEET, MAIN_CAMP_SHEET, DIAMOND_PASS_SHEET,
    EVENT = 1025,
    EVENT_101_SHEET, EVENT_102_SHEET, EVENT_103_SHEET, EVENT_104_SHEET, EVENT_105_SHEET, EVENT_106_SHEET,
    EVENT_107_SHEET, EVENT_108_SHEET, EVENT_109_SHEET, EVENT_110_SHEET, EVENT_111_SHEET, EVENT_112_SHEET,
    EVENT_113_SHEET, EVENT_114_SHEET, EVENT_115_SHEET, EVENT_116_SHEET, EVENT_117_SHEET, EVENT_118_SHEET,
    EVENT_119_SHEET, EVENT_120_SHEET, EVENT_121_SHEET, EVENT_122_SHEET, EVENT_123_SHEET, EVENT_124_SHEET,
    SUB = 1537, CREATURE_SUB_SHEET,
    MAX);
// clang-format on

NAMED_ENUM(eSheetCategory, MAIN = 16, EVENT = 32, SUB = 48);

constexpr eSheetCategory CategoryOf(eSheetType sheet) {
    constexpr int CategoryShift = 5;
    return static_cast<eSheetCategory>(static_cast<int>(sheet) >> CategoryShift);
}

namespace TypeAssist {

/// The table of an event sheet or of the creature camp; for any other sheet, its own name.
std::string ToFileName(eSheetType sheet);

}  // namespace TypeAssist
