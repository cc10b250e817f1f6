/*
 * Gives tests plain one-colour sprites to draw and turns drawn bitmaps into short strings, so one
 * string comparison checks a whole picture.
 */
#pragma once

#include <ostream>
#include <string>

#include <fmt/format.h>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Sprite.h"

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};

inline Sprite SolidSprite(Vec2Int size, Color color = {}) {
    return Sprite::FromBitmap(Bitmap(size, Pixel::From(color)));
}

/// A letter for each pixel's strongest channel, '.' where it is dark, and '/' between rows.
inline std::string Sketch(const Bitmap& bitmap) {
    std::string sketch;
    for (int row = 0; row < bitmap.Height(); ++row) {
        if (row > 0) sketch += '/';
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Pixel pixel = bitmap.At(x, row);
            // The first channel above 127 wins, in the order red, green, blue: (200, 255, 0) gives
            // 'R'. Alpha is not looked at.
            sketch += pixel.r > 127 ? 'R' : pixel.g > 127 ? 'G' : pixel.b > 127 ? 'B' : '.';
        }
    }
    return sketch;
}

// GoogleTest finds this by argument-dependent lookup when it prints a Pixel, so it must stay in
// Pixel's namespace.
inline void PrintTo(Pixel pixel, std::ostream* stream) {
    *stream << fmt::format("rgba({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}
