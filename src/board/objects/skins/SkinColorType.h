#pragma once

#include "base/EnumNames.h"
#include "base/Geometry.h"

/// How alive a skin looks.
NAMED_ENUM(SkinColorType, NORMAL, DEAD, COMPLETE_DEAD, BLACK);

/// The grey amount and the three grey factors of a type.
Vec4 SkinColorOf(SkinColorType type);
