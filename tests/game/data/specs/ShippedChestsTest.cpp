#include <gmock/gmock.h>

#include "board/objects/consume/containers/ChestContents.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "support/DesignDataTest.h"

namespace {

using ShippedChestsTest = DesignDataTest;

// The Egg Carton's words promise "four or five" mystery eggs: its rows must give that many, and only eggs.
TEST_F(ShippedChestsTest, TheEggCartonGivesFourOrFiveMysteryEggs) {
    constexpr int EggCarton = 1352101;
    LoadShippedDesignData();
    const auto carton = Specs().TryGetObjectSpec(EggCarton);
    ASSERT_TRUE(carton);
    for (int roll = 0; roll < 200; ++roll) {
        const std::optional<int> record = ChestContents::ChooseRecordID(*carton, 0);
        ASSERT_TRUE(record);
        const auto contents = Specs().TryGetChestSpec(*record);
        ASSERT_TRUE(contents);
        const std::vector<int> ids = ChestContents::RollResultIDs(*contents);
        ASSERT_GE(ids.size(), 4u);
        ASSERT_LE(ids.size(), 5u);
        for (const int id : ids) {
            const auto egg = Specs().TryGetObjectSpec(id);
            ASSERT_TRUE(egg) << id;
            EXPECT_EQ(egg->ChainType, eChainType::EGG) << id;
        }
    }
}

}  // namespace
