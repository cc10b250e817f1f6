#pragma once

#include <optional>

#include "base/time/Clock.h"

/// The machine's clocks and time zone.
class SystemClock : public Clock {
public:
    /// Given a start, the date runs on from there instead of showing the machine's.
    explicit SystemClock(std::optional<DateTime> startUtc = std::nullopt);

    DateTime UtcNow() const override;
    TimeSpan Monotonic() const override;
    TimeSpan ZoneOffsetAt(DateTime utc) const override;

private:
    TimeSpan _monotonicStart;
    TimeSpan _dateShift;
};
