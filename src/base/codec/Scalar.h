#pragma once

#include <string>
#include <string_view>

#include "base/codec/Types.h"

/// Bools, numbers, texts and dates as plain text, for CSV cells and the keys of JSON objects.
namespace Codec {

std::string FormatScalar(Ref value);

/// Throws `Codec::Error` unless the whole text is a value of this type. A bool is true, false, 1 or 0.
void ParseScalar(std::string_view text, Ref value);

}  // namespace Codec
