#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

class ColliderSystem;

/// An area of the world by which its object can be picked, while it is running. It moves, turns and scales with the
/// object.
///
/// Properties: `offset`.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// The running colliders that hold a point of the world, nearest first: by z, and among equals the one made last.
    static std::vector<Handle<Collider>> PickAll(Vec2 worldPoint);
    /// The nearest of those whose object has this tag; with no tag, the nearest of all.
    static Handle<Collider> Pick(Vec2 worldPoint, std::string_view tag = {});

    const std::string& Tag() const { return Object().Tag(); }
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) {
        _offset = offset;
        ShapeChanged();
    }

    bool Contains(Vec2 worldPoint) const;
    /// A box in the world that holds the area.
    Rect Bounds() const;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    /// Each change to the shape must say so, since the bounds are kept until the shape or the placement changes.
    void ShapeChanged();

private:
    // Both in the object's own space, measured from the offset.
    virtual bool ShapeContains(Vec2 point) const = 0;
    virtual Rect ShapeBounds() const = 0;
    void OnPlacementMoved() override { ShapeChanged(); }
    Rect WorkedOutBounds() const;

    friend class ColliderSystem;

    Vec2 _offset{0};
    Handle<ColliderSystem> _system;
    /// Where the system keeps this one's bounds.
    std::size_t _entry = 0;
};

/// A rectangle centred on the offset. Properties: `size`.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) {
        _size = size;
        ShapeChanged();
    }

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    bool ShapeContains(Vec2 point) const override { return ShapeBounds().Contains(point); }
    Rect ShapeBounds() const override { return Rect::Around(Vec2(0), _size); }

    Vec2 _size{100};
};

/// A disc centred on the offset. Properties: `radius`.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        ShapeChanged();
    }

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    bool ShapeContains(Vec2 point) const override { return glm::length(point) <= _radius; }
    Rect ShapeBounds() const override { return {Vec2(-_radius), Vec2(_radius)}; }

    float _radius = 50;
};

/// Any closed outline, convex or not. Properties: `points`, as "x y, x y, x y".
class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) {
        _points = std::move(points);
        ShapeChanged();
    }

private:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;
    bool ShapeContains(Vec2 point) const override;
    Rect ShapeBounds() const override;

    std::vector<Vec2> _points;
};
