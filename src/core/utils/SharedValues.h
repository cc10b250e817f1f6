#pragma once

#include "base/Geometry.h"
#include "core/ProcessState.h"

namespace Utils {

/// The reference size of screen layout code: that of the title canvas, once it is there.
inline ProcessValue<Vec2> uisizedelta{{720, 1280}};

inline ProcessValue<bool> PendingAllPurchase;

inline ProcessValue<bool> AllSaveFailed;
inline ProcessValue<int> SaveFailCount;
inline ProcessValue<int> SaveFailCountDiskFull;

}  // namespace Utils
