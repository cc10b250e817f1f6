#pragma once

#include <optional>
#include <string_view>

namespace Text {

/// Reads the whole text, with blanks around it allowed, whatever the locale. `T` is a 32- or 64-bit integer (a sign
/// and digits, within range), `float` or `double` (finite, with '.' and perhaps an exponent), or `bool` ("true" or
/// "false" in any case).
template <typename T>
std::optional<T> TryParse(std::string_view text);

/// Throws `std::invalid_argument` where `TryParse` gives nothing.
template <typename T>
T Parse(std::string_view text);

}  // namespace Text
