/*
 * Builds times from calendar parts and takes them apart again with std::chrono's calendar,
 * counting days from UnixEpoch. TryCreate does the checking for the constructor, which throws
 * where it gives nothing. Year, month and day are worked out anew from the day count on each call.
 * The current time and the conversion to UTC depend on the Clock held by Ambient.
 */
#include "base/time/DateTime.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Ambient.h"
#include "base/time/Clock.h"

namespace {

constexpr int LastYear = 9999;
constexpr int MonthsPerYear = 12;

std::chrono::sys_days DayOf(DateTime time) {
    return std::chrono::sys_days(std::chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

std::chrono::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> time = TryCreate(year, month, day, hour, minute, second);
    if (!time) {
        throw std::out_of_range(fmt::format("No such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    *this = *time;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second) {
    // The order matters: DaysInMonth is asked only once year and month are known to be in range.
    const bool isDate =
        IsWithin(year, 1, LastYear) && IsWithin(month, 1, MonthsPerYear) && IsWithin(day, 1, DaysInMonth(year, month));
    const bool isTime = IsWithin(hour, 0, 23) && IsWithin(minute, 0, 59) && IsWithin(second, 0, 59);
    if (!isDate || !isTime) return std::nullopt;

    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The day count is negative before 1970, which moves the result back from the epoch.
    return UnixEpoch().AddTicks(date.time_since_epoch().count() * TimeSpan::TicksPerDay) +
           TimeSpan(hour, minute, second);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(unsigned{(std::chrono::year(year) / month / std::chrono::last).day()});
}

DateTime DateTime::UtcNow() {
    return Ambient<Clock>::Get().UtcNow();
}

DateTime DateTime::Now() {
    return Ambient<Clock>::Get().LocalNow();
}

DateTime DateTime::ToUniversalTime() const {
    // The offset depends on the answer, so a first guess is corrected once; that matters around a change of season.
    const Clock& clock = Ambient<Clock>::Get();
    // Say the zone goes from +1 to +2 at 01:00 UTC. Local 01:30 read as UTC gives +2 and the guess
    // 23:30; the offset there is +1, so the answer is 00:30.
    return *this - clock.ZoneOffsetAt(*this - clock.ZoneOffsetAt(*this));
}

int DateTime::Year() const {
    return int{CalendarOf(*this).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarOf(*this).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarOf(*this).day()});
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, so the enum must number its days the same way. The
    // leading :: is needed because the method hides the type's name.
    return static_cast<::DayOfWeek>(std::chrono::weekday(DayOf(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0 in 64 bits, so that a very large `months` can't overflow.
    const std::int64_t index = std::int64_t{Year()} * MonthsPerYear + (Month() - 1) + months;
    const int year = static_cast<int>(index / MonthsPerYear);
    // A year out of range gives the end value instead of an exception. A negative index has a year
    // of 0 or less, so it leaves here and the remainder below is never negative.
    if (year < 1) return MinValue();
    if (year > LastYear) return MaxValue();

    const int month = static_cast<int>(index % MonthsPerYear) + 1;
    // The day is cut to the length of the new month: 31 January 2024 plus one month is 29
    // February.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}
