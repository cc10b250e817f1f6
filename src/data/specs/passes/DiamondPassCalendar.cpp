/*
 * Turns month counts into season windows. The first year has fixed ids from 1, while ScheduleAt
 * starts from the clock's month; both build their windows through MonthlyWindows, so start and
 * length follow one rule.
 */
#include "data/specs/passes/DiamondPassCalendar.h"

#include "core/config/GameConst.h"

namespace {

constexpr int MonthsPerYear = 12;
constexpr int BaseYear = 2022;
constexpr int StartDay = 15;
constexpr int StartHour = 12;
/// March 2021.
constexpr int FirstSeasonMonth = -10;

std::vector<PassTime> MonthlyWindows(int firstUid, int firstMonth, int count) {
    std::vector<PassTime> windows;
    for (int i = 0; i < count; ++i) {
        const DateTime start = DiamondPassCalendar::SeasonStart(firstMonth + i);
        windows.push_back({firstUid + i, start, start.AddDays(GameConst::DIAMONDPASS_ING_DAY).AddHours(-1)});
    }
    return windows;
}

}  // namespace

std::vector<PassTime> DiamondPassCalendar::FirstYear() {
    return MonthlyWindows(1, FirstSeasonMonth, MonthsPerYear);
}

bool DiamondPassCalendar::IsPastFirstYear(DateTime now) {
    static const DateTime FirstYearOver(2022, 2, 13, 12);
    return now >= FirstYearOver;
}

int DiamondPassCalendar::CalendarMonth(DateTime now) {
    return MonthsPerYear * (now.Year() - BaseYear) + now.Month() - 1;
}

DateTime DiamondPassCalendar::SeasonStart(int month) {
    return DateTime(BaseYear, 1, StartDay, StartHour).AddMonths(month);
}

std::vector<PassTime> DiamondPassCalendar::ScheduleAt(DateTime now, int seasonCount) {
    int month = CalendarMonth(now);
    // Before noon on the 15th the month's own season has not begun, so the previous one is the
    // last that started.
    if (now < SeasonStart(month)) --month;
    // With 12 seasons in month 1, past its 15th, ids run from 12 + 1 + 1 = 14 to 25.
    return MonthlyWindows(seasonCount + month + 1, month, seasonCount);
}
