#pragma once

#include "base/time/DateTime.h"

/// The schedule and prizes of the Halloween gacha.
class GachaHalloweenData {
public:
    /// From the day on which its icon first shows until its end.
    static bool IsInIconPeriod(DateTime /*utcNow*/) {
        return false;  // TODO(events/temple_gacha)
    }
};
