#pragma once

#include <memory>

#include "data/specs/SpecTable.h"

struct Raw_EventRewardSpec;

/// What an event gives for reaching a number of points, and how that reward stands in the camp until then.
struct EventTierReward {
    /// Takes all but the tier and its points.
    void OverwriteSkinData(const Raw_EventRewardSpec& row);

    int Tier = 0;
    int Point = 0;
    int RewardID = 0;
    int Count = 0;
    int AreaID = 0;
    float RewardSize = 0;
    float RewardPosOffsetX = 0;
    float RewardPosOffsetY = 0;
};

/// The point tiers of an event, in the order of their rows.
struct EventTierRewardSpec {
    void AddRewardTier(const Raw_EventRewardSpec& row);

    SpecList<EventTierReward> TierRewards;
};
