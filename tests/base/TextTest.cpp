/*
 * Checks number formatting, the filling of placeholders, strict parsing, splitting and UTF-8
 * decoding. Bad input is given as well as good: a bad placeholder stays as it stands, a bad number
 * is refused, and bad bytes are replaced.
 */
#include <gmock/gmock.h>

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "base/text/Utf8.h"

namespace {

TEST(TextTest, FormatsNumbers) {
    // Rounding goes by the decimal digits as written: 2.675 is stored slightly below that value,
    // yet gives 2.68. A result that rounds to zero loses its minus sign.
    const std::tuple<Text::FormatArg, const char*, const char*> cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {1234567, "N0", "1,234,567"},
        {999.5, "n0", "1,000"},
        {2.675, "F2", "2.68"},
        {-0.001f, "F2", "0.00"},
        {0.12345f, "P2", "12.35 %"},
        {0, "#,###", ""},
        {-123456, "#,###", "-123,456"},
        {42, "0000", "0042"},
        {0.5f, "0.####", "0.5"},
        {3.0, "0.####", "3"},
        {0.00005, "0.####", "0.0001"},
        {1e20, "F0", "100000000000000000000"},
        {255, "X4", "00FF"},
        {0.1f, "", "0.1"},
        {1700000000.0, "", "1700000000"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<float>::quiet_NaN(), "F2", "NaN"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(Text::ToString(value, format), expected) << format;
}

TEST(TextTest, FillsPlacesAndLeavesBadOnes) {
    EXPECT_EQ(Text::Format("{1:D2}:{0} {2} {{{0}}}", "a", 7, true), "07:a True {a}");
    // Widths count characters, not bytes: "я" takes two bytes and still gets two blanks. A
    // negative width puts them on the right.
    EXPECT_EQ(Text::Format("[{0,3}][{0,-3}] {1:HH:mm}", "я", DateTime(2024, 1, 2, 3, 4)), "[  я][я  ] 03:04");
    // There is no argument 1, and x is no number. The text put in for {0} is not searched for
    // places again.
    EXPECT_EQ(Text::Format("{1} {x} {0} {", "{0}"), "{1} {x} {0} {");
}

TEST(TextTest, ParsesWholeTextsOnly) {
    EXPECT_EQ(Text::TryParse<int>(" +12 "), 12);
    EXPECT_EQ(Text::TryParse<float>("-1.5e2"), -150.0f);
    EXPECT_EQ(Text::TryParse<bool>("TRUE"), true);
    for (const char* bad : {"", "12a", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(Text::TryParse<int>(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "1e99"}) EXPECT_FALSE(Text::TryParse<float>(bad)) << bad;
    EXPECT_THROW(Text::Parse<int>("x"), std::invalid_argument);
}

TEST(TextTest, SplitsKeepingEmptyPieces) {
    EXPECT_THAT(Text::Split(",a,,b,", ','), testing::ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Text::Split("", ','), testing::ElementsAre(""));
    // The replacement contains the searched text, so it must not be searched again.
    EXPECT_EQ(Text::Replace("aXXbXX", "XX", "XXX"), "aXXXbXXX");
    EXPECT_EQ(Text::Join(std::vector{1, 2}, ", "), "1, 2");
    EXPECT_EQ(Text::EscapeUrl("A b&é"), "A%20b%26%C3%A9");
}

TEST(Utf8TextTest, CountsCodePointsAndSurvivesBadBytes) {
    EXPECT_EQ(Utf8::Decode("aя語😀"), U"aя語😀");
    EXPECT_EQ(Utf8::Substring("aя語😀", 1), "я語😀");
    // In turn: a continuation byte alone, an overlong '/', a sequence cut short, a surrogate, and
    // a byte that UTF-8 never uses.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE8\xAA", "\xED\xA0\x80", "\xFF"}) EXPECT_FALSE(Utf8::IsValid(bad));
    // E8 announces three bytes, but z cannot continue it: the broken start becomes one replacement
    // character and z is kept.
    EXPECT_EQ(Utf8::Decode("\xE8z"), U"\uFFFDz");
}

}  // namespace
