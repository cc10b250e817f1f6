#pragma once

#include "base/EnumNames.h"

// clang-format off
/// The themes of the event camp. `MAX_CNT` is their number, not a theme.
NAMED_ENUM(eEventType,
    NONE = 0,
    PRINCESS = 101, BAKERY, MAGIC, SUMMER_VACATION, FARM, PET, CANDY, PIRATE, SALON, CAMPING, DETECTIVE, WINTER,
    BIRTHDAY, MUSIC,
    EVENT_115, EVENT_116, EVENT_117, EVENT_118, EVENT_119, EVENT_120, EVENT_121, EVENT_122, EVENT_123, EVENT_124,
    MAX_CNT = 24);
// clang-format on
