#pragma once

#include <memory>
#include <vector>

#include "base/time/DateTime.h"

struct QuestSpec;

/// In UTC.
struct MiniEventTime {
    DateTime dateStart;
    DateTime dateEnd;
};

/// The objects that a number of points earns.
struct MiniEventReward {
    int point = 0;
    int id = 0;
    int count = 0;
};

/// Something in the mini event's shop, and what is inside it.
struct MiniEventShopItem {
    int index = 0;
    int rewardId = 0;
    /// 0 for an item that is free every `cooltimeMinute`.
    int costDiamond = 0;
    int cooltimeMinute = 0;
    int innerRewardId_0 = 0;
    int innerRewardId_1 = 0;
    int innerRewardCount_0 = 0;
    int innerRewardCount_1 = 0;
    int innerRewardPoint = 0;
};

/// One run of the mini event. The event's own code fills it in; there is no design table.
struct MiniEventSpec {
    /// Which variant runs.
    int uid = 0;
    /// The number of the run.
    int seq = 0;
    /// What earns points; its goal is the points of the last reward.
    std::shared_ptr<QuestSpec> questSpec;
    MiniEventTime timeSpec;
    /// In ascending order of points.
    std::vector<MiniEventReward> rewards;
    std::vector<MiniEventShopItem> shopItems;
    /// The rewards that the panel marks with a speech bubble.
    std::vector<int> speechBubbleRewardIndex;
};
