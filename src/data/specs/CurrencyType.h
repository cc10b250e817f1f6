#pragma once

#include "base/EnumNames.h"

/// What a price is paid in. `GEM_STONE` is diamonds.
NAMED_ENUM(eCurrencyType, UNKNOWN, COIN, PEARL, GEM_STONE, EVENT_CURRENCY, MINI_EVENT_POINT,
           ANCIENT_TEMPLE_FINAL_POINT);
