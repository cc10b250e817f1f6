#pragma once

#include "core/ProcessState.h"

/// What the developer panel shows of the generated islands.
struct AutoMissionCheat {
    /// The template of the island that was generated last; 0 when none was found.
    static inline ProcessValue<int> CURRENT_TEMPLATE_LEVEL{0};
};
