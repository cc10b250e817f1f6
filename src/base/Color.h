#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and opacity from 0 to 1, not premultiplied. White unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);
    /// "#RRGGBB".
    std::string ToHex() const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color, Color) = default;
};

inline Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
