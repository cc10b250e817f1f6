#include "platform/PreferenceFile.h"

#include <charconv>
#include <span>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace PreferenceFile {
namespace {

constexpr std::string_view Header = "quillmara preferences 1";
constexpr std::string_view EndMark = "end";

std::string Escape(std::string_view text) {
    return Text::Replace(Text::Replace(Text::Replace(text, "%", "%25"), "\t", "%09"), "\n", "%0A");
}

std::string Unescape(std::string_view text) {
    return Text::Replace(Text::Replace(Text::Replace(text, "%0A", "\n"), "%09", "\t"), "%25", "%");
}

std::string Line(std::string_view key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("int\t{}\t{}\n", Escape(key), *number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("float\t{}\t{}\n", Escape(key), *number);
    return fmt::format("text\t{}\t{}\n", Escape(key), Escape(std::get<std::string>(value)));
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
    std::string text = fmt::format("{}\n", Header);
    for (const auto& [key, value] : values) text += Line(key, value);
    text += fmt::format("{}\n", EndMark);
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
