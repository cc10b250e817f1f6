#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/DateTime.h"

// Daily limits and countdowns. A stored time is the text of a `DateTime`.

namespace Utils {

struct TimeComparison {
    /// Negative, zero or positive as now is before, at or after the earlier time.
    int result = 0;
    /// Whether more than the span has gone by.
    bool isInit = false;
};

/// Nothing when either text is no time.
std::optional<TimeComparison> IsTimeCompare(std::string_view utcNow, std::string_view utcPrev, TimeSpan span);
/// Whether the local date has moved on since a stored time. A clock set back by months or years is logged.
bool IsLocalTimeOverNight(std::string_view prev);
/// Whether a stored time lies more than this many days ahead of local time.
bool IsLocalTimeOverDate(std::string_view prev, int days);
/// Counts changes of the UTC date, whatever the time of day; negative for a later date.
int DaySinceUtc(DateTime lastTime);
bool HasUtcDayPassed(DateTime lastTime);

/// A count and the word of its unit in the current language: "3 h", or "3h" when `tight`. Japanese, Korean and
/// Chinese always write the unit against its number.
std::string CountWithUnit(long long count, std::string_view word, bool tight = false);
/// The amounts of a time, largest first, with a blank between them, which Japanese and Chinese do not write.
std::string JoinAmounts(std::initializer_list<std::string_view> amounts);

/// A unit of time, written with the current language's word for it.
enum class TimeUnit { Day, Hour, Minute, Second };

struct TimeAmount {
    long long count = 0;
    TimeUnit unit = TimeUnit::Second;
};

/// A time in amounts of the usual units, largest first: each amount tight against its unit's word in the current
/// language, and the amounts joined as `JoinAmounts` does, as "2m 48s", "2분 48초" or "2分48秒".
std::string TimeAmountsText(std::initializer_list<TimeAmount> amounts);

/// In place of the string id of a unit's word: the usual word.
inline constexpr int DefaultUnitWord = -1;

/// The two largest units of a remaining time, not rounded, as in "1 d 2 h"; "-- : --" below one second.
std::string GetStringTimeLeft(TimeSpan left, int dayStringKey = DefaultUnitWord, int hourStringKey = DefaultUnitWord,
                              int minuteStringKey = DefaultUnitWord, int secondStringKey = DefaultUnitWord);

}  // namespace Utils

namespace Utility {

/// From Unix seconds, where 0 means "never" and gives `DateTime::MinValue`.
DateTime ChangeTimeToDateTime(double time);
double UnixTimeNow();

}  // namespace Utility
