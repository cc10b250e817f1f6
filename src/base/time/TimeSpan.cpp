/*
 * Writes a span from the parts of its absolute value, so the sign stands once in front; days and
 * fraction appear only when not zero.
 */
#include "base/time/TimeSpan.h"

#include <fmt/format.h>

std::string TimeSpan::ToString() const {
    const TimeSpan length = Abs();
    std::string text = _ticks < 0 ? "-" : "";
    if (length.Days() != 0) text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    if (const std::int64_t fraction = length.Ticks() % TicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}
