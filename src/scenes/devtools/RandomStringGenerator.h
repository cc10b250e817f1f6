#pragma once

#include <string>
#include <string_view>

namespace RandomStringGenerator {

/// A text of `length` characters drawn evenly from the distinct characters of `allowedChars`, by a cryptographic
/// source. Throws `std::invalid_argument` on a negative length, and on an empty alphabet or one of more than 256.
std::string RandomString(int length, std::string_view allowedChars);

}  // namespace RandomStringGenerator
