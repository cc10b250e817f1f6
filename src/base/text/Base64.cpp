/*
 * Turns bytes into Base64 text and back through OpenSSL's block functions, which work in groups of
 * three bytes and four letters. Decoding checks letters and padding itself before it calls the
 * library, then cuts the bytes that padding stands for. The URL-safe pair only swaps letters and
 * padding around the standard pair, so the refusals all come from TryDecode.
 */
#include "base/text/Base64.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <openssl/evp.h>

namespace {

constexpr std::size_t GroupBytes = 3;
constexpr std::size_t GroupLetters = 4;
constexpr const char* Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* WhiteSpace = " \t\r\n";

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text((bytes.size() + GroupBytes - 1) / GroupBytes * GroupLetters, '\0');
    // The library also writes a closing NUL, which falls on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> Base64::TryDecode(std::string_view text) {
    std::string letters(text);
    if (std::strpbrk(letters.c_str(), WhiteSpace)) {
        // strchr would find a NUL at the end of its list, so a NUL is kept here and refused below
        // as a stray character.
        std::erase_if(letters, [](char c) { return c != '\0' && std::strchr(WhiteSpace, c); });
    }
    // The library would take padding anywhere, and count it as data.
    const std::string_view padding = std::string_view(letters).substr(std::strspn(letters.c_str(), Alphabet));
    if (letters.size() % GroupLetters != 0 || (padding != "" && padding != "=" && padding != "==")) return std::nullopt;
    if (letters.empty()) return Bytes();

    Bytes bytes(letters.size() / GroupLetters * GroupBytes);
    if (EVP_DecodeBlock(bytes.data(), AsBytes(letters).data(), static_cast<int>(letters.size())) < 0)
        return std::nullopt;
    // The library counts padding as zero bytes: "QQ==" fills three bytes, of which one is data.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

Bytes Base64::Decode(std::string_view text) {
    std::optional<Bytes> bytes = TryDecode(text);
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    return std::move(*bytes);
}

std::string Base64::EncodeUrlSafe(ByteView bytes) {
    std::string text = Encode(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

// A length of one over a multiple of four gets "===", which TryDecode refuses.
std::optional<Bytes> Base64::TryDecodeUrlSafe(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    while (standard.size() % GroupLetters != 0) standard += '=';
    return TryDecode(standard);
}
