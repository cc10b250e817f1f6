#include <set>

#include <gmock/gmock.h>

#include "board/objects/consume/containers/ChestContents.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ChestSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "support/DesignDataTest.h"

namespace {

using ShippedChestsTest = DesignDataTest;

// The egg chests' words tell what a tap gives: the carton "four or five" mystery eggs, the hamper mystery eggs, the
// jewelled case mystery eggs and nests. Their rows must give that, and nothing else.
TEST_F(ShippedChestsTest, TheEggChestsGiveWhatTheirWordsSay) {
    const struct {
        int chest;
        size_t fewest;
        size_t most;
        std::set<eChainType> kinds;
    } cases[] = {
        {1352101, 4, 5, {eChainType::EGG}},
        {1352102, 12, 14, {eChainType::EGG}},
        {1352103, 15, 17, {eChainType::EGG, eChainType::NEST}},
    };
    LoadShippedDesignData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chest);
        const auto spec = Specs().TryGetObjectSpec(c.chest);
        ASSERT_TRUE(spec);
        std::set<eChainType> given;
        for (int roll = 0; roll < 200; ++roll) {
            const std::optional<int> record = ChestContents::ChooseRecordID(*spec, 0);
            ASSERT_TRUE(record);
            const auto contents = Specs().TryGetChestSpec(*record);
            ASSERT_TRUE(contents);
            const std::vector<int> ids = ChestContents::RollResultIDs(*contents);
            ASSERT_GE(ids.size(), c.fewest);
            ASSERT_LE(ids.size(), c.most);
            for (const int id : ids) {
                const auto thing = Specs().TryGetObjectSpec(id);
                ASSERT_TRUE(thing) << id;
                given.insert(thing->ChainType);
            }
        }
        EXPECT_EQ(given, c.kinds);
    }
}

}  // namespace
