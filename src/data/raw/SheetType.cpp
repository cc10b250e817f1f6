/*
 * Maps a sheet to its table name, numbering event sheets by position.
 */
#include "data/raw/SheetType.h"

#include "data/raw/RawContainers.h"

std::string TypeAssist::ToFileName(eSheetType sheet) {
    constexpr int FirstEvent = 101;
    if (sheet >= eSheetType::EVENT_101_SHEET && sheet <= eSheetType::EVENT_124_SHEET) {
        // EVENT_112_SHEET lies 11 past the first, giving raw_EventData_112; the enum's event
        // sheets must stay consecutive.
        const int index = static_cast<int>(sheet) - static_cast<int>(eSheetType::EVENT_101_SHEET);
        return fmt::format("raw_EventData_{}", FirstEvent + index);
    }
    return sheet == eSheetType::CREATURE_SUB_SHEET ? RawSubCCDataContainer::TableName : EnumName(sheet);
}
