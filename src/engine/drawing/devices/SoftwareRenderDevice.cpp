/*
 * Draws a list of textured triangles into a bitmap on the processor. The picture starts as the
 * list's background, and batches are blended over it in their order, so later ones cover earlier
 * ones. Each triangle is cut into rows of pixel centres, each row into a span between two edge
 * crossings, and each pixel of a span blends a filtered texel, tinted by the vertex colours, over
 * what is there.
 */
#include "engine/drawing/devices/SoftwareRenderDevice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/devices/TextureVariant.h"

namespace {

using Vertex = DrawList::Vertex;
/// Blue, green, red and opacity from 0 to 255, worked on together.
using Channels = float __attribute__((ext_vector_type(4)));
using Bytes = std::uint8_t __attribute__((ext_vector_type(4)));

constexpr float Full = 255;

Channels Unpack(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

Pixel Pack(Channels channels) {
    // Held within range before the half is added, so that 255 becomes 255.5 and is cut to 255
    // rather than wrapping round.
    const Channels clamped =
        __builtin_elementwise_min(__builtin_elementwise_max(channels, Channels(0)), Channels(Full));
    return std::bit_cast<Pixel>(__builtin_convertvector(clamped + 0.5f, Bytes));
}

template <typename T>
T Mix(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Bilinear, repeating the edges.
Channels Sample(const Bitmap& texture, Vec2 uv) {
    // Texel centres lie at halves: in a texture 4 wide, a `uv.x` of 0.5 gives 1.5, an even mix of
    // texels 1 and 2. The upper bound needs at least one texel, so empty textures must not get
    // here.
    const float x = std::clamp(uv.x * texture.Width() - 0.5f, 0.0f, texture.Width() - 1.0f);
    const float y = std::clamp(uv.y * texture.Height() - 0.5f, 0.0f, texture.Height() - 1.0f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.Width() - 1);
    const int bottom = std::min(top + 1, texture.Height() - 1);
    const auto along = [&](int row) {
        return Mix(Unpack(texture.At(left, row)), Unpack(texture.At(right, row)), x - left);
    };
    return Mix(along(top), along(bottom), y - top);
}

/// Where an edge crosses a row of pixel centres.
struct Crossing {
    float x;
    Vec2 uv;
    Channels color;
};

/// Two triangles that share an edge get the very same crossing, so that no pixel is missed or drawn twice.
Crossing Cross(const Vertex& lower, const Vertex& upper, float y) {
    const float t = (y - lower.position.y) / (upper.position.y - lower.position.y);
    return {Mix(lower.position.x, upper.position.x, t), Mix(lower.uv, upper.uv, t),
            Mix(Unpack(lower.color), Unpack(upper.color), t) / Full};
}

/// The first pixel whose centre is at or past `position`.
int FirstPixelFrom(float position, int count) {
    // From 2.5 to 4.5 this gives 2 and 4, so pixels 2 and 3 are drawn and pixel 4 is left to the
    // neighbour that starts there.
    return std::clamp(static_cast<int>(std::ceil(position - 0.5f)), 0, count);
}

void DrawSpan(Bitmap& target, int row, const Crossing& left, const Crossing& right, const Bitmap& texture) {
    const int end = FirstPixelFrom(right.x, target.Width());
    for (int x = FirstPixelFrom(left.x, target.Width()); x < end; ++x) {
        // No division by zero: crossings at the same `x` give an empty span.
        const float t = (x + 0.5f - left.x) / (right.x - left.x);
        const Channels texel = Sample(texture, Mix(left.uv, right.uv, t));
        if (texel.w == 0) continue;
        const Channels source = texel * Mix(left.color, right.color, t);
        Pixel& pixel = target.At(x, row);
        // Colour is premultiplied, so the source is added whole: at opacity 51 it leaves 0.8 of
        // the pixel beneath.
        pixel = Pack(source + Unpack(pixel) * (1 - source.w / Full));
    }
}

void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const Bitmap& texture) {
    // Sorting also hands each edge to `Cross` lower end first, whichever triangle it belongs to,
    // and a level edge is never crossed.
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const auto& [bottom, middle, top] = corners;
    const int end = FirstPixelFrom(top.position.y, target.Height());
    for (int y = FirstPixelFrom(bottom.position.y, target.Height()); y < end; ++y) {
        const float centre = y + 0.5f;
        Crossing left = Cross(bottom, top, centre);
        Crossing right = centre < middle.position.y ? Cross(bottom, middle, centre) : Cross(middle, top, centre);
        if (right.x < left.x) std::swap(left, right);
        // Positions count up from the bottom, bitmap rows down from the top: at height 100, `y` 0
        // is row 99.
        DrawSpan(target, target.Height() - 1 - y, left, right, texture);
    }
}

}  // namespace

Bitmap RenderToBitmap(const DrawList& list, SourcePixels sources) {
    Bitmap target(list.TargetSize(), Pixel::From(list.Background()));
    for (const DrawList::Batch& batch : list.Batches()) {
        const std::shared_ptr<const Bitmap> texture =
            sources == SourcePixels::Kept ? TextureVariant::PixelsOf(batch) : TextureVariant::FreshPixelsOf(batch);
        if (texture->IsEmpty()) continue;
        const auto corner = [&](int i) { return list.Vertices()[list.Indices()[batch.firstIndex + i]]; };
        for (int i = 0; i < batch.indexCount; i += 3) {
            DrawTriangle(target, {corner(i), corner(i + 1), corner(i + 2)}, *texture);
        }
    }
    return target;
}
