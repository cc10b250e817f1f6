#pragma once

#include <optional>
#include <string>

/// A text field of a design row. No text is stored as nil and an empty text as an empty string, and each reads back
/// as it was written.
using RowText = std::optional<std::string>;

/// The text, or an empty one where the row has none.
inline const std::string& OrEmpty(const RowText& text) {
    static const std::string empty;
    return text ? *text : empty;
}
