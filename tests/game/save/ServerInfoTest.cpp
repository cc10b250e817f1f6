#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/codec/Codec.h"
#include "save/server/EventConfigContainer.h"
#include "save/server/EventDataInfo.h"
#include "support/NewPlayerTest.h"

namespace {

using ServerInfoTest = NewPlayerTest;
/// Without a player: the schedule is worked out from its container alone.
using BareServerInfoTest = GameTest;

TEST_F(ServerInfoTest, TheServersClockRunsOnFromTheLogin) {
    services.clock.AdvanceSeconds(500);
    const DateTime login = DateTime::UtcNow().AddHours(2);
    Data().SetServerTime(login.ToUnixSeconds());
    Data().SetServerTime(0);

    services.clock.AdvanceSeconds(60);
    Data().SetEventInfo({.id = 106});
    EXPECT_EQ(Data().UtcTimeSpan(), TimeSpan::FromHours(2));
    services.clock.SetUtcNow(DateTime(2030, 1, 1));
    EXPECT_EQ(Data().GetServerUtcNow(), login.AddSeconds(60));
}

TEST_F(ServerInfoTest, AnEventsPeriodFollowsTheServersClock) {
    EXPECT_EQ(Data().GetEventPeriodStatus(), eEventCheckStatus::NONE);
    EXPECT_EQ(Data().GetStrEventEndTime(), "");

    const DateTime start = DateTime::UtcNow().AddDays(10);
    Data().SetServerTime(DateTime::UtcNow().AddHours(1).ToUnixSeconds());
    Data().SetEventInfo({.id = 106, .start_time = start.ToUnixSeconds(), .end_time = start.AddDays(3).ToUnixSeconds()});
    Specs().ReInitEventData();

    const std::tuple<double, eEventCheckStatus, bool> cases[] = {{-7.01, eEventCheckStatus::BEGIN_IN, false},
                                                                 {-7, eEventCheckStatus::BEGIN_IN, true},
                                                                 {0, eEventCheckStatus::PLAYABLE, false},
                                                                 {3, eEventCheckStatus::PLAYABLE, false},
                                                                 {3.01, eEventCheckStatus::EVENT_END, false}};
    for (const auto& [days, status, isPreJoin] : cases) {
        services.clock.SetUtcNow(start.AddDays(days).AddHours(-1));
        EXPECT_EQ(Data().GetEventPeriodStatus(), status) << days;
        EXPECT_EQ(Data().IsEventPreJoinPeriod(), isPreJoin) << days;
    }
}

TEST_F(ServerInfoTest, EventDataIsDatedOnArrival) {
    EventDataInfo info;
    info.easter.time_until_end = 90'000;
    DateTime end;
    Data().RefreshEventDataSubject().Add(Data(), [&] { end = Data().EventDataInfo().easter.until_end_time; });
    Data().SetEventDataInfo(info);
    EXPECT_EQ(end, DateTime::UtcNow().AddSeconds(90));
}

TEST_F(BareServerInfoTest, TheEventScheduleRotatesAndAnnouncesUnderTenDaysAhead) {
    EventConfigContainer config;
    const auto after = [&](double days) { return config.EventAt(config.eventStartDate.AddDays(days)); };

    EXPECT_EQ(after(3.9)->seq, 27);
    EXPECT_EQ(after(3.9)->id, 108);
    EXPECT_FALSE(after(4));
    const EventInfo next = after(4.1).value();
    EXPECT_EQ(std::tuple(next.seq, next.id, next.skin_id), std::tuple(28, 104, 110));
    EXPECT_EQ(next.end_time, config.eventStartDate.AddDays(17).ToUnixSeconds());

    // Before the configured start the rotation runs backwards: a run that started 14 and one that started 56 days
    // earlier (the last of the lists' ids wraps round) are announced like any other.
    const EventInfo before = after(-18).value();
    EXPECT_EQ(std::tuple(before.seq, before.id, before.skin_id), std::tuple(26, 107, 108));
    EXPECT_EQ(before.start_time, config.eventStartDate.AddDays(-14).ToUnixSeconds());
    const EventInfo longBefore = after(-60).value();
    EXPECT_EQ(std::tuple(longBefore.seq, longBefore.id, longBefore.skin_id), std::tuple(23, 108, 105));
    EXPECT_FALSE(after(-10));

    config.eventStartBaseId = 999;
    EXPECT_EQ(after(0)->id, 104);
    config.eventIntervalDays = 0;
    EXPECT_FALSE(after(0));
}

TEST_F(BareServerInfoTest, TheShippedScheduleAnnouncesEachEventAheadAndShowsTwoKindsInAnyWeek) {
    // The content folder holds the schedule only inside its bundle, so its source is read from the source tree.
    std::ostringstream text;
    text << std::ifstream(QUILLMARA_SOURCE_DIR "/content/remote/EventConfig/EventConfigContainer.json").rdbuf();
    const auto config = Codec::FromJsonText<EventConfigContainer>(text.str());

    // Hour by hour over eight weeks: the hours in which each run is announced before it starts, and the kinds that
    // run in each hour.
    const DateTime from(2026, 12, 1);
    constexpr int Hours = 8 * 7 * 24;
    std::map<int, int> announcedHours;
    std::map<int, DateTime> starts;
    std::vector<int> running(Hours, 0);
    for (int hour = 0; hour < Hours; ++hour) {
        const DateTime now = from.AddHours(hour);
        const std::optional<EventInfo> event = config.EventAt(now);
        if (!event) continue;
        const DateTime start = DateTime::FromUnixSeconds(event->start_time);
        starts.emplace(event->seq, start);
        if (now < start && start.AddDays(-7) <= now) ++announcedHours[event->seq];
        if (start <= now && now < DateTime::FromUnixSeconds(event->end_time)) running[hour] = event->id;
    }
    for (const auto& [seq, start] : starts) {
        if (start > from.AddDays(7)) EXPECT_GE(announcedHours[seq], 12) << seq;
    }
    // A week from one hour to the same hour seven days on.
    constexpr int Week = 7 * 24 + 1;
    for (int first = 0; first + Week <= Hours; ++first) {
        std::set<int> kinds(running.begin() + first, running.begin() + first + Week);
        kinds.erase(0);
        EXPECT_GE(kinds.size(), 2u) << first;
    }
}

}  // namespace
