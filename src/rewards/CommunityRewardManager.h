#pragma once

#include "core/ModuleBase.h"

class CommunityRewardManagerMono : public ModuleMonoBase {};

/// Keeps track of the chests that open with a code word.
class CommunityRewardManager : public GlobalModuleBase<CommunityRewardManagerMono> {
public:
    // TODO(rewards)

    bool IsAbleCommunityRewardChest() const { return false; }
    int GetAvailableRewardChestID() const { return 0; }
    void SetRewardStep(int /*chestID*/) {}
};
