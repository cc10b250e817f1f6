/*
 * Checks how a typed code is matched to a community chest, and how a claim is saved so that a
 * manager created later sees it too.
 */
#include <gtest/gtest.h>

#include "core/Global.h"
#include "rewards/CommunityRewardManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "support/NewPlayerTest.h"

namespace {

using CommunityRewardTest = NewPlayerTest;

// Trimming comes before the marks are taken out: "fern !" ends in a mark, so its blank is not
// trimmed, and "fern " then fails against "fern".
TEST_F(CommunityRewardTest, ATypedCodeIsTrimmedLoweredAndStrippedBeforeItIsCompared) {
    CommunityRewardManager chests;
    const struct {
        const char* typed;
        int chest;
        bool matches;
    } cases[] = {
        {"  FERN \t", 1999201, true}, {"fe!rn", 1999201, true},
        {"Moss", 1999101, true},      {"moss", 1999201, false},  // another chest's word
        {"fern", 1234567, false},                                // a chest outside the table
        {"fern !", 1999201, false},                              // the blank before the mark stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chests.CheckRewardChestCodeMatch(c.chest, CommunityRewardManager::NormalizeCode(c.typed)), c.matches)
            << c.typed;
    }
}

TEST_F(CommunityRewardTest, AClaimIsRememberedAndPutsOffTheNextAppearance) {
    CommunityRewardManager chests;
    EXPECT_EQ(chests.GetAvailableRewardChestID(), 0);  // before it has read the saved state
    EXPECT_FALSE(chests.IsAbleCommunityRewardChest());
    chests.Initialize();
    EXPECT_EQ(chests.GetAvailableRewardChestID(), 1999201);
    EXPECT_EQ(chests.TargetAppearTime(), DateTime::MinValue());

    chests.SetRewardStep(1999201);
    EXPECT_EQ(chests.GetAvailableRewardChestID(), 0);
    const DateTime next = chests.TargetAppearTime();
    EXPECT_GT(next, DateTime::Now());

    // A fresh manager has to find the claim in the saved data. The equal time shows that the date
    // itself was stored, not worked out again from the present moment.
    CommunityRewardManager later;
    later.Initialize();
    EXPECT_EQ(later.GetAvailableRewardChestID(), 0);
    EXPECT_EQ(later.TargetAppearTime(), next);
    EXPECT_EQ(Data().KeyValuePair()->TryGetValue("CommunityChestRewardStatus_1999201"), "1");
}

}  // namespace
