#pragma once

#include "base/Geometry.h"

/// What a widget holds on to, in fractions of its parent's rectangle from the bottom left. Along an axis on which the
/// two differ, the widget stretches between them.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static constexpr Anchors At(Vec2 point) { return {point, point}; }
    Vec2 Centre() const { return (min + max) / 2.0f; }

    friend bool operator==(const Anchors&, const Anchors&) = default;
};

/// In templates these are "top-left", "center", "stretch-x" and so on.
namespace Anchor {

constexpr Anchors TopLeft = Anchors::At({0, 1});
constexpr Anchors Top = Anchors::At({0.5f, 1});
constexpr Anchors TopRight = Anchors::At({1, 1});
constexpr Anchors Left = Anchors::At({0, 0.5f});
constexpr Anchors Center = Anchors::At({0.5f, 0.5f});
constexpr Anchors Right = Anchors::At({1, 0.5f});
constexpr Anchors BottomLeft = Anchors::At({0, 0});
constexpr Anchors Bottom = Anchors::At({0.5f, 0});
constexpr Anchors BottomRight = Anchors::At({1, 0});

constexpr Anchors Stretch{{0, 0}, {1, 1}};
constexpr Anchors StretchX{{0, 0.5f}, {1, 0.5f}};
constexpr Anchors StretchY{{0.5f, 0}, {0.5f, 1}};
/// Along the whole of one edge.
constexpr Anchors StretchTop{{0, 1}, {1, 1}};
constexpr Anchors StretchBottom{{0, 0}, {1, 0}};
constexpr Anchors StretchLeft{{0, 0}, {0, 1}};
constexpr Anchors StretchRight{{1, 0}, {1, 1}};

}  // namespace Anchor
