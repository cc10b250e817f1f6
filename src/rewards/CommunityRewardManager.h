#pragma once

#include <string>

#include "core/ModuleBase.h"

class CommunityRewardManagerMono : public ModuleMonoBase {};

/// Keeps track of the chests that open with a code word.
class CommunityRewardManager : public GlobalModuleBase<CommunityRewardManagerMono> {
public:
    // TODO(rewards)

    bool IsAbleCommunityRewardChest() const { return false; }
    int GetAvailableRewardChestID() const { return 0; }
    void SetRewardStep(int /*chestID*/) {}
    /// Whether the code that the player typed, cleaned, opens this chest.
    bool CheckRewardChestCodeMatch(int /*chestID*/, const std::string& /*code*/) const { return false; }
};
