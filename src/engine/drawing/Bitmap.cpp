#include "engine/drawing/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <lz4.h>
#include <lz4hc.h>

#include "base/Maths.h"
#include "engine/drawing/CairoPainter.h"

namespace {

cairo_status_t TakeBytes(void* source, unsigned char* data, unsigned length) {
    auto& bytes = *static_cast<std::string_view*>(source);
    if (bytes.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, bytes.data(), length);
    bytes.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendBytes(void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::uint8_t ToByte(float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and another rounding would change pixels.
    return share > 0 ? static_cast<std::uint8_t>(std::min(share, 1.0f) * 255 + 0.5f) : 0;
}

}  // namespace

Pixel Pixel::From(Color color) {
    const float alpha = Maths::Clamp01(color.a);
    const auto premultiplied = [alpha](float channel) { return ToByte(std::min(channel, 1.0f) * alpha); };
    return {premultiplied(color.b), premultiplied(color.g), premultiplied(color.r), ToByte(alpha)};
}

Bitmap::Bitmap(Vec2Int size, Pixel fill)
    : _width(std::max(size.x, 0)),
      _height(std::max(size.y, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

void Bitmap::KeepFirst(Vec2Int size) {
    _width = std::max(size.x, 0);
    _height = std::max(size.y, 0);
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    // The reader makes the whole picture's pixels as soon as it has read the header, so a few bytes that claim a huge
    // picture would cost gigabytes before their rows were found missing; and well-packed empty rows, a few megabytes,
    // unpack to that much for real. The header comes first in every PNG: its size is checked before the reader starts.
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t SizeEnd = 24;
    if (!bytes.starts_with(Signature) || bytes.size() < SizeEnd || bytes.substr(12, 4) != "IHDR") {
        throw std::runtime_error("Not a PNG picture");
    }
    const auto side = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (const char letter : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(letter);
        return value;
    };
    if (side(16) > LargestDecodedSide || side(20) > LargestDecodedSide) {
        throw std::runtime_error("The PNG picture is too large");
    }

    const Cairo::Surface decoded(cairo_image_surface_create_from_png_stream(TakeBytes, &bytes), cairo_surface_destroy);
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("Not a PNG picture");

    // Painting converts whichever pixel format the file had.
    Bitmap bitmap({cairo_image_surface_get_width(decoded.get()), cairo_image_surface_get_height(decoded.get())});
    const Cairo::Painter painter = Cairo::PainterOn(bitmap);
    cairo_set_source_surface(painter.get(), decoded.get(), 0, 0);
    cairo_paint(painter.get());
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string bytes;
    const cairo_status_t status =
        cairo_surface_write_to_png_stream(Cairo::SurfaceOver(*this).get(), AppendBytes, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

std::string Bitmap::ToPacked() const {
    const auto plainSize = static_cast<int>(_pixels.size() * sizeof(Pixel));
    std::string packed(LZ4_compressBound(plainSize), '\0');
    // The art is packed once when it is built and read at every start, so the slow and tight packing pays.
    const int packedSize = LZ4_compress_HC(reinterpret_cast<const char*>(Bytes()), packed.data(), plainSize,
                                           static_cast<int>(packed.size()), LZ4HC_CLEVEL_DEFAULT);
    if (plainSize > 0 && packedSize <= 0) throw std::runtime_error("The pixels could not be packed");
    packed.resize(packedSize);
    return packed;
}

Bitmap Bitmap::FromPacked(std::string_view bytes, Vec2Int size) {
    constexpr auto Largest = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // No LZ4 block unpacks to more than this many times its own length, so a size beyond it is refused before its
    // pixels are made: a damaged index line would otherwise cost gigabytes for one picture, or end the game.
    constexpr std::size_t MaxExpansion = 255;
    const std::size_t plainSize = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Pixel);
    if (size.x < 0 || size.y < 0 || plainSize > Largest || bytes.size() > Largest ||
        plainSize > bytes.size() * MaxExpansion) {
        throw std::runtime_error("The packed pixels are out of range");
    }
    Bitmap bitmap(size);
    const int unpacked = LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(bitmap.Bytes()),
                                             static_cast<int>(bytes.size()), static_cast<int>(plainSize));
    if (unpacked != static_cast<int>(plainSize)) throw std::runtime_error("The packed pixels are damaged");
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    stream << ToPng() << std::flush;
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
}
