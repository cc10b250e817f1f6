#pragma once

#include <vector>

#include "data/specs/passes/PassTime.h"

/// When the diamond pass runs: from noon UTC on the 15th of every month, for four weeks less an hour.
/// Months are counted from January 2022.
namespace DiamondPassCalendar {

/// The windows of seasons 1 to 12, from March 2021 on.
std::vector<PassTime> FirstYear();
/// From then on the schedule is worked out from the clock.
bool IsPastFirstYear(DateTime now);

int CalendarMonth(DateTime now);
DateTime SeasonStart(int month);
/// As many windows as there are seasons, from the one that started last. Saves hold their ids, so the way in which
/// those depend on the number of seasons has to stay.
std::vector<PassTime> ScheduleAt(DateTime now, int seasonCount);

}  // namespace DiamondPassCalendar
