#pragma once

#include "core/ProcessState.h"

/// Reports the land that a new player gains.
class FirstSessionGrabIslandAppEvent {
public:
    /// The size of the player's island, in cells.
    static inline ProcessValue<int> CURRENTSIZE;

    // TODO(analytics)
};
