/*
 * Turns sprites, gauges and quads into coloured triangles in target pixels, gathered into batches.
 * The drawing methods choose a `Brush`, which says how the texture is shown, and build convex
 * `Polygon`s in the shape's own space. `Add` moves these to pixels, applies the current opacity
 * and shade, cuts them to the innermost clip and appends them as fans. View, opacity, shade and
 * clips are state read at each call, so they must be set before the shapes they are to affect.
 * Order is kept throughout, as later triangles lie over earlier ones.
 */
#include "engine/drawing/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/drawing/Texture.h"

namespace {

using Vertex = DrawList::Vertex;

/// Past this many texels to a pixel, bilinear filtering starts to shimmer.
constexpr float MostTexelsPerPixel = 1.7f;
// Also ends the loop in `MakeBrush` when a shape has no size in pixels and its density is
// infinite.
constexpr int MostHalvings = 5;
/// Each amount of grey is another copy of the texture, so a fade goes in steps.
constexpr float GreySteps = 8;
/// The texture coordinates at a rectangle's bottom left and top right.
constexpr Rect WholeTexture{{0, 1}, {1, 0}};

/// A colour byte for a value from 0 to 255, rounded half up.
std::uint8_t ByteOf(float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative here, and another rounding would change pixels.
    return static_cast<std::uint8_t>(value + 0.5f);
}

// Mixes every part of a corner, for a new one where a cut crosses an edge. `t` must lie from 0 to
// 1, so that the channels stay within a byte. `Add` also uses it to fade a colour from nothing.
Vertex Between(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [&](std::uint8_t Pixel::* channel) {
        return ByteOf(from.color.*channel + (to.color.*channel - from.color.*channel) * t);
    };
    return {from.position + (to.position - from.position) * t,
            from.uv + (to.uv - from.uv) * t,
            {mix(&Pixel::b), mix(&Pixel::g), mix(&Pixel::r), mix(&Pixel::a)}};
}

/// The colour with only `shade` of its light: what it hides, or adds unhidden, stays as it was.
Pixel Shaded(Pixel color, float shade) {
    const auto dim = [shade](std::uint8_t channel) { return ByteOf(channel * shade); };
    return {dim(color.b), dim(color.g), dim(color.r), color.a};
}

// An amount of 0.3 gives 2.4, rounded to 2 steps, hence 0.25. Zero or less also drops the factors,
// so that ungreyed shapes compare equal in `BatchFor` whatever factors they came with.
Greying InSteps(Greying grey) {
    if (grey.amount <= 0) return {};
    return {std::round(std::min(grey.amount, 1.0f) * GreySteps) / GreySteps, grey.factors};
}

/// What keeps two borders from overlapping within `room`.
float ShrinkToFit(float borders, float room) {
    return borders > room ? room / borders : 1;
}

}  // namespace

// What the polygons of one draw call share. The texture is only a reference, so a brush must not
// outlive the pointer it was made from.
struct DrawList::Brush {
    const std::shared_ptr<const Texture>& texture;
    Affine toPixels;
    Greying grey;
    int halvings;
    Pixel color;
};

/// A convex shape that can be cut along straight lines.
class DrawList::Polygon {
public:
    explicit Polygon(const std::array<Vertex, 4>& corners) { std::ranges::copy(corners, _corners.begin()); }

    Polygon(const Rect& rect, const Rect& uv, Pixel color)
        : Polygon({{{rect.min, uv.min, color},
                    {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                    {rect.max, uv.max, color},
                    {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}}) {}

    std::span<Vertex> Corners() { return {_corners.data(), _count}; }

    /// Keeps the side of the line through `point` that `inward` points to.
    Polygon& Cut(Vec2 point, Vec2 inward) {
        // A copy is read while the corners are written anew in place. Depth is the distance inside
        // the line, scaled by the length of `inward`: an edge from depth 3 to -1 is crossed at 3 /
        // 4 of its way.
        const Polygon whole = *this;
        _count = 0;
        for (std::size_t i = 0; i < whole._count; ++i) {
            const Vertex& from = whole._corners[i];
            const Vertex& to = whole._corners[(i + 1) % whole._count];
            const float fromDepth = glm::dot(from.position - point, inward);
            const float toDepth = glm::dot(to.position - point, inward);
            if (fromDepth >= 0) Append(from);
            // Strictly less than zero, so a corner exactly on the line is kept once and not added
            // again as a crossing.
            if (fromDepth * toDepth < 0) Append(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return *this;
    }

private:
    void Append(const Vertex& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    }

    /// Four corners, and one more for each cut: two of a fill and four of a clip.
    std::array<Vertex, 10> _corners;
    std::size_t _count = 4;
};

DrawList::DrawList(Vec2Int targetSize, Color background) {
    Reset(targetSize, background);
}

void DrawList::Reset(Vec2Int targetSize, Color background) {
    _targetSize = targetSize;
    _background = background;
    _view = {};
    _opacity = 1;
    _shade = 1;
    // The whole target is the first clip. `PopClip` never removes it, so there is always a last
    // clip to read.
    _clips = {Rect{Vec2(0), Vec2(targetSize)}};
    // Clearing keeps the vectors' memory for the next picture.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::PushClip(const Rect& rect, const Affine& placement) {
    // Worked out in pixels with the view of this moment; a later `SetView` does not move it. A
    // turned `rect` clips to the upright box around it.
    _clips.push_back(_clips.back().Intersection((_view * placement).Bounds(rect)));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

bool DrawList::IsVisible(const Rect& rect, const Affine& placement) const {
    return _clips.back().Overlaps((_view * placement).Bounds(rect));
}

Pixel DrawList::VertexColor(Color tint, Blend blend) {
    Pixel color = Pixel::From(tint);
    // The colour is already multiplied by the tint's opacity, so a fainter tint still adds less
    // light.
    if (blend == Blend::Additive) color.a = 0;
    return color;
}

void DrawList::Draw(const Sprite& sprite, const Affine& placement, const Paint& paint) {
    DrawStretched(sprite, sprite.Bounds(), placement, paint);
}

void DrawList::DrawStretched(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint) {
    if (!sprite || rect.IsEmpty()) return;
    const Brush brush = MakeBrush(sprite, rect.Size(), placement, paint);
    // Four zero bytes neither add nor hide anything. Black in the normal blend has an opacity and
    // is still drawn.
    if (brush.color != Pixel{}) Add(Polygon(rect, WholeTexture, brush.color), brush);
}

template <typename Visit>
void DrawList::ForEachSlice(const Sprite& sprite, const Rect& rect, float borderScale, Visit visit) {
    const Borders& borders = sprite.SliceBorders();
    const Vec2 low(borders.left, borders.bottom);
    const Vec2 high(borders.right, borders.top);
    // Both directions shrink alike, so that round corners stay round.
    const Vec2 wanted = (low + high) * borderScale;
    // Borders of 10 and 10 in a room of 10 want 20, so they are halved to 5 each and the middle
    // vanishes.
    const float scale =
        borderScale * std::min(ShrinkToFit(wanted.x, rect.Size().x), ShrinkToFit(wanted.y, rect.Size().y));

    const std::array edges{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The same cuts as shares of the sprite, untouched by `scale`: a shrunk border still shows its
    // whole part of the texture. Up is positive here but not in the texture, hence the `1 -`
    // below.
    const std::array shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Rect uv{{shares[x].x, 1 - shares[y].y}, {shares[x + 1].x, 1 - shares[y + 1].y}};
            if (!slice.IsEmpty()) visit(slice, uv);
        }
    }
}

void DrawList::DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint,
                          float borderScale) {
    if (!sprite.IsSliced()) return DrawStretched(sprite, rect, placement, paint);
    // The borders set the texture's density, not `rect`: a wide panel's corners are still drawn at
    // border size, and would shimmer or blur if judged by the stretched middle.
    const Brush brush = MakeBrush(sprite, sprite.Size() * borderScale, placement, paint);
    if (rect.IsEmpty() || brush.color == Pixel{}) return;
    ForEachSlice(sprite, rect, borderScale,
                 [&](const Rect& slice, const Rect& uv) { Add(Polygon(slice, uv, brush.color), brush); });
}

void DrawList::DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const Affine& placement,
                          const Paint& paint) {
    if (fill.amount >= 1) return DrawSliced(sprite, rect, placement, paint);
    // Written as a negation so that a NaN amount also draws nothing.
    if (!sprite || rect.IsEmpty() || !(fill.amount > 0)) return;

    const Brush brush = MakeBrush(sprite, sprite.IsSliced() ? sprite.Size() : rect.Size(), placement, paint);
    const float direction = fill.reversed ? -1 : 1;
    const Vec2 centre = rect.Centre();
    // Each slice is cut by lines placed from the centre of the whole `rect`, so the pieces meet
    // along one edge. Without borders only the middle slice has any size, and it is the entire
    // picture.
    ForEachSlice(sprite, rect, 1, [&](const Rect& slice, const Rect& uv) {
        Polygon shape(slice, uv, brush.color);
        if (fill.method != FillMethod::Radial) {
            const Vec2 forward = fill.method == FillMethod::Horizontal ? Vec2(direction, 0) : Vec2(0, direction);
            // For a width of 200 and an amount of 0.25 the line lies 50 left of the centre, and
            // what is left of it stays. Reversed, it lies 50 to the right and the right end stays.
            return Add(shape.Cut(centre + forward * rect.Size() * (fill.amount - 0.5f), -forward), brush);
        }
        // More than half a turn is not convex: the first half goes whole, and the hand cuts the second.
        Vec2 half(direction, 0);
        if (fill.amount > 0.5f) {
            Add(Polygon(shape).Cut(centre, half), brush);
            half = -half;
        }
        const float angle = fill.amount * 2 * std::numbers::pi_v<float>;
        // The hand's angle runs from the top. At 0.25 the second cut keeps the upper side, leaving
        // the top right quarter. At 0.75 the right half is already drawn, `half` points left, and
        // the lower left quarter is added.
        Add(shape.Cut(centre, half).Cut(centre, {-direction * std::cos(angle), std::sin(angle)}), brush);
    });
}

void DrawList::DrawRect(const Rect& rect, const Affine& placement, const Paint& paint) {
    DrawStretched(Sprite::White(), rect, placement, paint);
}

void DrawList::DrawQuad(const Sprite& sprite, std::array<Vertex, 4> corners) {
    // The corners carry their own colours and go through the view alone, with no greying or
    // halving.
    Add(Polygon(corners), Brush{(sprite ? sprite : Sprite::White()).GetTexture(), _view, {}, 0, {}});
}

DrawList::Brush DrawList::MakeBrush(const Sprite& sprite, Vec2 drawnSize, const Affine& placement,
                                    const Paint& paint) const {
    const Affine toPixels = _view * placement;
    const Vec2 pixels = drawnSize * Vec2(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
    // The lesser density of the two directions decides, so a picture squeezed one way is not
    // blurred in the other. A texture of 512 drawn over 100 pixels goes 5.12, 2.56, 1.28: two
    // halvings.
    const Vec2 texelsPerPixel = Vec2(sprite.GetTexture()->Size()) / pixels;
    int halvings = 0;
    for (float density = std::min(texelsPerPixel.x, texelsPerPixel.y);
         density > MostTexelsPerPixel && halvings < MostHalvings; density /= 2) {
        ++halvings;
    }
    return {sprite.GetTexture(), toPixels, InSteps(paint.grey), halvings, VertexColor(paint.tint, paint.blend)};
}

// Takes the polygon by value, since its corners are moved and cut here.
void DrawList::Add(Polygon polygon, const Brush& brush) {
    Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vertex& corner : polygon.Corners()) {
        corner.position = brush.toPixels.Apply(corner.position);
        // One broken corner drops the whole shape, before it can reach the box or the cuts.
        if (!std::isfinite(corner.position.x + corner.position.y)) return;
        box = box.Including(corner.position);
        // All four channels fade together, as the colour is premultiplied. This comes before the
        // cuts, so that new corners mix colours already faded.
        if (_opacity < 1) corner.color = Between({}, corner, _opacity).color;
        if (_shade < 1) corner.color = Shaded(corner.color, _shade);
    }

    const Rect& clip = _clips.back();
    if (!clip.Overlaps(box)) return;
    // Only sides that the shape crosses are cut, so one wholly inside keeps its corners as they
    // are.
    if (box.min.x < clip.min.x) polygon.Cut(clip.min, {1, 0});
    if (box.min.y < clip.min.y) polygon.Cut(clip.min, {0, 1});
    if (box.max.x > clip.max.x) polygon.Cut(clip.max, {-1, 0});
    if (box.max.y > clip.max.y) polygon.Cut(clip.max, {0, -1});

    const std::span<const Vertex> corners = polygon.Corners();
    const int count = static_cast<int>(corners.size());
    // Must come before `BatchFor`, or a shape cut away to nothing would leave an empty batch.
    if (count < 3 || brush.texture->Size().x <= 0 || brush.texture->Size().y <= 0) return;

    // Must come before the vertices go in, since a new batch takes its start from the present
    // sizes.
    Batch& batch = BatchFor(brush);
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan; one at a time, since inserting a list of three costs more than the three indices themselves.
    for (int i = 2; i < count; ++i) {
        // Five corners give 0 1 2, 0 2 3 and 0 3 4, which covers the shape because it is convex.
        // Indices count from the start of the whole list, not of the batch.
        _indices.push_back(first);
        _indices.push_back(first + i - 1);
        _indices.push_back(first + i);
    }
    batch.vertexCount += count;
    batch.indexCount += (count - 2) * 3;
}

DrawList::Batch& DrawList::BatchFor(const Brush& brush) {
    // Only the last batch may grow; joining an earlier one would put the shape beneath those drawn
    // since.
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == brush.texture && last.grey == brush.grey && last.halvings == brush.halvings) return last;
    }
    return _batches.emplace_back(Batch{.texture = brush.texture,
                                       .grey = brush.grey,
                                       .halvings = brush.halvings,
                                       .firstVertex = static_cast<int>(_vertices.size()),
                                       .firstIndex = static_cast<int>(_indices.size())});
}
