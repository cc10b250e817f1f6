/*
 * Turns the system's real-time and since-boot clocks into ticks, and shifts them by a date offset
 * and a starting point that are both fixed at construction.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace {

constexpr int NanosecondsPerTick = 100;

TimeSpan Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // With ticks of 100 ns, 2 s and 550 ns become two seconds' worth of ticks plus 5; the
    // remainder is dropped.
    return TimeSpan(now.tv_sec * TimeSpan::TicksPerSecond + now.tv_nsec / NanosecondsPerTick);
}

DateTime MachineUtc() {
    return DateTime::UnixEpoch() + Read(CLOCK_REALTIME);
}

/// Unlike the plain monotonic clock, this one goes on while a laptop sleeps, as the game's timers should.
TimeSpan SinceBoot() {
    return Read(CLOCK_BOOTTIME);
}

}  // namespace

SystemClock::SystemClock(std::optional<DateTime> startUtc)
    : _monotonicStart(SinceBoot()), _dateShift(startUtc ? *startUtc - MachineUtc() : TimeSpan()) {
    // `localtime_r` need not load the time zone itself, so it is loaded here, before
    // `ZoneOffsetAt` can be called.
    tzset();
}

DateTime SystemClock::UtcNow() const {
    return MachineUtc() + _dateShift;
}

TimeSpan SystemClock::Monotonic() const {
    return SinceBoot() - _monotonicStart;
}

TimeSpan SystemClock::ZoneOffsetAt(DateTime utc) const {
    const auto seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond) : TimeSpan();
}
