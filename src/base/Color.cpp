/*
 * Reads colours from hexadecimal text and writes them back, scaling between digits and channels of
 * 0 to 1.
 */
#include "base/Color.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/Maths.h"

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t digits = text.size() == 3 ? 1 : 2;
    // A lone digit is divided by 15, so "#F80" gives 1, 0.533 and 0, the same as "#FF8800".
    const float full = digits == 1 ? 15 : 255;
    // Opacity stays 1 unless the text has eight digits.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so "1G" ends early
        // and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / full;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Maths::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}
