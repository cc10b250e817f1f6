#pragma once

#include "base/EnumNames.h"

/// The kinds of thing that drift over a camp. Each value is also an object id.
// clang-format off
NAMED_ENUM(eFloatingObjType,
    BUBBLE = 1900101,
    BUBBLE_REWARD = 1900201,
    SNOW = 1402301,
    MUSHROOM_LV1 = 1402101,
    MUSHROOM_LV2 = 1402102,
    FLOWER_SEED = 1900501,
    EVENT_BALLOON = 1900601,
    ADS_BALLOON = 1901301,
    BUBBLE_DIAPASS_NORMAL = 1900701,
    BUBBLE_DIAPASS_PREMIUM = 1900801,
    BUBBLE_CREATURE_CAMP = 1900901,
    BUBBLE_DIMENSIONCONSUME = 1903101,
    BUBBLE_FOCUSED_HARVEST = 1904101);
// clang-format on
