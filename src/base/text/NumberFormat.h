#pragma once

#include <string>
#include <string_view>

namespace Text {

/// The number formats behind `Text::ToString`, applied to a finite number as fmt writes it ("-12.5", "1e+20").
/// Working on those digits makes 2.675 round up, as its reader expects, though its binary value is just below.
std::string FormatNumber(std::string_view number, std::string_view format);

}  // namespace Text
