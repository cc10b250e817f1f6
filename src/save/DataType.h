#pragma once

#include "base/EnumNames.h"

/// Names a container, or several in a mask. Readiness has other bits: `DataManager::ReadyFlag`.
// clang-format off
NAMED_ENUM(eDataType,
    NONE = 0,
    USER = 1,
    MAIN_CAMP = 2,
    EVENT_CAMP = 4,
    CAMP_OBJ = 8,
    CREATURE = 16,
    FLOATING = 32,
    BEHAVIOR = 64,
    KEY_VALUE = 128,
    EXPERIENCE = 256,
    INNAPP = 512,
    REWARD = 1024,
    SYSTEM = 2048,
    SUB_CREATURE_CAMP = 4096,
    ALL = -1);
// clang-format on
