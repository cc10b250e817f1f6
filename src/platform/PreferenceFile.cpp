#include "platform/PreferenceFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"

namespace PreferenceFile {
namespace {

constexpr std::string_view Header = "quillmara preferences 1";
constexpr std::string_view EndMark = "end";

/// Where the first '%', tab or line end at or after `start` lies, or the end.
std::string_view::const_iterator NextSpecial(std::string_view text, std::string_view::const_iterator start) {
    // Eight letters at a time up to a word that holds one: the test for a zero byte finds each of the three once it
    // is taken out, and may also flag a byte after one that it found, never a word that holds none.
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t Highs = 0x8080808080808080;
    const auto hasZero = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };
    for (; text.end() - start >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t)); start += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, &*start, sizeof word);
        if (hasZero(word ^ ('%' * Ones)) | hasZero(word ^ ('\t' * Ones)) | hasZero(word ^ ('\n' * Ones))) break;
    }
    return std::find_if(start, text.end(),
                        [](char letter) { return letter == '%' || letter == '\t' || letter == '\n'; });
}

/// Appends the text with each of its '%', tab and line end written as '%' and two hex digits.
void AppendEscaped(std::string& out, std::string_view text) {
    // The saved state is long Base64 text with nothing to escape, so the plain stretches are found in one scan each.
    for (auto start = text.begin();;) {
        const auto special = NextSpecial(text, start);
        out.append(start, special);
        if (special == text.end()) return;
        out += *special == '%' ? "%25" : *special == '\t' ? "%09" : "%0A";
        start = special + 1;
    }
}

std::string Unescape(std::string_view text) {
    return Text::Replace(Text::Replace(Text::Replace(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

void AppendLine(std::string& out, std::string_view key, const Value& value) {
    out += std::holds_alternative<int>(value) ? "int\t" : std::holds_alternative<float>(value) ? "float\t" : "text\t";
    AppendEscaped(out, key);
    out += '\t';
    if (const std::string* text = std::get_if<std::string>(&value)) {
        AppendEscaped(out, *text);
    } else {
        std::visit([&](auto number) { fmt::format_to(std::back_inserter(out), "{}", number); }, value);
    }
    out += '\n';
}

template <typename T>
std::optional<Value> ReadNumber(std::string_view text) {
    const std::optional<T> number = Text::TryParse<T>(text);
    return number ? std::optional<Value>(*number) : std::nullopt;
}

/// How a float that was not a number, or was infinite, is written.
bool IsNotFinite(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return Text::EqualsIgnoreCase(text, "nan") || Text::EqualsIgnoreCase(text, "inf") ||
           Text::EqualsIgnoreCase(text, "infinity");
}

std::optional<Value> ReadValue(std::string_view kind, std::string_view text) {
    if (kind == "int") return ReadNumber<int>(text);
    if (kind == "float") return ReadNumber<float>(text);
    if (kind == "text") return Unescape(text);
    return std::nullopt;
}

}  // namespace

std::string Write(const Values& values) {
    // Room for the usual case, in which nothing needs escaping: the saved state is most of the file.
    std::size_t size = Header.size() + EndMark.size() + 2;
    for (const auto& [key, value] : values) {
        const std::string* text = std::get_if<std::string>(&value);
        size += key.size() + (text ? text->size() : 0) + 24;
    }
    std::string text;
    text.reserve(size);
    text.append(Header) += '\n';
    for (const auto& [key, value] : values) AppendLine(text, key, value);
    text.append(EndMark) += '\n';
    return text;
}

std::optional<Values> Read(std::string_view text) {
    const std::vector<std::string_view> lines = Text::SplitViews(Text::TrimView(text), "\n");
    if (lines.front() != Header || lines.back() != EndMark) return std::nullopt;

    Values values;
    for (const std::string_view line : std::span(lines).subspan(1, lines.size() - 2)) {
        const std::vector<std::string_view> fields = Text::SplitViews(line, "\t");
        // One odd value must not cost the whole file; nor may it pass the game's range checks, which a "nan" does.
        if (fields.size() == 3 && fields[0] == "float" && IsNotFinite(fields[2])) {
            Log::Warning("The preference {} is not a finite number ({}); its default holds", Unescape(fields[1]),
                         fields[2]);
            continue;
        }
        std::optional<Value> value = fields.size() == 3 ? ReadValue(fields[0], fields[2]) : std::nullopt;
        if (!value) return std::nullopt;
        values[Unescape(fields[1])] = std::move(*value);
    }
    return values;
}

}  // namespace PreferenceFile
