/*
 * Turns raw reward rows into the event's tiers. Tier and points are set at construction;
 * everything else goes through OverwriteSkinData, which leaves those two untouched.
 */
#include "data/specs/events/EventTierRewardSpec.h"

#include "data/raw/EventRows.h"

void EventTierReward::OverwriteSkinData(const Raw_EventRewardSpec& row) {
    RewardID = row.rwd;
    Count = row.count;
    AreaID = row.rocation;
    RewardSize = row.scale;
    RewardPosOffsetX = row.coordx;
    RewardPosOffsetY = row.coordy;
}

void EventTierRewardSpec::AddRewardTier(const Raw_EventRewardSpec& row) {
    const auto tier = std::make_shared<EventTierReward>(row.tier, row.pt);
    tier->OverwriteSkinData(row);
    TierRewards.push_back(tier);
}
