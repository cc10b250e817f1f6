/*
 * Draws random text from the caller's alphabet by turning batches of secure random bytes into
 * indices and rejecting the bytes that would skew the draw.
 */
#include "scenes/devtools/RandomStringGenerator.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/Crypto.h"

namespace {

constexpr std::size_t MaxAlphabet = 256;
constexpr std::size_t Batch = 128;

}  // namespace

std::string RandomStringGenerator::RandomString(int length, std::string_view allowedChars) {
    if (length < 0) throw std::invalid_argument("length cannot be less than zero.");
    if (allowedChars.empty()) throw std::invalid_argument("allowedChars may not be empty.");

    std::string alphabet;
    // Repeats are dropped, so "aab" gives a and b equal odds.
    for (const char c : allowedChars) {
        if (alphabet.find(c) == std::string::npos) alphabet += c;
    }
    if (alphabet.size() > MaxAlphabet) {
        throw std::invalid_argument(fmt::format("allowedChars may contain no more than {} characters.", MaxAlphabet));
    }

    // Bytes past the last whole multiple of the alphabet would favour its first characters.
    const std::size_t n = alphabet.size();
    // With 62 characters, 256 / 62 is 4, so `fair` is 248 and the bytes 248 to 255 are rejected.
    const std::size_t fair = n * (MaxAlphabet / n);
    std::string result;
    result.reserve(static_cast<std::size_t>(length));
    while (result.size() < static_cast<std::size_t>(length)) {
        // Rejected bytes can leave a batch short, so the outer loop draws another.
        for (const auto byte : Crypto::SecureRandomBytes(Batch)) {
            const auto value = static_cast<std::size_t>(byte);
            if (value >= fair) continue;
            result += alphabet[value % n];
            if (result.size() == static_cast<std::size_t>(length)) break;
        }
    }
    return result;
}
