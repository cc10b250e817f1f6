/*
 * Lays out a number from its written digits, without going back to binary arithmetic. FormatNumber
 * turns the format into a Layout, by LetterLayout for a letter with up to two digits and otherwise
 * by PictureLayout, while ReadDecimal turns the number into a Decimal. Write then rounds and puts
 * the two together. Hexadecimal takes its own way, and a format that none of them knows gives the
 * plain number in upper case.
 */
#include "base/text/NumberFormat.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace Text {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr int DefaultDecimals = 2;
constexpr int GroupSize = 3;

/// What a format asks for.
struct Layout {
    // Zero allows an empty whole part: "#.##" writes 0.5 as ".5".
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    bool isPercent = false;
    // With a picture, prefix and suffix point into the format text, so a layout must not outlive
    // it.
    std::string_view prefix;
    std::string_view suffix;
};

/// A number as decimal digits, of which the first `point` are whole.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // May lie outside the digits: "1e+20" is "1" with point 21, and "1.5e-07" is "15" with point
    // -6.
    int point = 0;
};

Decimal ReadDecimal(std::string_view number) {
    const bool isNegative = number.starts_with('-');
    if (isNegative) number.remove_prefix(1);
    const std::size_t mark = number.find('e');
    const int exponent = mark == None ? 0 : Parse<int>(number.substr(mark + 1));
    number = number.substr(0, mark);
    const int wholeDigits = static_cast<int>(std::min(number.find('.'), number.size()));
    return {isNegative, Replace(number, ".", ""), wholeDigits + exponent};
}

/// Leaves exactly that many decimals, and at least one whole digit.
void Round(Decimal& number, int decimals) {
    // A leading zero takes the last carry.
    const int padding = std::max(0, -number.point) + 1;
    number.digits.insert(0, padding, '0');
    number.point += padding;

    // 9.995 to two decimals: "09995" with point 2 keeps four digits, the 5 rounds up, and the
    // carry runs through the nines to give "1000", which is 10.00.
    const std::size_t kept = number.point + decimals;
    const bool roundsUp = kept < number.digits.size() && number.digits[kept] >= '5';
    // Also fills up with zeros when there are fewer digits than asked for, so this must come after
    // the look at the first dropped digit.
    number.digits.resize(kept, '0');
    if (!roundsUp) return;
    auto digit = number.digits.rbegin();
    for (; *digit == '9'; ++digit) *digit = '0';
    ++*digit;
}

std::string Write(Decimal number, const Layout& layout) {
    if (layout.isPercent) number.point += 2;
    Round(number, layout.maxDecimals);
    // Asked after rounding, so -0.001 with two decimals is "0.00" without a minus.
    const bool isZero = number.digits.find_first_not_of('0') == None;

    std::string whole = number.digits.substr(0, number.point);
    // For a zero this removes everything; the next line puts back as many digits as the layout
    // demands.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max(0, layout.minWholeDigits - static_cast<int>(whole.size())), '0');
    if (layout.isGrouped) {
        // Goes from right to left, so a comma put in does not shift the places still to come:
        // 1234567 becomes 1234,567 and then 1,234,567.
        for (auto at = std::ssize(whole) - GroupSize; at > 0; at -= GroupSize) whole.insert(at, ",");
    }

    std::string decimals = number.digits.substr(number.point);
    while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') decimals.pop_back();

    return fmt::format("{}{}{}{}{}{}", number.isNegative && !isZero ? "-" : "", layout.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, layout.suffix);
}

std::optional<Layout> LetterLayout(char letter, std::optional<int> precision) {
    const int decimals = precision.value_or(DefaultDecimals);
    switch (letter) {
        // At least one digit, so that "D0" still writes zero as "0".
        case 'D': return Layout{.minWholeDigits = std::max(1, precision.value_or(1))};
        case 'F': return Layout{.minDecimals = decimals, .maxDecimals = decimals};
        case 'N': return Layout{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
        case 'P': return Layout{1, decimals, decimals, /*isGrouped=*/true, /*isPercent=*/true, "", " %"};
        default: return std::nullopt;
    }
}

std::optional<Layout> PictureLayout(std::string_view format) {
    if (format.find_first_of("#0") == None) return std::nullopt;
    const std::size_t first = format.find_first_of("#0.");
    const std::size_t end = format.find_last_of("#0") + 1;
    const std::vector<std::string_view> halves = SplitViews(format.substr(first, end - first), ".");
    const std::string whole = Replace(halves.front(), ",", "");
    const std::string_view decimals = halves.size() > 1 ? halves[1] : "";
    // Counts from the first '0': "#,##0" asks for one whole digit and "#,###" for none, so zero
    // then gives an empty text. For the decimals the last '0' counts: "0.0#" demands one and
    // allows two.
    return Layout{.minWholeDigits = static_cast<int>(whole.size() - std::min(whole.find('0'), whole.size())),
                  .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                  .maxDecimals = static_cast<int>(decimals.size()),
                  .isGrouped = Contains(halves.front(), ","),
                  .isPercent = Contains(format, "%"),
                  .prefix = format.substr(0, first),
                  .suffix = format.substr(end)};
}

}  // namespace

std::string FormatNumber(std::string_view number, std::string_view format) {
    if (format.empty()) return ToUpper(number);

    const std::string_view digits = format.substr(1);
    // A picture such as "00" passes this test too; its '0' is no known letter, so it goes on to
    // PictureLayout.
    if (digits.size() <= 2 && digits.find_first_not_of("0123456789") == None) {
        const char letter = ToUpper(format).front();
        const std::optional<int> precision = TryParse<int>(digits);
        // Only a whole number that is not negative parses here; -5 with "X2" falls through to the
        // end and stays "-5".
        if (const auto value = TryParse<unsigned long>(number); value && letter == 'X') {
            const std::string hex = fmt::format("{:0{}x}", *value, precision.value_or(1));
            return format.front() == 'X' ? ToUpper(hex) : hex;
        }
        if (const auto layout = LetterLayout(letter, precision)) return Write(ReadDecimal(number), *layout);
    }
    const std::optional<Layout> layout = PictureLayout(format);
    return layout ? Write(ReadDecimal(number), *layout) : ToUpper(number);
}

}  // namespace Text
