#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"

class Bitmap;
class Texture;

/// The edges of a nine-slice picture that keep their size when it is stretched, in units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Borders&, const Borders&) = default;
};

/// A picture with a size in units and a pivot. It is cheap to copy, and answers without loading any pixels.
/// A sprite made from nothing is empty: it has no size and draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// `bounds` is where the whole texture lies around the pivot, y up.
    Sprite(std::shared_ptr<const Texture> texture, Rect bounds, Borders borders = {}, std::string name = {});

    /// A sprite with its pivot at the centre.
    static Sprite FromBitmap(Bitmap pixels, float pixelsPerUnit = 1, std::string name = {});
    /// One white pixel, which a tint gives any plain colour.
    static const Sprite& White();

    const std::string& Name() const { return Shared().name; }
    const Rect& Bounds() const { return Shared().bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    /// From the bottom left corner, in units.
    Vec2 Pivot() const { return -Bounds().min; }
    const Borders& SliceBorders() const { return Shared().borders; }
    bool IsSliced() const { return SliceBorders() != Borders{}; }
    const std::shared_ptr<const Texture>& GetTexture() const { return Shared().texture; }

    explicit operator bool() const { return _data != nullptr; }
    friend bool operator==(const Sprite&, const Sprite&) = default;

private:
    struct Data {
        std::shared_ptr<const Texture> texture;
        Rect bounds;
        Borders borders;
        std::string name;
    };

    const Data& Shared() const { return _data ? *_data : Nothing; }

    static const Data Nothing;
    std::shared_ptr<const Data> _data;
};
