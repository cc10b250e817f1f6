#include <gtest/gtest.h>

#include "board/rewards/CommunityChests.h"
#include "board/rewards/RewardQueue.h"
#include "core/ServiceSlot.h"

namespace {

// The board finds the reward queue and the community chests from the start, without any scene: a lost binding would
// throw where a tier's reward is won or a merge is done.
TEST(RewardServicesTest, TheRewardManagersServeTheBoardFromTheStart) {
    EXPECT_NE(ServiceSlot<RewardQueue>::Get(), nullptr);
    EXPECT_NE(ServiceSlot<CommunityChests>::Get(), nullptr);
}

}  // namespace
