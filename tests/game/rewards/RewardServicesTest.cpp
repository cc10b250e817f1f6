#include <gtest/gtest.h>

#include "board/rewards/CommunityChests.h"
#include "board/rewards/RewardQueue.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "rewards/CommunityRewardManager.h"
#include "rewards/RewardedManager.h"
#include "support/NewPlayerTest.h"

namespace {

using RewardServicesTest = NewPlayerTest;

// The board grants and places chests through the root's own managers: a lost binding would throw where a tier's reward
// is won or a merge is done.
TEST_F(RewardServicesTest, TheBoardReachesTheRootsRewardManagers) {
    EXPECT_EQ(ServiceSlot<RewardQueue>::Get(), &Global::RewardedMgr());
    EXPECT_EQ(ServiceSlot<CommunityChests>::Get(), &Global::CommunityRewardMgr());
}

}  // namespace
