#pragma once

#include "base/EnumNames.h"

/// The sale's packages.
NAMED_ENUM(BlackFridayKind, None, BF_1, BF_2, BF_3);
