#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text by code point. A byte that is not part of a valid sequence counts as one replacement character.
namespace Utf8 {

constexpr char32_t Replacement = 0xFFFD;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
/// The text without the byte order mark that some editors put first.
std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace Utf8
