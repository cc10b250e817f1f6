#pragma once

#include "base/EnumNames.h"

/// The kinds of progress that quests and live events count.
// clang-format off
NAMED_ENUM(QuestType,
    NONE = 0,
    MERGE = 1,
    MERGE_5 = 2,
    MERGE_EGG = 3,
    MERGE_CREATURE = 4,
    TAP_NEST = 5,
    CONSUME = 6,
    TAP_COLLECT = 7,
    HARVEST = 8,
    HEAL = 9,
    HEAL_BY_MERGE = 10,
    SPEND_COIN = 11,
    SPEND_PEARL = 12,
    TAP_BUBBLE = 13,
    CLEAR_MISSION = 14,
    DISCORVER_CREATURE = 15,
    DISCARD_OBJECT = 16,
    QUEST_CLEAR = 31,
    DISCORVER_CC_STATUE = 37,
    MERGE_5_RESULT_COUNTED = 38);
// clang-format on
