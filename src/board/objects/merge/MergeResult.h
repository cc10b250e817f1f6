#pragma once

#include <string>
#include <vector>

enum class MergeItemType { Object = 1, Creature };

/// One thing that comes out of a merge.
struct MergeResultItem {
    std::string ToString() const;

    MergeItemType type = MergeItemType::Object;
    /// Of an object or of a creature.
    int objectID = 0;
    int FixedQuestID = 0;
    bool isLumora = false;
    /// The second result of a merge of five.
    bool IsBonus = false;
};

/// The outcome of one merge.
struct MergeResult {
    int cntLvUp = 0;
    int cntLvStay = 0;
    int cntBonus = 0;
    bool hasLumora = false;
    /// In the order in which they appear.
    std::vector<MergeResultItem> listItems;
};
