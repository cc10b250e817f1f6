#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Paint.h"
#include "engine/drawing/Sprite.h"

/// One picture as triangles, back to front, for a `RenderDevice` to draw. Shapes are given in a space of their own
/// (y up), which `placement` and then the view map to the target's pixels, counted from its bottom left.
/// Clipping cuts the triangles and blending is part of their colour, so neither ends a batch.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        /// (0, 0) is the texture's top left and (1, 1) its bottom right.
        Vec2 uv;
        /// Multiplies the texture. With an opacity of zero it adds light and hides nothing.
        Pixel color;
    };

    /// Neighbouring triangles that show one texture in the same way. They use only the batch's own vertices.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        Greying grey;
        /// How many times the texture is halved first, because it is drawn small.
        int halvings = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    explicit DrawList(Vec2Int targetSize = {0, 0}, Color background = {0, 0, 0, 0});

    /// Begins a new picture in the memory of the last.
    void Reset(Vec2Int targetSize, Color background = {0, 0, 0, 0});
    Vec2Int TargetSize() const { return _targetSize; }
    Color Background() const { return _background; }
    void SetBackground(Color background) { _background = background; }

    /// From the world to the target's pixels; no change at first.
    const Affine& View() const { return _view; }
    void SetView(const Affine& view) { _view = view; }

    /// Fades all that follows; 1 at first.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// Darkens all that follows by this share of its light, keeping how much it hides; 1 at first.
    float Shade() const { return _shade; }
    void SetShade(float shade) { _shade = shade; }

    /// Keeps what follows inside the upright box around `rect`, and inside the clips pushed before.
    void PushClip(const Rect& rect, const Affine& placement = {});
    void PopClip();
    /// False when nothing within `rect` would be seen.
    bool IsVisible(const Rect& rect, const Affine& placement = {}) const;

    /// At its own size, its pivot at the placement's origin.
    void Draw(const Sprite& sprite, const Affine& placement, const Paint& paint = {});
    void DrawStretched(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint = {});
    /// Stretches only the middle. Borders are `borderScale` times their size, and shrink if `rect` is too small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Affine& placement, const Paint& paint = {},
                    float borderScale = 1);
    /// Part of what `DrawSliced` would draw.
    void DrawFilled(const Sprite& sprite, const Rect& rect, const Fill& fill, const Affine& placement,
                    const Paint& paint = {});
    /// A plain rectangle in the paint's tint.
    void DrawRect(const Rect& rect, const Affine& placement, const Paint& paint);
    /// Any four corners, in order around the shape, placed in the world. An empty sprite gives plain colour.
    void DrawQuad(const Sprite& sprite, std::array<Vertex, 4> corners);

    static Pixel VertexColor(Color tint, Blend blend);

    std::span<const Vertex> Vertices() const { return _vertices; }
    /// Three to a triangle, into `Vertices`.
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct Brush;
    class Polygon;

    Brush MakeBrush(const Sprite& sprite, Vec2 drawnSize, const Affine& placement, const Paint& paint) const;
    template <typename Visit>
    static void ForEachSlice(const Sprite& sprite, const Rect& rect, float borderScale, Visit visit);
    void Add(Polygon polygon, const Brush& brush);
    Batch& BatchFor(const Brush& brush);

    Vec2Int _targetSize;
    Color _background;
    Affine _view;
    float _opacity = 1;
    float _shade = 1;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};
