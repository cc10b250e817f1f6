#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"

/// One pixel, its colour premultiplied by its opacity. In memory it is Cairo's ARGB32 and FFmpeg's BGRA.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);

    friend bool operator==(Pixel, Pixel) = default;
};

/// A picture in main memory: rows from the top down, with no gap between them.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {});

    /// Pictures that come from outside may be no larger than this a side.
    static constexpr int LargestDecodedSide = 4096;

    /// Throws `std::runtime_error` when the bytes are not a PNG, or are one larger than `LargestDecodedSide` a side.
    static Bitmap FromPng(std::string_view bytes);
    std::string ToPng() const;
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    /// The pixels as they lie in memory, in one LZ4 block: about a PNG's size, and read some twenty times quicker,
    /// since nothing is filtered or converted on the way in.
    std::string ToPacked() const;
    /// Throws `std::runtime_error` when the bytes do not unpack to exactly `size`'s pixels.
    static Bitmap FromPacked(std::string_view bytes, Vec2Int size);

    Vec2Int Size() const { return {_width, _height}; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }

    Pixel& At(int x, int row) { return _pixels[row * _width + x]; }
    const Pixel& At(int x, int row) const { return _pixels[row * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }
    /// Becomes `size`, keeping the first pixels as they lie in memory: for a picture made smaller in its own room,
    /// which it keeps until `GiveBackRoom`.
    void KeepFirst(Vec2Int size);
    void GiveBackRoom() { _pixels.shrink_to_fit(); }

    /// The pixels as other libraries take them.
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(_pixels.data()); }
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(_pixels.data()); }
    int BytesPerRow() const { return _width * static_cast<int>(sizeof(Pixel)); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};
