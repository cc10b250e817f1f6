#pragma once

#include "base/EnumNames.h"

/// Whether the live event can be played, or why not. The values are bits.
NAMED_ENUM(eEventCheckStatus, NONE = 0, NO_EVENT_INFO = 1, FAIL_NETWORK = 2, FAIL_CRERUTE_POWER = 4, EVENT_END = 8,
           BEGIN_IN = 16, PLAYABLE = 32, NO_EVENT_RECV = 64, FAIL_MISSION_LEVEL = 128);
