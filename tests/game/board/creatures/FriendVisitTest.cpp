/*
 * Checks that a friend creature's visit is timed by a stored end time and not by its stamina. One
 * test plays a visit through its end, the way home and a pick-up that starts another. The other
 * writes the stored time directly to see how unusual values are taken.
 */
#include <gtest/gtest.h>

#include "board/creatures/FriendRoruzeBase.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "save/creatures/SCreatureData.h"
#include "support/PlayTest.h"

namespace {

using STATE = RoruzeBase::STATE;

class FriendVisitTest : public PlayTest {
protected:
    void SetUp() override { Drive("lobby"); }

    static Handle<FriendRoruzeBase> Invite() {
        const auto made = CampEngine::Mod_CreatureMgr().MakeCreatureByID(CreatureSpec::ID_CREATURE_FRIEND_NIGHT);
        const auto visitor = made.As<FriendRoruzeBase>();
        visitor->ActivateFSM(STATE::INIT_HATCH);
        return visitor;
    }

    static double SecondsLeft(const FriendRoruzeBase& visitor) {
        // The end time is kept as text, and std::stoll throws if it does not start with a number,
        // so call this only while the clock is readable.
        const std::int64_t end = std::stoll(*visitor.GetCreatureData()->SleepTimeInTicks);
        return TimeSpan(end - DateTime::Now().Ticks()).TotalSeconds();
    }
};

TEST_F(FriendVisitTest, AVisitEndsAfterThreeMinutesWhateverTheStaminaAndAPickUpStartsTheNext) {
    const auto visitor = Invite();
    ASSERT_TRUE(visitor);
    Drive("wait 1");
    EXPECT_FALSE(visitor->IsNeedToSleep());
    EXPECT_GT(visitor->GetCurrentStemina(), 0);
    // One of the 180 seconds has been played, and the tolerance of 2 absorbs frame timing.
    EXPECT_NEAR(SecondsLeft(*visitor), 179, 2);

    // Together with the first second this makes 182, just past the 180 of a visit.
    Drive("wait 181");
    EXPECT_TRUE(visitor->IsNeedToSleep());
    // It finishes what it does, then heads home; no night house stands on the board, so it keeps looking for one.
    for (int frame = 0; frame < 300 && visitor->CurrentStateID() != STATE::SLEEP_MOVE_HOME; ++frame) Drive("wait 0.05");
    // The loop above stops early on success and otherwise gives up after 300 steps of 0.05, or 15
    // seconds.
    ASSERT_EQ(visitor->CurrentStateID(), STATE::SLEEP_MOVE_HOME);
    EXPECT_EQ(visitor->GetCurrentStemina(), 0);
    EXPECT_TRUE(visitor->LastAwakeHarvestCount().empty());

    // Taken off its way home: a new visit, still without stamina.
    visitor->OnSelect();
    EXPECT_EQ(visitor->CurrentStateID(), STATE::SELECTED);
    EXPECT_FALSE(visitor->IsNeedToSleep());
    EXPECT_NEAR(SecondsLeft(*visitor), 180, 2);
    // Stamina is still zero while no sleep is needed, so the renewed clock decides.
    EXPECT_EQ(visitor->GetCurrentStemina(), 0);
}

TEST_F(FriendVisitTest, AnUnreadableVisitClockNeverSendsItToSleep) {
    const auto visitor = Invite();
    visitor->SetSleepTimeInTicks("not a time");
    EXPECT_FALSE(visitor->IsNeedToSleep());
    // Replaces the unreadable text, showing that the same visitor can still be sent to sleep.
    visitor->SetSleepTick(-1);
    EXPECT_TRUE(visitor->IsNeedToSleep());
}

}  // namespace
