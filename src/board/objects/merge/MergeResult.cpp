#include "board/objects/merge/MergeResult.h"

#include "base/text/Format.h"

std::string MergeResultItem::ToString() const {
    return Text::Format("type : {0}, objectID : {1}, FixedQuestID : {2}, isLumora : {3}, IsBonus : {4}",
                        static_cast<int>(type), objectID, FixedQuestID, isLumora, IsBonus);
}
