#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/TimeSpan.h"

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and clock, in ticks of 100 ns from the start of year 1, which is also its default value.
/// It does not know its zone. Arithmetic stops at `MinValue` and `MaxValue`.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : _ticks(Maths::Clamp(ticks, 0, MaxTicks)) {}
    /// Throws `std::out_of_range` when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(DaysBefore1970 * TimeSpan::TicksPerDay); }
    static constexpr DateTime FromUnixSeconds(double seconds) { return UnixEpoch().AddSeconds(seconds); }
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static int DaysInMonth(int year, int month);

    /// The readings of the installed `Clock`.
    static DateTime UtcNow();
    static DateTime Now();
    DateTime ToUniversalTime() const;

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr double ToUnixSeconds() const { return (*this - UnixEpoch()).TotalSeconds(); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }

    [[nodiscard]] constexpr DateTime AddTicks(std::int64_t ticks) const { return *this + TimeSpan(ticks); }
    [[nodiscard]] constexpr DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
    [[nodiscard]] constexpr DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
    [[nodiscard]] constexpr DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    [[nodiscard]] constexpr DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
    /// A day that the new month lacks becomes its last day.
    [[nodiscard]] DateTime AddMonths(int months) const;

    /// Fills in yyyy, yy, MM, dd, HH, hh, mm, ss (or their single letters), f to fffffff and tt. Anything else, and
    /// whatever is in single quotes or follows a backslash, stands for itself.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    /// ISO 8601 to the tick, "2024-03-09T17:05:00.0000000", ending in "Z" or "+09:00" when given the zone's offset.
    std::string ToIso(std::optional<TimeSpan> zoneOffset = std::nullopt) const;

    /// Reads ISO 8601, or a date with '-', '/' or '.' (year first, or month/day/year) and perhaps a time.
    /// The result is the reading as written: a zone suffix is allowed and passed over.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// As `TryParse`, but a zone suffix is applied, giving UTC.
    static std::optional<DateTime> TryParseUtc(std::string_view text);
    /// Reads exactly what `ToString` writes for a pattern of yyyy, MM, dd, HH, mm, ss and f.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Throws `std::invalid_argument` where `TryParse` gives nothing.
    static DateTime Parse(std::string_view text);

    friend constexpr DateTime operator+(DateTime time, TimeSpan span) {
        return DateTime((TimeSpan(time._ticks) + span).Ticks());
    }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return time + -span; }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    static constexpr std::int64_t DaysBefore1970 = 719'162;
    static constexpr std::int64_t DaysBefore10000 = 3'652'059;
    static constexpr std::int64_t MaxTicks = DaysBefore10000 * TimeSpan::TicksPerDay - 1;

    std::int64_t _ticks = 0;
};
