#pragma once

#include <vector>

#include "base/EnumNames.h"

namespace Quillmara::UI::Dialogue {

// clang-format off
/// The conversations of the first days of play. The same names key the speaker icons and the creature figures.
NAMED_ENUM(DialogueType,
    None, Inventory, FreeIslandUnlock, FirstMeet, MakeCreature, Merge, TreeOfLife, Harvest, Tutorial_Clear_3,
    Tutorial_Start_4, Tutorial_Start_5, Tutorial_Pig_Creature, UnLockArea_1, Tutorial_Start_6, Tutorial_Start_7,
    Tutorial_Start_7_Merge, Tutorial_Start_8, Tutorial_ConsumeManaStone, Tutorial_Start_9, Tutorial_Start_10,
    Tutorial_HealByMerge_10, Tutorial_Clear_10, Tutorial_Coin, Tutorial_Pearl, Tutorial_Mysterious, Tutorial_Ancient);
// clang-format on

/// One page of a conversation. The three ids are string ids.
struct DialogueData {
    int TitleId = 0;
    int DescriptionId = 0;
    int TypeId = 0;
    /// Whether the creature figure plays its idle motion.
    bool IsShowAnimation = true;
    DialogueType Type = DialogueType::None;
    DialogueType IconType = DialogueType::None;
    DialogueType CreatureType = DialogueType::None;
};

/// The pages of one conversation, in order. Empty for `None` and for any value without a script.
const std::vector<DialogueData>& DialoguePages(DialogueType type);

}  // namespace Quillmara::UI::Dialogue
