/*
 * Reads numbers and booleans, the numbers with std::from_chars, which ignores the locale. TryParse
 * does the work and Parse turns its empty result into an exception. The templates are defined
 * here, so other files can use only the types listed at the end.
 */
#include "base/text/Parse.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text/Text.h"

namespace Text {

template <typename T>
std::optional<T> TryParse(std::string_view text) {
    text = TrimView(text);
    if constexpr (std::is_same_v<T, bool>) {
        if (EqualsIgnoreCase(text, "true")) return true;
        if (EqualsIgnoreCase(text, "false")) return false;
        return std::nullopt;
    } else {
        // from_chars refuses a plus sign, so one is taken off; "+-5" keeps it and fails.
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // from_chars stops at the first character it can't use, so "12px" is caught by where it
        // ended. It also reads "inf" and "nan", which isfinite refuses.
        if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
        return value;
    }
}

template <typename T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    const char* expected = std::is_same_v<T, bool> ? "true or false" : "a number of the expected kind";
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

#define INSTANTIATE_PARSING(T)                               \
    template std::optional<T> TryParse<T>(std::string_view); \
    template T Parse<T>(std::string_view)

INSTANTIATE_PARSING(bool);
INSTANTIATE_PARSING(int);
INSTANTIATE_PARSING(unsigned);
// long and long long are separate types even where they have the same size, so both are listed.
INSTANTIATE_PARSING(long);
INSTANTIATE_PARSING(unsigned long);
INSTANTIATE_PARSING(long long);
INSTANTIATE_PARSING(float);
INSTANTIATE_PARSING(double);

}  // namespace Text
