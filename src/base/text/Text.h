#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Plain operations on UTF-8 text. None depends on the locale.
namespace Text {

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// As `Split`, but the pieces point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

std::string Trim(std::string_view text);
std::string_view TrimView(std::string_view text);
/// Empty, or only white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Case is changed for ASCII letters only, which is what keys, codes and names need.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Percent-encodes all but letters, digits and "-._~", for one piece of a URL.
std::string EscapeUrl(std::string_view text);

}  // namespace Text
