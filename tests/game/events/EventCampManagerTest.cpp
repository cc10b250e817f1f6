/*
 * Checks when the timed event can be played, which reminders and waits it sets, how its point
 * track pays out, and when a saved event camp counts as ended. A test puts an event on the
 * schedule, moves the clock, the network, the creatures' power or the player's points, and reads
 * the result from the user data or the event manager. Scheduling has a fixed order: the event info
 * is stored, the specs are built again, and then the player's record is checked. The camp type,
 * the network and the roster are global state, so the fixture replaces or resets them around a
 * test.
 */
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/board/PlayedCamp.h"
#include "core/events/EventManager.h"
#include "core/services/LocalPushManager.h"
#include "core/services/NetReachability.h"
#include "data/specs/events/EventCampSpec.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/EventCampManager.h"
#include "events/eventcamp/popups/Event_PopupProgress.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/MPRewardData.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

// Both answers come from one flag, so a test can't end up with a network that is offline and
// verified at once.
class FakeNet final : public NetReachability {
public:
    bool IsNetOffline() const override { return !online; }
    bool IsNetVerified() const override { return online; }
    bool online = true;
};

class FakeRoster final : public CreatureRoster {
public:
    int Totalpower() const override { return power; }
    int CountRoruze() const override { return 3; }
    void HandlePauseTime() override {}
    void ReleaseAllCreatures(bool /*isDontSave*/) override {}
    // The default sits right on the limit: in the main camp 30 lets the player into the event and
    // 29 does not.
    int power = 30;
};

// The status is a set of bits handed out as an int, so the enum values are cast here once and the
// table below can join them with |.
constexpr int Begin = static_cast<int>(eEventCheckStatus::BEGIN_IN);
constexpr int Playable = static_cast<int>(eEventCheckStatus::PLAYABLE);
constexpr int Ended = static_cast<int>(eEventCheckStatus::EVENT_END);
constexpr int Offline = static_cast<int>(eEventCheckStatus::FAIL_NETWORK);
constexpr int Weak = static_cast<int>(eEventCheckStatus::FAIL_CRERUTE_POWER);

class EventCampManagerTest : public NewPlayerTest {
protected:
    // The camp type is static and outlives the fixture. It is set on the way in and again on the
    // way out, so a test that changes it can't influence the next one.
    EventCampManagerTest() { PlayedCamp::Type = eCampType::MAIN; }
    ~EventCampManagerTest() override { PlayedCamp::Type = eCampType::MAIN; }

    /// The fair, from `startIn` seconds on for `length` seconds; the server's clock runs an hour ahead.
    void ScheduleEvent(double startIn, double length) {
        // Start and end are counted on the server's clock. With startIn 100 the start is stored as
        // 3700 seconds after the device's own time, so code that compared it with the device clock
        // would open the event an hour late.
        const DateTime now = DateTime::UtcNow();
        Data().SetServerTime(now.AddHours(1).ToUnixSeconds());
        const DateTime start = now.AddHours(1).AddSeconds(startIn);
        Data().SetEventInfo({.seq = 1,
                             .id = 106,
                             .start_time = start.ToUnixSeconds(),
                             .end_time = start.AddSeconds(length).ToUnixSeconds()});
        Specs().ReInitEventData();
        Global::EventCampMgr().CheckUserEventData();
    }

    static EventCampManager& Events() { return Global::EventCampMgr(); }
    const std::map<int, Notification>& Reminders() { return services.local->notifications.Scheduled(); }

    FakeNet net;
    FakeRoster roster;
    // Declared after the fakes they point to: members are destroyed in reverse order, so the slots
    // let go of the fakes before those are gone.
    ServiceSlot<NetReachability>::Binding netBinding{net};
    ServiceSlot<CreatureRoster>::Binding rosterBinding{roster};
};

// The event runs from second 100 to second 1100. Being offline or too weak adds its bit to
// PLAYABLE instead of replacing it, so a set PLAYABLE bit alone does not mean the player may
// enter. Inside the event camp the power is not held against the player: 29 is refused in MAIN and
// accepted in EVENT.
TEST_F(EventCampManagerTest, TheEventIsPlayableOnlyInItsTimeOnlineAndWithStrongEnoughCreatures) {
    ScheduleEvent(100, 1000);
    struct Case {
        double at;
        bool online;
        int power;
        eCampType camp;
        int status;
        bool able;
    };
    const Case cases[] = {
        {0, true, 30, eCampType::MAIN, Begin, false},
        {100, true, 30, eCampType::MAIN, Playable, true},
        {100, false, 30, eCampType::MAIN, Offline | Playable, false},
        {100, true, 29, eCampType::MAIN, Weak | Playable, false},
        {100, true, 29, eCampType::EVENT, Playable, true},
        // At the end itself no time is named.
        {1100, true, 30, eCampType::MAIN, 0, false},
        {1101, true, 30, eCampType::MAIN, Ended, false},
    };
    const DateTime origin = DateTime::UtcNow();
    for (const Case& c : cases) {
        services.clock.SetUtcNow(origin.AddSeconds(c.at));
        net.online = c.online;
        roster.power = c.power;
        PlayedCamp::Type = c.camp;
        // Starts at a value that no row expects, so a call that left the status unwritten would
        // fail the check.
        int status = -1;
        EXPECT_EQ(Data().AbleEvent(status), c.able) << c.at << " " << c.online << " " << c.power;
        EXPECT_EQ(status, c.status) << c.at << " " << c.online << " " << c.power;
    }
}

// No event is scheduled here, so the refusal has to come from the missing times. Setting the
// server time raises the status from 9 to 73, which is 64 more: the earlier bits stay and one is
// added.
TEST_F(EventCampManagerTest, WithoutEventTimesTheStatusTellsWhetherTheLoginHasHappened) {
    int status = 0;
    EXPECT_FALSE(Data().AbleEvent(status));
    EXPECT_EQ(status, 9);
    Data().SetServerTime(DateTime::UtcNow().ToUnixSeconds());
    EXPECT_FALSE(Data().AbleEvent(status));
    EXPECT_EQ(status, 73);
}

// Twelve hours are 43,200 seconds. In the second row the end is 51,000 - 1,000 = 50,000 seconds
// away, which leaves a delay of 6,800. In the third it is 43,199 away, one second too late for a
// reminder. The first row has time enough before its end, but an event that has not begun gets the
// start reminder alone.
TEST_F(EventCampManagerTest, RemindersComeAtTheStartOrTwelveHoursBeforeTheEnd) {
    struct Case {
        double startIn;
        double length;
        std::optional<int> startDelay;
        std::optional<int> endDelay;
    };
    const Case cases[] = {
        {10, 100'000, 10, std::nullopt},
        {-1000, 51'000, std::nullopt, 6'800},
        {-1000, 44'199, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // The rows share one notification service. Without this a reminder from the row before
        // would still be found in a row that expects none.
        LocalPushManager::Instance().CancelAllLocalPushNotification();
        ScheduleEvent(c.startIn, c.length);
        Events().SetEventPushNotification();
        const auto delay = [&](int id) -> std::optional<int> {
            const auto found = Reminders().find(id);
            if (found == Reminders().end()) return std::nullopt;
            return static_cast<int>(found->second.delay.TotalSeconds());
        };
        EXPECT_EQ(delay(LocalPushManager::EVENT_START_NOTI), c.startDelay) << c.startIn;
        EXPECT_EQ(delay(LocalPushManager::EVENT_FINISH_NOTI), c.endDelay) << c.startIn;
    }
}

// The start is at 10 seconds and the end at 30. After 12 the first wait has run out and a second
// one is pending, with no EVENT_CHECK sent; after 32 the end has passed and the event has been
// sent once.
TEST_F(EventCampManagerTest, TheWaitRunsToTheStartThenToTheEndAndOnlyTheEndIsTold) {
    ScheduleEvent(10, 20);
    Owner listening;
    int checks = 0;
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CHECK, &listening, [&] { ++checks; });

    Events().CheckEventTime();
    EXPECT_TRUE(Events().IsWaiting());
    Play(12);
    EXPECT_TRUE(Events().IsWaiting()) << "re-armed for the end";
    EXPECT_EQ(checks, 0);
    Play(20);
    EXPECT_FALSE(Events().IsWaiting());
    EXPECT_EQ(checks, 1);

    // Losing focus stops a pending wait.
    ScheduleEvent(10, 20);
    Events().CheckEventTime();
    Events().OnAppFocus(false);
    EXPECT_FALSE(Events().IsWaiting());

    // A start of the lobby again, as after a reconnection, leaves one wait and so one check at the end.
    ScheduleEvent(10, 20);
    // The count still holds the check from the first part. A wait left over from before Initialize
    // would make it 2 at the end.
    checks = 0;
    Events().CheckEventTime();
    Events().Initialize();
    Events().CheckEventTime();
    Play(35);
    EXPECT_EQ(checks, 1);
}

// The three calls show the pace: a call pays one tier even when the points cover two, and a call
// with nothing left to pay changes nothing.
TEST_F(EventCampManagerTest, EachPassPaysOneTierOfThePointTrackAndSavesTheClaim) {
    ScheduleEvent(-10, 1000);
    const auto record = Data().CurUserEventData();
    ASSERT_TRUE(record);
    const auto spec = Specs().GetEventCampSpec();
    ASSERT_TRUE(spec);
    const auto& tiers = spec->tierRewardSpec.TierRewards;
    ASSERT_GE(tiers.size(), 3u);

    EXPECT_EQ(Events().GetNeedPoint(2), tiers[0]->Point + tiers[1]->Point);
    EXPECT_EQ(Events().GetNeedPoint(0), 0);
    // GetNeedPoint adds up the tiers' points, so this is exactly enough for tiers one and two and
    // puts the test on the boundary.
    record->Currency = Events().GetNeedPoint(2);
    // A new player's reward list may already hold entries, so the payout is measured as a
    // difference: two claimed tiers, two more rewards.
    const size_t queued = Data().RewardData()->Datas.size();

    Events().CheckReward();
    EXPECT_EQ(record->ClaimedTier, std::vector{1});
    Events().CheckReward();
    EXPECT_EQ(record->ClaimedTier, (std::vector{1, 2}));
    Events().CheckReward();
    EXPECT_EQ(record->ClaimedTier, (std::vector{1, 2})) << "the third tier is not reached";
    EXPECT_EQ(record->LastRewardClaimedTier, 2);
    EXPECT_EQ(Data().RewardData()->Datas.size(), queued + 2);
}

// With P as the second tier's points, the first asks for P + 50 while the player has P. The search
// must go on past the first tier, and it must not measure the second by the sum of both, which
// would be 2P + 50.
TEST_F(EventCampManagerTest, ATierNotReachedYetDoesNotHoldBackAReachedOneAfterIt) {
    ScheduleEvent(-10, 1000);
    const auto record = Data().CurUserEventData();
    const auto spec = Specs().GetEventCampSpec();
    ASSERT_TRUE(record && spec);
    auto& tiers = spec->tierRewardSpec.TierRewards;
    ASSERT_GE(tiers.size(), 2u);
    tiers[0]->Point = tiers[1]->Point + 50;
    record->Currency = tiers[1]->Point;

    Events().CheckReward();
    EXPECT_EQ(record->ClaimedTier, std::vector{tiers[1]->Tier});
}

// A failure anywhere in the track's OK leaves the crash report what was there; the popup is closed all the same.
TEST_F(EventCampManagerTest, AFailingOkOnTheTrackLeavesTheCrashReportItsKeys) {
    ScheduleEvent(-10, 1000);
    const auto popup = PopupManager::Instance().ForceShow<Event_PopupProgress>(E_Resource::Event_PopupProgress);
    ASSERT_TRUE(popup);
    Owner owner;
    popup->SetInfo(EventProgressPopupBase::E_FROM::MAIN_CAMP, E_EVENTENTER_FROM::ETC,
                   {owner, [] { throw std::runtime_error("the lobby is gone"); }});
    Step();
    popup->Object().FindDescendant("btnOk")->GetComponent<Button>()->OnClick.Emit();
    // Reads the report's "key" events into a map, where a later value for the same name replaces
    // the earlier one. This fixture has no board, which is why the engine is expected as "null".
    std::map<std::string, std::string> keys;
    for (const Json& event : services.local->crashReporter.Events()) {
        if (event["name"].AsString() != "key") continue;
        keys[event["parameters"]["key"].AsString()] = event["parameters"]["value"].AsString();
    }
    const std::string prefix = "Event_PopupProgress.OnButtonOk / ";
    EXPECT_EQ(keys[prefix + "Global.Instance"], "Global");
    EXPECT_EQ(keys[prefix + "Global.DataMgr.CurUserEventData"], "SEventData");
    EXPECT_EQ(keys[prefix + "CampEngine.Instance"], "null");
    // Uses contains because operator[] would add the missing key while looking for it.
    EXPECT_FALSE(keys.contains(prefix + "CampEngine.Mod_CampMgr")) << "only with the engine";
    EXPECT_TRUE(keys.contains(prefix + "Lobby.Instance"));
    EXPECT_FALSE(PopupManager::Instance().IsShow(E_Resource::Event_PopupProgress));
}

// While the schedule still holds the run the player started, nothing is to be ended. The next run
// has the same id 106 and differs in seq and times, so the id alone can't tell that the camp
// belongs to an older run.
TEST_F(EventCampManagerTest, ASavedCampOfAnEndedRunIsEndedAtTheStartOfPlay) {
    ScheduleEvent(-10, 1000);
    const auto record = Data().CurUserEventData();
    ASSERT_TRUE(record);
    record->SetEventStarted();
    EXPECT_FALSE(Data().CheckLocalDataEventEnd());

    // The next run replaces the one the camp belongs to.
    Data().SetEventInfo({.seq = 2,
                         .id = 106,
                         .start_time = DateTime::UtcNow().AddDays(7).ToUnixSeconds(),
                         .end_time = DateTime::UtcNow().AddDays(10).ToUnixSeconds()});
    EXPECT_TRUE(Data().CheckLocalDataEventEnd());
    net.online = false;
    EXPECT_FALSE(Data().CheckLocalDataEventEnd()) << "offline, the end waits";
}

}  // namespace
