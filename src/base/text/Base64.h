#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace Base64 {

/// The standard alphabet, padded.
std::string Encode(ByteView bytes);
/// White space is passed over; any other stray character, or wrong padding, gives nothing.
std::optional<Bytes> TryDecode(std::string_view text);
/// Throws `std::invalid_argument` where `TryDecode` gives nothing.
Bytes Decode(std::string_view text);

/// With '-' and '_' for '+' and '/', unpadded, as in tokens.
std::string EncodeUrlSafe(ByteView bytes);
/// Padding is optional.
std::optional<Bytes> TryDecodeUrlSafe(std::string_view text);

}  // namespace Base64
