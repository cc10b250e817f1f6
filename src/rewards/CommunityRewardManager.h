#pragma once

#include "core/ModuleBase.h"

class CommunityRewardManagerMono : public ModuleMonoBase {};

/// Keeps track of the chests that open with a code word.
class CommunityRewardManager : public GlobalModuleBase<CommunityRewardManagerMono> {
    // TODO(rewards)
};
