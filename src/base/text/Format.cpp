/*
 * Fills places such as "{1,-8:D2}" in a pattern read at run time. FormatList walks the pattern
 * from the front and hands what stands between '{' and the next '}' to FillPlace, which picks the
 * argument, has FormatArg write it and pads the result. Numbers go on to FormatNumber as the text
 * fmt gives them. A place that can't be filled is no error: it is copied as plain text.
 */
#include "base/text/Format.h"

#include <optional>

#include "base/text/NumberFormat.h"
#include "base/text/Parse.h"
#include "base/text/Utf8.h"

namespace Text {
namespace {

// Keeps a pattern from asking for a huge padding.
constexpr int MaxWidth = 1000;

/// Cuts off and gives what follows the first mark.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark) {
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

/// The text for "index,width:format".
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArg> args) {
    // The format is cut off first, so the comma in "0:#,###" is not taken for the start of a
    // width.
    const std::string_view format = CutAfter(place, ':').value_or("");
    const std::optional<int> width = TryParse<int>(CutAfter(place, ',').value_or("0"));
    const std::optional<unsigned> index = TryParse<unsigned>(place);
    if (!index || *index >= args.size() || !width || *width < -MaxWidth || *width > MaxWidth) return std::nullopt;

    const std::string text = args[*index].ToString(format);
    // Counts code points, not bytes, and never shortens: a text longer than the width gets no
    // padding.
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8::Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view format) const {
    const auto write = [format]<typename T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::same_as<T, DateTime>) {
            if (format == "o") return value.ToIso();
            return format.empty() ? value.ToString() : value.ToString(format);
        } else {
            // FormatNumber works on decimal digits, so values that have none are written here.
            if constexpr (std::floating_point<T>) {
                if (std::isnan(value)) return "NaN";
                if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
            }
            return FormatNumber(fmt::to_string(value), format);
        }
    };
    return std::visit(write, _value);
}

std::string ToString(const FormatArg& value, std::string_view format) {
    return value.ToString(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.front() == '{' ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close != std::string_view::npos ? FillPlace(pattern.substr(1, close - 1), args) : std::nullopt;
        // Filled text goes straight to the result, so braces inside an argument are not read as
        // places.
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            // "{{0}}" is first tried as the place "{0", which has no valid index; then one brace
            // is written and two are skipped, so the result is "{0}".
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace Text
