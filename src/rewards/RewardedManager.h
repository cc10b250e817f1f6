#pragma once

#include "core/ModuleBase.h"

class RewardedManagerMono : public ModuleMonoBase {};

/// Queues rewards until the board can take them.
class RewardedManager : public GlobalModuleBase<RewardedManagerMono> {
public:
    // TODO(rewards)
    /// Hands out what is waiting, as far as the board has room.
    void GetHasReward() {}
};
