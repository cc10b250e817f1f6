#pragma once

#include "core/ModuleBase.h"

class RewardedManagerMono : public ModuleMonoBase {};

/// Queues rewards until the board can take them.
class RewardedManager : public GlobalModuleBase<RewardedManagerMono> {
    // TODO(rewards)
};
