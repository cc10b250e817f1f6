#include <gtest/gtest.h>

#include "board/engine/WaitingCampRewards.h"
#include "data/specs/events/EventInfo.h"
#include "save/camps/MPEventCamp.h"
#include "save/containers/MPKeyValuePair.h"
#include "support/NewPlayerTest.h"

namespace {

class WaitingCampRewardsTest : public NewPlayerTest {
protected:
    /// The server's running event; the saved record catches up with it once the start's popups have closed.
    void StartRun(int id, int seq) { Data().SetEventInfo({.seq = seq, .id = id}); }
    void CatchUp() { Data().CurUserEventData()->SetEventInfo(Data().GetEventInfo()); }
    void RunEvent(int id, int seq) {
        StartRun(id, seq);
        CatchUp();
    }

    static CampInitParam EventGoods(int object, int area) {
        return {.type = eCampType::EVENT,
                .listInstantRewardBubbledObjects = {{.objectID = object, .position = eRewardPostion::CAMERA_CENTER}},
                .unlockAreas = {area}};
    }
};

// The event camp's goods are kept for the run that earned them: their object ids and areas name that run's board.
TEST_F(WaitingCampRewardsTest, EventGoodsGoOnlyToTheRunThatEarnedThem) {
    ASSERT_TRUE(Data().CurUserEventData());
    RunEvent(106, 1);
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310600001, 4)));
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310600002, 5)));
    const auto same = WaitingCampRewards::Take(eCampType::EVENT);
    ASSERT_TRUE(same);
    ASSERT_EQ(same->listInstantRewardBubbledObjects.size(), 2u);
    EXPECT_EQ(same->listInstantRewardBubbledObjects[1].objectID, 310600002);
    EXPECT_EQ(same->unlockAreas, (std::vector{4, 5}));
    EXPECT_FALSE(WaitingCampRewards::Take(eCampType::EVENT)) << "handed out once";

    // Left by a run that is over: the next run's camp gets nothing of it, and the key is gone.
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310600003, 6)));
    RunEvent(106, 2);
    EXPECT_FALSE(WaitingCampRewards::Take(eCampType::EVENT));
    EXPECT_FALSE(Data().KeyValuePair()->TryGetValue("WaitingCampRewards_EVENT"));

    // Goods of the new run are not mixed with an old run's list that is still saved.
    RunEvent(106, 3);
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310600004, 7)));
    RunEvent(107, 1);
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310700001, 8)));
    const auto fresh = WaitingCampRewards::Take(eCampType::EVENT);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->listInstantRewardBubbledObjects.size(), 1u);
    EXPECT_EQ(fresh->listInstantRewardBubbledObjects[0].objectID, 310700001);
    EXPECT_EQ(fresh->unlockAreas, (std::vector{8}));

    // A list that names no run, as an older build wrote it, is of no run that can be told.
    Data().KeyValuePair()->SetValue("WaitingCampRewards_EVENT", "o:310700001:0,a:3");
    EXPECT_FALSE(WaitingCampRewards::Take(eCampType::EVENT));
}

// Goods earned over a start's popups, at the first start of a new run, carry that run's ids before the record has
// moved to it: they wait for the record, and are not taken for an old run's.
TEST_F(WaitingCampRewardsTest, GoodsOfTheRunningEventWaitForItsRecord) {
    RunEvent(106, 1);
    StartRun(106, 2);
    ASSERT_TRUE(WaitingCampRewards::Add(EventGoods(310600001, 4)));
    EXPECT_FALSE(WaitingCampRewards::Take(eCampType::EVENT)) << "the record is still of the old run";
    EXPECT_TRUE(Data().KeyValuePair()->TryGetValue("WaitingCampRewards_EVENT")) << "kept for the running event";

    CatchUp();
    const auto goods = WaitingCampRewards::Take(eCampType::EVENT);
    ASSERT_TRUE(goods);
    ASSERT_EQ(goods->listInstantRewardBubbledObjects.size(), 1u);
    EXPECT_EQ(goods->listInstantRewardBubbledObjects[0].objectID, 310600001);
    EXPECT_EQ(goods->unlockAreas, (std::vector{4}));
}

}  // namespace
