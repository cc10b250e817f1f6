#pragma once

#include <glm/glm.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A mapping of the plane: scale, rotation and mirroring, then a shift.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales first, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The smallest rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// A mapping that flattens the plane has no inverse; everything then maps to the origin.
    Affine Inverse() const;

    /// `inner` first, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.ApplyToVector(inner.xAxis), outer.ApplyToVector(inner.yAxis), outer.Apply(inner.origin)};
    }
};
