/*
 * Records where the object has been and draws that way as a ribbon of quads. Each late update
 * drops points older than `_seconds` from the front and adds the newest at the back; drawing joins
 * neighbouring points through their cross sections, so fewer than two points draw nothing.
 */
#include "engine/drawing/effects/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/DrawingProperties.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(TrailRenderer);

namespace {

constexpr float ShortestStep = 2;

}  // namespace

void TrailRenderer::LateUpdate() {
    while (!_points.empty() && Time::Now() - _points.front().time > _seconds) _points.pop_front();
    const Vec2 position(Object().Position());
    // An object at rest adds no points, so its ribbon runs out as the old ones age.
    if (_points.empty() || glm::distance(_points.back().position, position) >= ShortestStep) {
        _points.push_back({position, Time::Now()});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const auto [backLeft, backRight] = CrossSection(i - 1);
        const auto [frontLeft, frontRight] = CrossSection(i);
        list.DrawQuad(_sprite, {backLeft, backRight, frontRight, frontLeft});
    }
}

std::array<DrawList::Vertex, 2> TrailRenderer::CrossSection(std::size_t index) const {
    const Point& point = _points[index];
    const Point& before = _points[index == 0 ? 0 : index - 1];
    const Point& after = _points[std::min(index + 1, _points.size() - 1)];
    // Where the way doubles back, the neighbours may coincide; the floor under the divisor then
    // gives a zero vector instead of NaN.
    const Vec2 forward =
        (after.position - before.position) / std::max(glm::distance(after.position, before.position), ShortestStep);

    // With 0.4 seconds and widths 16 to 0, a point 0.1 seconds old has age 0.25: width 12, 6 to
    // either side, and texture coordinate 0.75.
    const float age = std::min(static_cast<float>(Time::Now() - point.time) / _seconds, 1.0f);
    const Vec2 left = Vec2(-forward.y, forward.x) * std::lerp(_width, _endWidth, age) / 2.0f;
    const Pixel color = DrawList::VertexColor(Lerp(_color, _endColor, age), _blend);
    return {{{point.position + left, {1 - age, 0}, color}, {point.position - left, {1 - age, 1}, color}}};
}

void TrailRenderer::Configure(const Properties& properties) {
    Renderer::Configure(properties);
    _sprite = ReadSprite(properties);
    _blend = ReadBlend(properties);
    properties.Read("seconds", _seconds);
    if (_seconds <= 0) properties.Fail("a trail's seconds must be above zero");
    properties.Read("width", _width);
    properties.Read("endWidth", _endWidth);
    properties.Read("color", _color);
    // Read after `_color`, whose transparent form is the default.
    _endColor = properties.Find<Color>("endColor").value_or(_color.WithAlpha(0));
}
