#pragma once

#include <string_view>

#include "engine/drawing/Bitmap.h"

/// Decodes one JPEG picture. The bytes may come from anywhere: a picture of more than `LargestSide` pixels a side is
/// refused, and one of more pixels than a square of that side before they are made. Whatever fails throws
/// `std::runtime_error`.
namespace JpegDecoder {

inline constexpr int LargestSide = Bitmap::LargestDecodedSide;

/// Whether the bytes begin as a JPEG file does.
bool LooksLikeJpeg(std::string_view bytes);
Bitmap Decode(std::string_view bytes);

}  // namespace JpegDecoder
