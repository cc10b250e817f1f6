#pragma once

#include "base/EnumNames.h"

/// The kinds of store product.
NAMED_ENUM(E_ProductType, UNKNOWN, DIAMONDPACK, PREMIUMLAND, FIREFLYBOX, SUBSCRIPTION, LIMITEDPERIOD,
           PREMIUMDIAMONDPASS, PREMIUMWEEKLYPASS);
