#pragma once

#include "base/time/DateTime.h"

/// The device's clocks and time zone; installed through `Ambient`. `DateTime::UtcNow` and `DateTime::Now` read it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// Time since the clock was made. It never goes back, whatever the user does to the date.
    virtual TimeSpan Monotonic() const = 0;
    /// How far local time is ahead of UTC at a moment.
    virtual TimeSpan ZoneOffsetAt(DateTime utc) const = 0;

    TimeSpan ZoneOffset() const { return ZoneOffsetAt(UtcNow()); }

    DateTime LocalNow() const {
        const DateTime utc = UtcNow();
        return utc + ZoneOffsetAt(utc);
    }
};

/// A clock that moves only when told to, for virtual time.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime utc = DateTime(2025, 1, 15, 12), TimeSpan zoneOffset = {})
        : _utc(utc), _zoneOffset(zoneOffset) {}

    DateTime UtcNow() const override { return _utc; }
    TimeSpan Monotonic() const override { return _monotonic; }
    TimeSpan ZoneOffsetAt(DateTime) const override { return _zoneOffset; }

    void Advance(TimeSpan span) {
        _utc += span;
        _monotonic += span;
    }
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }

    /// Changes the date as a user would: no time passes.
    void SetUtcNow(DateTime utc) { _utc = utc; }
    void SetZoneOffset(TimeSpan offset) { _zoneOffset = offset; }

private:
    DateTime _utc;
    TimeSpan _zoneOffset;
    TimeSpan _monotonic;
};
