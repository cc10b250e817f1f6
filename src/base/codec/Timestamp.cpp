/*
 * Converts dates between 100-nanosecond ticks and the seconds and nanoseconds since 1970 that
 * MessagePack stores, and to and from ISO text. The writer picks one of three body sizes by value,
 * and the reader tells them apart by size alone.
 */
#include "base/codec/Timestamp.h"

#include <utility>

#include <fmt/format.h>

#include "base/codec/Error.h"
#include "base/codec/PackStream.h"
#include "base/time/DateTime.h"

namespace Codec {
namespace {

constexpr std::int8_t TimestampType = -1;
constexpr std::int64_t NanosecondsPerTick = 100;
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;
constexpr std::int64_t EpochSeconds = DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerSecond;
constexpr std::int64_t LastSecond = DateTime::MaxValue().Ticks() / TimeSpan::TicksPerSecond - EpochSeconds;
/// The 64-bit form has the seconds in its low bits and the nanoseconds above them.
constexpr int SecondBits = 34;
constexpr std::int64_t SecondMask = (std::int64_t{1} << SecondBits) - 1;

// The check comes before the arithmetic, which huge seconds would overflow. Nanoseconds are
// checked too, as their 30 bits in the 8-byte form reach 1,073,741,823. What is less than a tick
// is dropped: 250 nanoseconds give 2 ticks.
DateTime FromUnix(std::int64_t seconds, std::int64_t nanoseconds) {
    if (seconds < -EpochSeconds || seconds > LastSecond || nanoseconds >= NanosecondsPerSecond) {
        throw Error("a date is out of range");
    }
    return DateTime((seconds + EpochSeconds) * TimeSpan::TicksPerSecond + nanoseconds / NanosecondsPerTick);
}

}  // namespace

void WriteTimestamp(PackWriter& out, DateTime time) {
    // Dividing before the epoch is taken off keeps the fraction positive: half a second before
    // 1970 becomes -1 second and 500,000,000 nanoseconds.
    const std::int64_t seconds = time.Ticks() / TimeSpan::TicksPerSecond - EpochSeconds;
    const std::uint64_t nanoseconds = time.Ticks() % TimeSpan::TicksPerSecond * NanosecondsPerTick;
    PackWriter body;
    if (nanoseconds == 0 && std::in_range<std::uint32_t>(seconds)) {
        body.BigEndian(seconds, 4);
    } else if (seconds >= 0 && seconds <= SecondMask) {
        // Nanoseconds stay below 2^30, so shifted by 34 they still fit in 64 bits.
        body.BigEndian(nanoseconds << SecondBits | seconds, 8);
    } else {
        body.BigEndian(nanoseconds, 4);
        body.BigEndian(seconds, 8);
    }
    out.Extension(TimestampType, body.Take());
}

DateTime ReadTimestamp(PackReader& in) {
    const auto [type, bytes] = in.Extension();
    PackReader body(bytes);
    const auto take = [&body](int size) { return static_cast<std::int64_t>(body.BigEndian(size)); };
    if (type == TimestampType && bytes.size() == 4) return FromUnix(take(4), 0);
    if (type == TimestampType && bytes.size() == 8) {
        const std::uint64_t packed = body.BigEndian(8);
        return FromUnix(packed & SecondMask, packed >> SecondBits);
    }
    if (type == TimestampType && bytes.size() == 12) {
        // Nanoseconds lie first in the body, so they are taken in a statement of their own: the
        // order in which call arguments are evaluated is not fixed.
        const std::int64_t nanoseconds = take(4);
        return FromUnix(take(8), nanoseconds);
    }
    throw Error("expected a date");
}

std::string FormatTimestamp(DateTime time) {
    return time.ToIso() + 'Z';
}

DateTime ParseTimestamp(std::string_view text) {
    if (const std::optional<DateTime> time = DateTime::TryParseUtc(text)) return *time;
    throw Error(fmt::format("'{}' is not a date", text));
}

}  // namespace Codec
