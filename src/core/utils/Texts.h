#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Handle.h"

class Label;

namespace Utils {

/// "1,234,567".
std::string GetThreeDigitSeperatedString(int number);

}  // namespace Utils

namespace Utility {

/// A text of more characters than the limit keeps one fewer than that, followed by "...".
std::string LimitLengthString(std::string_view text, int limit);
/// The same by width, where a character beyond ASCII counts twice; the cut is marked with "..".
std::string LimitByteString(std::string_view text, int limit);

std::string GetAnimateNumber(int count, bool withComma);
/// Counts a label from one number to another. The count ends early with the label.
void AnimateNumber(Handle<Label> label, int start, int target, float seconds, bool withComma = false);

inline constexpr std::array<std::string_view, 2> IGNORE_LIST{"seqKey", "value__"};
bool CheckIgnoreList(std::string_view text);

/// A developer's listing of an object's fields; this build lists nothing.
template <typename T>
void PrintFieldInfos(const T& /*obj*/) {}

}  // namespace Utility
