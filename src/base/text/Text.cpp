/*
 * Splits, trims, compares and escapes text byte by byte. SplitViews does the cutting for both
 * Split forms, SplitNonEmpty and Replace, and TrimView serves Trim and IsBlank. The functions that
 * give views copy no characters, so the caller's text must outlive the result.
 */
#include "base/text/Text.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// The bytes of a multi-byte UTF-8 character lie above the ASCII letters, so they pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<std::string> Text::Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator) {
    const std::vector<std::string_view> pieces = SplitViews(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string_view> Text::SplitViews(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 and take nothing off, so the loop would never end;
    // instead the whole text becomes one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator counts even if empty: "a," split at "," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string> Text::SplitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Text::Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string_view Text::TrimView(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool Text::IsBlank(std::string_view text) {
    return TrimView(text).empty();
}

bool Text::Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Text put in is not searched again, and matches don't overlap: "aaa" with "aa" replaced by
    // "b" gives "ba". An empty `from` changes nothing.
    return fmt::to_string(fmt::join(SplitViews(text, from), to));
}

std::string Text::ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string Text::ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool Text::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string Text::EscapeUrl(std::string_view text) {
    constexpr std::string_view Unreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string result;
    for (const char c : text) {
        // Lowered only for the look-up; the letter is written in its own case.
        if (Unreserved.find(Lower(c)) != std::string_view::npos) {
            result += c;
        } else {
            // The cast keeps a byte above 0x7F from counting as a negative number: "é" gives
            // "%C3%A9".
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}
