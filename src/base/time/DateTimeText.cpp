/*
 * Turns calendar readings into text and back. Writing and exact reading both cut a pattern into
 * tokens with Tokenize and walk them in order: Fill renders each one, while TryParseExact has a
 * Scanner consume its match. Free-form reading goes through Scan, which takes date, time and zone
 * in that order; TryParse and TryParseUtc differ only in what they do with the zone. A Scanner
 * records a mismatch instead of stopping, so the fields count only once Succeeded has been
 * checked.
 */
#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "base/time/DateTime.h"

namespace {

constexpr std::size_t FractionDigits = 7;

/// A run of one pattern letter, or with no letter, text that stands for itself.
struct Token {
    char letter = 0;
    // Points into the pattern, so a token must not outlive the string it was cut from.
    std::string_view text;
};

std::vector<Token> Tokenize(std::string_view pattern) {
    constexpr std::string_view Letters = "yMdHhmsft";
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern.front();
        std::size_t length = 1;
        if (Letters.find(first) != std::string_view::npos) {
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({first, pattern.substr(0, length)});
        } else if (first == '\'') {
            // An unclosed quote runs to the end of the pattern: find gives npos and substr cuts
            // the length down. The length below then counts a closing quote too many, which the
            // min absorbs.
            tokens.push_back({0, pattern.substr(1, pattern.find('\'', 1) - 1)});
            length = tokens.back().text.size() + 2;
        } else if (first == '\\') {
            tokens.push_back({0, pattern.substr(1, 1)});
            length = 2;
        } else {
            tokens.push_back({0, pattern.substr(0, 1)});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string Fill(Token token, DateTime time) {
    const std::size_t width = token.text.size();
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (token.letter) {
        case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Midnight and noon both read 12: (0 + 11) % 12 + 1 is 12, while 13 gives 24 % 12 + 1 = 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Cuts digits off rather than rounding, so 9,999,999 ticks under fff give "999" and never
        // spill into the next second.
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        default: return std::string(token.text);
    }
}

/// Takes a text apart from the left. After a mismatch it goes on giving zeros, and `Succeeded` is false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    // Text left over counts as failure, so trailing characters are not ignored.
    bool Succeeded() const { return !_hasFailed && _rest.empty(); }
    std::size_t DigitsAhead() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    bool Accept(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    void Expect(std::string_view text) { _hasFailed |= !Accept(text); }
    void ExpectDateSeparator() { _hasFailed |= !(Accept("-") || Accept("/") || Accept(".")); }

    int Number(std::size_t minDigits, std::size_t maxDigits) {
        // The cap of seven digits keeps the value at 9,999,999 or less, which fits an int.
        const std::size_t count = std::min({DigitsAhead(), maxDigits, FractionDigits});
        _hasFailed |= count < minDigits;
        int value = 0;
        for (const char digit : _rest.substr(0, count)) value = value * 10 + (digit - '0');
        _rest.remove_prefix(count);
        return value;
    }

    /// Decimals of a second, as ticks.
    int Fraction(std::size_t digits) {
        _hasFailed |= digits == 0 || DigitsAhead() < digits;
        int ticks = 0;
        // Runs at least seven places to scale up short fractions, and further to consume digits
        // finer than a tick: "5" gives 5,000,000, and "12345678" gives 1,234,567 with the 8
        // dropped.
        for (std::size_t place = 0; place < std::max(digits, FractionDigits); ++place) {
            const int digit = place < digits ? Number(1, 1) : 0;
            if (place < FractionDigits) ticks = ticks * 10 + digit;
        }
        return ticks;
    }

private:
    std::string_view _rest;
    bool _hasFailed = false;
};

// The defaults are the start of year 1, so a part that the text or pattern leaves out, such as the
// time after a bare date, still makes a valid reading.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ticks = 0;
    TimeSpan zoneOffset;

    std::optional<DateTime> Reading() const {
        const std::optional<DateTime> time = DateTime::TryCreate(year, month, day, hour, minute, second);
        return time ? std::optional(time->AddTicks(ticks)) : std::nullopt;
    }
};

void ScanDate(Scanner& scanner, Fields& fields) {
    // Exactly four digits mean a year. "3/9/2024" shows one and is read month first; "20240309"
    // shows eight, so it goes the same way and fails at the first separator.
    const bool isYearFirst = scanner.DigitsAhead() == 4;
    if (isYearFirst) {
        fields.year = scanner.Number(4, 4);
        scanner.ExpectDateSeparator();
    }
    fields.month = scanner.Number(1, 2);
    scanner.ExpectDateSeparator();
    fields.day = scanner.Number(1, 2);
    if (!isYearFirst) {
        scanner.ExpectDateSeparator();
        fields.year = scanner.Number(4, 4);
    }
}

void ScanTime(Scanner& scanner, Fields& fields) {
    fields.hour = scanner.Number(1, 2);
    scanner.Expect(":");
    fields.minute = scanner.Number(2, 2);
    if (!scanner.Accept(":")) return;
    fields.second = scanner.Number(2, 2);
    if (scanner.Accept(".")) fields.ticks = scanner.Fraction(scanner.DigitsAhead());
}

// A text with no suffix gives the same zero offset as "Z", so TryParseUtc takes it as UTC already.
TimeSpan ScanZone(Scanner& scanner) {
    if (scanner.Accept("Z")) return {};
    const bool isWest = scanner.Accept("-");
    if (!isWest && !scanner.Accept("+")) return {};
    const int hours = scanner.Number(2, 2);
    // Minutes are required after a colon and optional without one: "+09:00", "+0900" and "+09" all
    // give nine hours.
    const int minutes = scanner.Number(scanner.Accept(":") ? 2 : 0, 2);
    const TimeSpan offset(hours, minutes, 0);
    return isWest ? -offset : offset;
}

std::optional<Fields> Scan(std::string_view text) {
    Scanner scanner(Text::TrimView(text));
    Fields fields;
    ScanDate(scanner, fields);
    if (scanner.Accept("T") || scanner.Accept(" ")) ScanTime(scanner, fields);
    fields.zoneOffset = ScanZone(scanner);
    return scanner.Succeeded() ? std::optional(fields) : std::nullopt;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : Tokenize(pattern)) text += Fill(token, *this);
    return text;
}

std::string DateTime::ToIso(std::optional<TimeSpan> zoneOffset) const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (!zoneOffset) return text;
    if (*zoneOffset == TimeSpan::Zero()) return text + "Z";
    // Hours and minutes of a negative span are both negative, so the sign is written once and the
    // digits come from Abs. The offset is only appended; the clock reading is not shifted by it.
    const char sign = *zoneOffset < TimeSpan::Zero() ? '-' : '+';
    return fmt::format("{}{}{:02}:{:02}", text, sign, zoneOffset->Abs().Hours(), zoneOffset->Abs().Minutes());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::optional<Fields> fields = Scan(text);
    return fields ? fields->Reading() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseUtc(std::string_view text) {
    const std::optional<Fields> fields = Scan(text);
    const std::optional<DateTime> reading = fields ? fields->Reading() : std::nullopt;
    // Local time is UTC plus the offset, hence the subtraction: 17:05 at +09:00 becomes 08:05.
    return reading ? std::optional(*reading - fields->zoneOffset) : std::nullopt;
}

// Unlike Scan this does not trim, so spaces around the text must be in the pattern.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Scanner scanner(text);
    Fields fields;
    for (const Token token : Tokenize(pattern)) {
        const std::size_t width = token.text.size();
        // The letter count is the least number of digits: M takes one or two, MM exactly two, yyyy
        // exactly four.
        const auto number = [&] { return scanner.Number(width, std::max<std::size_t>(width, 2)); };
        switch (token.letter) {
            case 'y': fields.year = number(); break;
            case 'M': fields.month = number(); break;
            case 'd': fields.day = number(); break;
            case 'H': fields.hour = number(); break;
            case 'm': fields.minute = number(); break;
            case 's': fields.second = number(); break;
            case 'f': fields.ticks = scanner.Fraction(width); break;
            default: scanner.Expect(token.text);
        }
    }
    return scanner.Succeeded() ? fields.Reading() : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) return *time;
    throw std::invalid_argument(fmt::format("'{}' is not a date", text));
}
