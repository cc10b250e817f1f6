/*
 * Checks calendar arithmetic, time spans, text round trips and local time against fixed expected
 * values. Times are built from literals or parsed from text, and what is written is read back. The
 * last test asks for the current time, so it first installs a ManualClock for its own scope.
 */
#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"

namespace {

TEST(DateTimeTest, CountsTicksFromYearOne) {
    // 719,162 days lie between year 1 and 1970; at 864,000,000,000 ticks of 100 ns a day they give
    // this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'001.5).ToIso(), "2023-11-14T22:13:21.5000000");
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfWeek(), DayOfWeek::Tuesday);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticKeepsToTheCalendar) {
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(-2), DateTime(2023, 11, 30));
    // Arithmetic past either end stops at the limit instead of throwing or wrapping.
    EXPECT_EQ(DateTime().AddHours(-9), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1e300), DateTime::MaxValue());
}

TEST(TimeSpanDateTimeTest, PartsTruncateTowardZero) {
    // This is minus 1 day, 2 h, 3 min and 4.5 s. Each part carries the sign, where flooring would
    // make the days -2.
    const TimeSpan span = TimeSpan::FromSeconds(-93'784.5);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
    EXPECT_EQ(span.TotalSeconds(), -93'784.5);
    EXPECT_EQ(span.ToString(), "-1.02:03:04.5000000");
}

TEST(DateTimeTest, ReadsWhatItWrites) {
    const DateTime time(2024, 3, 9, 17, 5, 6);
    for (const char* pattern : {"yyyy-MM-dd HH:mm:ss", "yyyy.MM.dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss"}) {
        EXPECT_EQ(DateTime::TryParse(time.ToString(pattern)), time) << pattern;
    }
    // The pattern has no seconds, so the 6 seconds are missing from what is read.
    EXPECT_EQ(DateTime::TryParseExact("202403091705", "yyyyMMddHHmm"), time.AddSeconds(-6));
    EXPECT_FALSE(DateTime::TryParseExact("2024039", "yyyyMMdd"));

    const std::string iso = time.AddTicks(120).ToIso(TimeSpan(-3, -30, 0));
    EXPECT_EQ(iso, "2024-03-09T17:05:06.0000120-03:30");
    // TryParse keeps the clock time as written and drops the offset, while TryParseUtc takes away
    // -03:30, which adds 3.5 hours.
    EXPECT_EQ(DateTime::TryParse(iso), time.AddTicks(120));
    EXPECT_EQ(DateTime::TryParseUtc(iso), time.AddTicks(120).AddHours(3.5));
    for (const char* bad : {"", "2024-13-01", "2024-01-01 24:00", "2024-01-01x", "2024-01-01T10:00:00."}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
}

TEST(DateTimeTest, LocalTimeFollowsTheInstalledClock) {
    ManualClock clock(DateTime(2024, 1, 1, 20), TimeSpan::FromHours(9));
    const Ambient<Clock>::Scope scope(clock);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 1, 2, 5));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

}  // namespace
