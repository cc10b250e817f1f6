#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/drawing/Bitmap.h"

/// Pixels that can be drawn. A device makes its own copy when it first meets them, so a texture needs no window.
class Texture {
public:
    using Source = std::function<Bitmap()>;

    /// Holds its pixels: a line of text, a frame of a video.
    explicit Texture(Bitmap pixels);
    /// Holds none: `source` makes them whenever a device asks.
    Texture(Vec2Int size, Source source);

    Vec2Int Size() const { return _size; }
    bool HoldsPixels() const { return _pixels != nullptr; }
    std::shared_ptr<const Bitmap> Pixels() const;
    /// The pixels as a bitmap of the caller's own, to change: made by the source, or else a copy of those held.
    Bitmap OwnPixels() const;
    void SetPixels(Bitmap pixels);

    /// Stands for the present pixels, and is never used for any others.
    std::uint64_t ContentId() const { return _contentId; }

private:
    Vec2Int _size;
    std::uint64_t _contentId;
    std::shared_ptr<const Bitmap> _pixels;
    Source _source;
};
