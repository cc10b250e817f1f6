/*
 * Writes a merge item as one line of text, with its type as a number: 1 for an object, 2 for a
 * creature.
 */
#include "board/objects/merge/MergeResult.h"

#include <fmt/format.h>

#include "base/text/Format.h"

std::string MergeResultItem::ToString() const {
    return fmt::format("type : {}, objectID : {}, FixedQuestID : {}, isLumora : {}, IsBonus : {}",
                       static_cast<int>(type), objectID, FixedQuestID, Text::ToString(isLumora),
                       Text::ToString(IsBonus));
}
