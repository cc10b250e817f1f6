/*
 * Holds a duration as one signed 64-bit count of ticks, from which everything else is worked out
 * on demand. The From functions go through FromUnits to turn a double into ticks, and the Total
 * functions go back through InUnits. Sums, differences and negation pass through the saturating
 * helpers in Maths, so a result out of range stops at the limit instead of wrapping round.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "base/Maths.h"

/// A length of time in ticks of 100 ns. Its parts truncate toward zero and share its sign; arithmetic saturates.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    // 864,000,000,000 ticks, far beyond 32 bits, which is why the constants are 64-bit.
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // The parts are simply added up and need not stay below 60: (0, 90, 0) is an hour and a half.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : TimeSpan(FromHours(hours) + FromMinutes(minutes) + FromSeconds(seconds)) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }
    static constexpr TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }
    static constexpr TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static constexpr TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Days to Milliseconds each give one part of the span, while the Total functions give the
    // whole of it in one unit: for 90 minutes Hours is 1, Minutes is 30 and TotalHours is 1.5.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
    constexpr int Minutes() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
    constexpr int Seconds() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks % TicksPerSecond / TicksPerMillisecond); }

    constexpr double TotalDays() const { return InUnits(TicksPerDay); }
    constexpr double TotalHours() const { return InUnits(TicksPerHour); }
    constexpr double TotalMinutes() const { return InUnits(TicksPerMinute); }
    constexpr double TotalSeconds() const { return InUnits(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return InUnits(TicksPerMillisecond); }

    constexpr TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
        return TimeSpan(Maths::SaturatingAdd(a._ticks, b._ticks));
    }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
        return TimeSpan(Maths::SaturatingSubtract(a._ticks, b._ticks));
    }
    // The lowest 64-bit value has no positive counterpart; subtracting from zero with saturation
    // gives MaxValue instead, so Abs is never negative.
    constexpr TimeSpan operator-() const { return TimeSpan() - *this; }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    // Whole units and the fraction are converted apart: a double cannot hold decades to the tick.
    static constexpr TimeSpan FromUnits(double count, std::int64_t unit) {
        // For 1.25 seconds the whole 1 gives 10,000,000 ticks and the rest 0.25 gives 2,500,000.
        // Half a tick is added away from zero before the last cast, which rounds the rest to the
        // nearest tick for either sign.
        const auto whole = Maths::SaturatingCast<std::int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        return TimeSpan(Maths::SaturatingMultiply(whole, unit)) +
               TimeSpan(Maths::SaturatingCast<std::int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    // Dividing as integers first keeps precision that a large tick count would lose as a double,
    // which is exact only up to 2^53. Quotient and remainder share a sign, so -90 minutes in hours
    // is -1 + -0.5 = -1.5.
    constexpr double InUnits(std::int64_t unit) const {
        // NOLINTNEXTLINE(bugprone-integer-division): the whole units, the remainder follows
        return static_cast<double>(_ticks / unit) + static_cast<double>(_ticks % unit) / static_cast<double>(unit);
    }

    std::int64_t _ticks = 0;
};
