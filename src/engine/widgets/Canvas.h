#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/drawing/Renderer.h"
#include "engine/widgets/Widget.h"

class WidgetSystem;

enum class CanvasSpace { Screen, World };

/// Lays out and draws the widgets below it in tree order, and with them any sprites and particles there.
///
/// A screen canvas is drawn over the cameras. It is at least 1280 x 720 units, longer in one direction when the screen
/// has another shape; in a window taller than wide it narrows, down to 900 units, so that its text stays legible. It
/// places and scales its own object so that positions in the world are the screen's pixels.
/// A world canvas is sorted with the sprites. A canvas inside another is simply part of it, unless it has an order.
///
/// Properties: `space` ("screen" or "world"), `order`, `sortingLayer`, and those of `Widget`.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};
    /// Pixels to a unit of a screen canvas.
    static float ScreenScale();
    /// In units of a screen canvas.
    static Vec2 ScreenSize();

    Canvas();
    ~Canvas() override;

    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space);
    /// Sorts an inner canvas among the outermost ones, free of the clips above it; with none, it is back in its place.
    void SetOwnOrder(std::optional<int> order);

    bool IsOutermost() const { return &Outermost() == this; }
    /// Where a point of this canvas's world is seen. Nowhere, when no camera shows the canvas.
    std::optional<Vec2> ToScreen(Vec2 point) const;
    std::optional<Vec2> FromScreen(Vec2 screenPoint) const;
    /// The mapping behind both, for one who maps many points in a row.
    std::optional<Affine> ToScreenMapping() const;

    /// Keeps an outermost screen canvas on the screen.
    void FitToScreen();
    /// See `WidgetTree::RequestLayout`.
    void RequestLayout() {
        _needsLayout = true;
        ++_layoutRequests;
    }
    /// Goes up with every request, so that what is worked out from the laid-out tree can be kept until the next one.
    std::uint64_t LayoutRequests() const { return _layoutRequests; }
    /// Whether the tree is to be laid out now, which it then no longer needs until a new request.
    bool TakeLayoutRequest();
    /// See `WidgetTree::RequestLayoutBelow`.
    void RequestLayoutBelow(SceneObject& part);
    /// The parts of the tree to be laid out now on their own, when the whole tree is not; then none until new requests.
    std::vector<Handle<SceneObject>> TakePartsToLayOut() { return std::exchange(_partsToLayOut, {}); }

    /// For a world canvas that draws its tree: a box round what the tree shows, with room for what moves within it
    /// between two layouts, so that a frame leaves out a canvas that no camera sees. None for the others.
    std::optional<Rect> Bounds() const override;
    /// How many times `Bounds` has worked the box out afresh.
    std::uint64_t BoxesWorkedOut() const { return _boxesWorkedOut; }
    bool IsInScreenSpace() const override { return Outermost()._space == CanvasSpace::Screen; }
    bool DrawsItsTree() const override;
    void Draw(DrawList& list) override;

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    void Bind() override;
    void OnEnable() override;

    const Canvas& Outermost() const;
    /// What the tree shows, worked out afresh.
    Rect ShownArea() const;

    CanvasSpace _space = CanvasSpace::Screen;
    bool _hasOwnOrder = false;
    bool _isFitted = false;
    bool _needsLayout = true;
    std::uint64_t _layoutRequests = 0;
    std::vector<Handle<SceneObject>> _partsToLayOut;
    /// The screen's size in units when the tree was last laid out.
    Vec2 _laidOutScreen{0};
    /// The outermost canvas as last found, and the shape of the tree then.
    mutable const Canvas* _outermost = nullptr;
    mutable std::uint64_t _outermostShape = 0;
    /// The box as last worked out, kept until the tree's layout, its shape or where the canvas stands changes, and for
    /// a few frames at most, since a part may also be moved by itself.
    struct KeptBounds {
        Rect box;
        std::uint64_t layoutRequests;
        std::uint64_t shape;
        Affine placement;
        std::int64_t frame;
    };
    mutable std::optional<KeptBounds> _keptBounds;
    mutable std::uint64_t _boxesWorkedOut = 0;
    Handle<WidgetSystem> _widgets;
};
