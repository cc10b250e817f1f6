#pragma once

#include <string>

#include "base/time/DateTime.h"

/// The time window, in UTC, of one season of a pass.
struct PassTime {
    void SetUid(int value) { uid = value; }
    void SetStartTime(DateTime time) { dateStart = time; }
    void SetEndTime(DateTime time) { dateEnd = time; }

    /// At the very moment of the start or the end, none of these holds.
    bool IsAheadAt(DateTime now) const { return now < dateStart; }
    bool IsRunningAt(DateTime now) const { return dateStart < now && now < dateEnd; }
    bool IsOverAt(DateTime now) const { return dateEnd < now; }

    std::string ToString() const;

    int uid = 0;
    DateTime dateStart;
    DateTime dateEnd;
};
