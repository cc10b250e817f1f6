/*
 * Converts between text and raw bytes without changing a byte. AsBytes and AsText only borrow the
 * caller's memory, so their views must not outlive it; ToBytes and ToText make copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string ToText(ByteView bytes) {
    return std::string(AsText(bytes));
}
