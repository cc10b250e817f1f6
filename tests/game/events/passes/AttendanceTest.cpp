/*
 * Checks the daily attendance reward by driving ModuleAttendance with schedules made in the tests
 * and reading back the user's entry. Basic builds a schedule, Start puts it in force through the
 * live event fixture, and the tests then move the clock, the mission level or the network. Module,
 * Saved and Entry reach the game's own global objects, so a test changes the same state that the
 * module works on. After a clock change the tests run frames with Step before they look at the
 * module again.
 */
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "events/passes/attendance/ModuleAttendance.h"
#include "game/events/passes/LiveEventTest.h"
#include "save/DataManager.h"
#include "save/containers/StorageKeys.h"
#include "save/features/MPSystemContentsData.h"
#include "save/player/SUserData.h"
#include "support/LastSave.h"
#include "support/SavedCopies.h"

namespace {

using Reward = AttendanceInfo::AttendanceReward;

// The amount equals the day, so Basic(3) pays one, two and three of the item on days 1 to 3. The
// window dates keep their defaults, and a schedule without dates counts as open.
AttendanceInfo Basic(int days, int firstItem = 1210103) {
    AttendanceInfo info{.attendance_id = 1, .priority = 1};
    for (int day = 1; day <= days; ++day) {
        info.rewards.push_back(
            Reward{.reward_day = day, .reward_data = {{.reward_id = firstItem, .reward_count = day}}});
    }
    return info;
}

class AttendanceTest : public LiveEventTest {
protected:
    void Start(std::vector<AttendanceInfo> schedules, bool withEntry = true) {
        // The entry goes in before the event data, so the module finds a player who has already
        // joined. Without it, making the entry is left to the module.
        if (withEntry) Saved()[AttendanceType::Basic] = std::make_shared<MPAttendanceData::ActiveAttendanceUserData>();
        LiveEventTest::Start({.attendance = {.combinedAttendanceData = std::move(schedules)}});
    }
    static ModuleAttendance& Module() { return CampEngine::Mod_Attendance(); }
    static OrderedMap<AttendanceType, std::shared_ptr<MPAttendanceData::ActiveAttendanceUserData>>& Saved() {
        return Global::DataMgr().SystemContentsUserData()->attendance->ActiveAttendanceData;
    }
    // Dereferences the stored pointer, so the entry must exist: either Start seeded it or the
    // module made it at a mission clear.
    static const MPAttendanceData::ActiveAttendanceUserData& Entry() { return *Saved()[AttendanceType::Basic]; }
    /// To the next UTC midnight, and the second after it.
    void ToNextDay() {
        const DateTime midnight = DateTime::UtcNow().Date().AddDays(1);
        // Stops one second short of the new day. At 15:00:00 the clock moves by 8:59:59 to
        // 23:59:59, where a claim must still be refused; the next second opens it.
        services.clock.Advance(midnight - DateTime::UtcNow() - TimeSpan::FromSeconds(1));
        Step(2);
        EXPECT_FALSE(Module().CanClaimReward());
        services.clock.AdvanceSeconds(1);
        Step(2);
    }
};

TEST_F(AttendanceTest, OneClaimAUtcDayUntilTheRowsRunOut) {
    Start({Basic(3)});
    ASSERT_TRUE(Module().Available.Value());
    for (int day = 1; day <= 3; ++day) {
        ASSERT_TRUE(Module().CanClaimReward()) << day;
        Module().EarnReward();
        EXPECT_EQ(Entry().attendanceCount, day);
        EXPECT_EQ(Entry().lastRewardDayId, day);
        EXPECT_FALSE(Module().CanClaimReward());
        // Day 3 is the last row, so no further day is opened after it.
        if (day < 3) ToNextDay();
    }
    // Availability may drop some frames after the last claim, so it is not read at once.
    Step(60);
    EXPECT_FALSE(Module().Available.Value());
}

// The claim's words say at once what came: by then the day and its gift are on disk together.
TEST_F(AttendanceTest, AClaimIsSavedWithItsGiftBeforeItReturns) {
    Start({Basic(3, 1100103)});
    ASSERT_TRUE(Module().CanClaimReward());
    // Brings the disk up to date first, so the difference counted below is the gift alone.
    Global::DataMgr().SaveAll(eSaveOrigin::CHEAT);
    const int before = SavedCopies(1100103);
    Module().EarnReward();
    // No frame runs between the claim and this read, so a save put off to a later frame would fail
    // here.
    const auto contents = LastSaved<MPSystemContentsData>(StorageKeys::SYSTEMCONTENTS_DATA_FILENAME);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->attendance->ActiveAttendanceData[AttendanceType::Basic]->attendanceCount, 1);
    EXPECT_EQ(SavedCopies(1100103) - before, 1);
}

// An absent reward list, a day without a row, a row without items and a negative count: the claim logs and changes
// nothing, and the day's cell is drawn blank.
TEST_F(AttendanceTest, ABrokenScheduleLogsAndPaysNothing) {
    AttendanceInfo broken = Basic(4);
    broken.rewards.erase(broken.rewards.begin());  // no day 1
    // The erase has shifted the rows: index 0 is now day 2 and index 1 is day 3. Day 4 stays whole
    // and must still be found.
    broken.rewards[0].reward_data.clear();         // day 2 has no items
    broken.rewards[1].reward_data[0].reward_count = -3;
    Start({broken});
    // A count of 0, 1 or 2 makes day 1, 2 or 3 the next one, which meets the missing row, the
    // empty row and the negative amount in turn.
    for (const int count : {0, 1, 2}) {
        Saved()[AttendanceType::Basic]->attendanceCount = count;
        Saved()[AttendanceType::Basic]->earnTick = 0;
        EXPECT_FALSE(Module().GetRewardData(count + 1)) << count;
        Module().EarnReward();
        EXPECT_EQ(Entry().attendanceCount, count);
        EXPECT_EQ(Entry().earnTick, 0);
    }
    EXPECT_TRUE(Module().GetRewardData(4));
    // Day 1 is both looked up and claimed above, yet the line may appear only once.
    EXPECT_EQ(services.log.Count("Basic Not Set reward data. target day: 1"), 1);
}

TEST_F(AttendanceTest, TheLowestPriorityInItsWindowIsInForce) {
    const auto now = static_cast<std::int64_t>(DateTime::UtcNow().ToUnixSeconds());
    AttendanceInfo later = Basic(2, 1100103);
    later.priority = 5;
    AttendanceInfo sooner = Basic(2, 1502901);
    sooner.priority = 2;
    sooner.start_date = now;
    sooner.end_date = now + 100;
    AttendanceInfo over = Basic(2, 1200103);
    over.priority = 0;
    over.start_date = now - 100;
    over.end_date = now;
    // The schedule called over has the lowest number, 0, but its window has ended, so it must not
    // win. Of the other two, 2 goes before 5. Each pays a different item, so the id tells which
    // one is in force.
    Start({later, sooner, over});
    ASSERT_TRUE(Module().GetRewardData(1));
    EXPECT_EQ(Module().GetRewardData(1)->itemIds, std::vector{1502901});
    // Once the second schedule's window closes, the first takes over, with its own rows.
    services.clock.AdvanceSeconds(101);
    Step(60);
    ASSERT_TRUE(Module().GetRewardData(1));
    EXPECT_EQ(Module().GetRewardData(1)->itemIds, std::vector{1100103});
}

TEST_F(AttendanceTest, ThePlayerJoinsAtTheClearOfMissionTen) {
    Global::DataMgr().CurUserData()->Missionlevel = 10;
    Start({Basic(7)}, false);
    EXPECT_FALSE(Module().Available.Value());
    // The event carries no level, so the saved one must already be 11 when it is raised. No frame
    // follows, so the entry has to be made inside the event call.
    Global::DataMgr().CurUserData()->Missionlevel = 11;
    EventManager::TriggerSimpleEvent(SimpleEventType::MISSIONCLEARD);
    EXPECT_TRUE(Module().Available.Value());
    EXPECT_TRUE(Module().CanClaimReward());
    EXPECT_EQ(Entry().id, 1);
}

// Taken in again offline, the module keeps the conditions of its schedule: the claim still finds its rows.
TEST_F(AttendanceTest, AnOfflineStartKeepsTheScheduleInForce) {
    Start({Basic(7)});
    Module().Release();
    faults.hasNetwork = false;
    faults.byPath["*"] = Fault::Refuse();
    // The network state changes only as frames run, so the loop waits for it; the bound of 2000
    // keeps a failure from hanging the test.
    for (int frame = 0; Net().IsNetworkOn() && frame < 2000; ++frame) Step();
    ASSERT_FALSE(Net().IsNetworkOn());
    Module().Init();
    Module().EarnReward();
    EXPECT_EQ(Entry().attendanceCount, 1);
    EXPECT_TRUE(Module().Available.Value());
}

// A camp change while offline takes the module through Release and Init; a mission clear still makes the entry.
TEST_F(AttendanceTest, OfflineAfterACampChangeTheClearOfMissionTenStillJoins) {
    Global::DataMgr().CurUserData()->Missionlevel = 10;
    Start({Basic(7)}, false);
    faults.hasNetwork = false;
    faults.byPath["*"] = Fault::Refuse();
    for (int frame = 0; Net().IsNetworkOn() && frame < 2000; ++frame) Step();
    ASSERT_FALSE(Net().IsNetworkOn());
    // Two rounds, because the schedule's conditions must outlast more than one Release and Init.
    for (int change = 0; change < 2; ++change) {
        Module().Release();
        Module().Init();
    }
    Global::DataMgr().CurUserData()->Missionlevel = 11;
    EventManager::TriggerSimpleEvent(SimpleEventType::MISSIONCLEARD);
    // Asserted first because Entry dereferences what is stored.
    ASSERT_TRUE(FindValue(Saved(), AttendanceType::Basic));
    EXPECT_EQ(Entry().id, 1);
}

}  // namespace
