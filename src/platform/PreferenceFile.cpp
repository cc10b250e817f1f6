#include "platform/PreferenceFile.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace PreferenceFile {
namespace {

constexpr std::string_view Header = "quillmara preferences 1";
constexpr std::string_view EndMark = "end";

/// Appends the text with each of its '%', tab and line end written as '%' and two hex digits.
void AppendEscaped(std::string& out, std::string_view text) {
    const auto isSpecial = [](char letter) { return letter == '%' || letter == '\t' || letter == '\n'; };
    // The saved state is long Base64 text with nothing to escape, so the plain stretches are found in one scan each.
    for (auto start = text.begin();;) {
        const auto special = std::find_if(start, text.end(), isSpecial);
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

/// Unlike `Text::TryParse`, takes back an infinite float: one odd value must not cost the whole file.
template <typename T>
std::optional<Value> ReadNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional<Value>(number) : std::nullopt;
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
        std::optional<Value> value = fields.size() == 3 ? ReadValue(fields[0], fields[2]) : std::nullopt;
        if (!value) return std::nullopt;
        values[Unescape(fields[1])] = std::move(*value);
    }
    return values;
}

}  // namespace PreferenceFile
