#pragma once

#include <deque>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Renderer.h"

/// A ribbon along the way that its object has just come, narrowing and fading towards its tail.
///
/// Properties: `seconds`, `width`, `endWidth`, `color`, `endColor`, `additive`, and an optional `sprite`, which is
/// stretched along the ribbon with its right edge at the head.
class TrailRenderer final : public Renderer {
public:
    /// Forgets the way so far; call it after a jump.
    void Clear() { _points.clear(); }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };

    void Configure(const Properties& properties) override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    /// The ribbon's left and right edge at one of its points.
    std::array<DrawList::Vertex, 2> CrossSection(std::size_t index) const;

    Sprite _sprite;
    Blend _blend = Blend::Normal;
    float _seconds = 0.4f;
    float _width = 16;
    float _endWidth = 0;
    Color _color;
    Color _endColor{1, 1, 1, 0};
    /// Oldest first.
    std::deque<Point> _points;
};
