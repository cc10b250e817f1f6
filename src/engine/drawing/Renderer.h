#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/drawing/SortingLayer.h"
#include "engine/scene/Component.h"

class DrawList;
class RenderSystem;

/// A component that can be seen while it is running. Renderers are drawn by sorting layer, then order, then from the
/// largest z to the smallest; among equals the one made last is on top, so a template's parts stack as they are
/// written.
///
/// Properties: `sortingLayer`, `order`.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// A box in the world that holds all that is drawn. With none, the renderer is never culled.
    virtual std::optional<Rect> Bounds() const { return std::nullopt; }
    /// Such a renderer is drawn once, over all cameras, in the screen's pixels.
    virtual bool IsInScreenSpace() const { return false; }
    /// Such a renderer draws the ordinary renderers on and below its object, which are then not drawn by themselves.
    virtual bool DrawsItsTree() const { return false; }
    /// The list's view is already set. Must not change the game: many frames are never drawn.
    virtual void Draw(DrawList& list) = 0;

    /// How much of what it draws shows, over the opacity of its own colours, which an animation may be changing: 1 at
    /// first.
    float Fade() const { return _fade; }
    void SetFade(float fade) { _fade = fade; }

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

    /// For a class whose bounds change only with its object's placement and when it says `BoundsChanged`: the render
    /// system then files it by where it is, and a frame looks only at those that lie where a camera looks. One whose
    /// bounds come to change by themselves is no longer filed.
    void FileByBounds(bool isFiled);
    void BoundsChanged();
    /// For a class whose `DrawsItsTree` can change: says so when it does.
    void TreeRoleChanged();

private:
    friend class RenderSystem;

    void OnActivityChanged(bool active) override;
    void OnPlacementMoved() override { BoundsChanged(); }

    SortingLayer _sortingLayer = SortingLayer::DEFAULT;
    int _sortingOrder = 0;
    float _fade = 1;
    Handle<RenderSystem> _system;
    /// Counts up as renderers are made, so that equals can be drawn in that order.
    std::uint64_t _serial;
    bool _isListed = false;
    /// Its place among the system's active renderers that are not filed by bounds, while listed.
    std::size_t _listedAt = 0;

    // What the render system keeps of a renderer filed by its bounds.
    bool _isFiled = false;
    /// In the grid, or waiting to be put there again.
    bool _isInGrid = false;
    bool _isMoved = false;
    /// Too large or too strange to file, and so looked at by every camera.
    bool _isEverywhere = false;
    std::size_t _movedAt = 0;
    Vec2Int _firstCell{0};
    Vec2Int _lastCell{0};
    std::optional<Rect> _filedBounds;
    std::uint64_t _lastSearch = 0;
};
