#pragma once

#include "base/EnumNames.h"

/// The three boards: the home island, the event camp and the creature camp.
NAMED_ENUM(eCampType, MAIN, EVENT, SUB_CREATURE);
