#pragma once

#include <string_view>

#include "base/EnumNames.h"

/// The kinds of store product.
NAMED_ENUM(E_ProductType, UNKNOWN, DIAMONDPACK, PREMIUMLAND, FIREFLYBOX, SUBSCRIPTION, LIMITEDPERIOD,
           PREMIUMDIAMONDPASS, PREMIUMWEEKLYPASS);

/// The kind of a product, by the first of its kind's keywords that its id holds; `UNKNOWN` when it holds none.
E_ProductType ProductTypeOf(std::string_view productId);
