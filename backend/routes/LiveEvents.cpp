/*
 * Builds the live events that the login's answer carries. LiveEvents prefers the events stored
 * under the "event" config and otherwise computes StandingSchedule from the current clock, so the
 * default moves on by itself. The standing-schedule command stores that computed schedule, after
 * which LiveEvents returns the stored copy, its chest times fixed at the moment the command ran.
 */
#include <array>

#include "backend/Command.h"
#include "backend/Route.h"
#include "backend/routes/LoginParts.h"

namespace {

constexpr std::int64_t Day = 24 * 60 * 60;
/// The chest event comes round every fourteen days: a day of teaser, ten days of hunting, and three in which the
/// ended event is still sent, so that a player who comes back late is handed what was still due.
constexpr std::int64_t CycleDays = 14;
// Moves the cycle's start back from the days divisible by fourteen. The Unix epoch was a Thursday,
// so a start three days earlier falls on a Monday at 00:00 UTC.
constexpr std::int64_t CycleShiftDays = 3;
constexpr std::int64_t NoticeDay = 0;
constexpr std::int64_t StartDay = 1;
constexpr std::int64_t EndDay = 11;
/// The game's festive look.
constexpr int ChristmasType = 1;

std::string IsoAt(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(static_cast<double>(unixSeconds)).ToString("yyyy-MM-dd'T'HH:mm:ss'Z'");
}

ChestEventData StandingChestEvent(std::int64_t now) {
    // Integer division finds the cycle, and the shift is taken off again to get back to real days.
    // For day 19675 since the epoch, 19678 / 14 gives cycle 1405, which starts on day 19667, so
    // the hunt runs from 19668 up to 19678.
    const std::int64_t day = now / Day + CycleShiftDays;
    const std::int64_t cycle = day / CycleDays;
    const std::int64_t cycleStart = (cycle * CycleDays - CycleShiftDays) * Day;
    // Several lists match in length: eight powers and eight object ids, two purchases and two
    // reward groups, and each group's ids and counts.
    return {
        .version = static_cast<int>(cycle),
        .event_type = ChristmasType,
        .notice_time = IsoAt(cycleStart + NoticeDay * Day),
        .start_time = IsoAt(cycleStart + StartDay * Day),
        .end_time = IsoAt(cycleStart + EndDay * Day),
        .mission_level = 30,
        .creature_power = 0,
        .reward_need_power_list = {5, 10, 15, 20, 25, 30, 40, 50},
        .reward_object_id_list = {1210103, 1100103, 1502901, 1200103, 1300101, 1202102, 1110102, 1352101},
        .purchase_list = {1101, 1102},
        .purchase_reward = {{.list = {1352101, 1103101, 1610101}}, {.list = {1502901, 1422101, 1550501, 1202102}}},
        .purchase_reward_count = {{.list = {1, 1, 1}}, {.list = {2, 1, 3, 2}}},
        .package_trigger_list = {{.list = {0}}, {.list = {4}}},
        .merge_effect_list = {1100103, 1100104},
    };
}

AttendanceData StandingAttendance() {
    using Reward = AttendanceInfo::AttendanceReward;
    constexpr std::array<std::pair<int, int>, 7> Days{
        {{1210103, 1}, {1100103, 2}, {1502901, 1}, {1200103, 2}, {1300101, 1}, {1202102, 2}, {1352101, 1}}};
    AttendanceInfo basic{.attendance_id = 1, .priority = 1, .is_schedule = 0, .start_date = 0, .end_date = 0};
    // `reward_day` counts from 1, the array from 0.
    for (size_t i = 0; i < Days.size(); ++i) {
        basic.rewards.push_back(Reward{.reward_day = static_cast<int>(i) + 1,
                                       .reward_data = {{.reward_id = Days[i].first, .reward_count = Days[i].second}}});
    }
    return {.combinedAttendanceData = {basic}};
}

}  // namespace

EventDataInfo StandingSchedule(std::int64_t now) {
    return {.chest = StandingChestEvent(now), .attendance = StandingAttendance(), .weather = {.status = 1}};
}

namespace {

const BackendCommand SetStandingSchedule("standing-schedule", "",
                                         "sets today's standing live events as the backend's events, where the "
                                         "operator may change them, and prints them",
                                         [](Backend& backend, const std::vector<std::string>& words) {
                                             const CommandWords none(words, {});
                                             const Json events = Codec::ToJson(StandingSchedule(UnixNow()));
                                             backend.SetConfig("event", events);
                                             return events.Dump();
                                         });

}  // namespace

EventDataInfo LiveEvents(Backend& backend) {
    // A stored schedule is returned as it stands, even when its chest event has ended.
    if (const Json set = backend.Config("event"); !set.IsNull()) return Codec::FromJson<EventDataInfo>(set);
    return StandingSchedule(UnixNow());
}
