#include "engine/input/Collider.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

/// A world's colliders, newest first.
class ColliderSystem final : public WorldSystem {
public:
    std::list<Collider*> colliders;
};

Collider::Collider() : _system(World::Current().System<ColliderSystem>()) {
    _registration = _system->colliders.insert(_system->colliders.begin(), this);
}

Collider::~Collider() {
    if (_system) _system->colliders.erase(_registration);
}

std::vector<Handle<Collider>> Collider::PickAll(Vec2 worldPoint) {
    std::vector<Handle<Collider>> hits;
    for (Collider* collider : World::Current().System<ColliderSystem>().colliders) {
        if (collider->IsRunning() && collider->Contains(worldPoint)) hits.emplace_back(collider);
    }
    std::ranges::stable_sort(hits, {}, [](const Handle<Collider>& hit) { return hit->Object().Position().z; });
    return hits;
}

Handle<Collider> Collider::Pick(Vec2 worldPoint, std::string_view tag) {
    for (const Handle<Collider>& hit : PickAll(worldPoint)) {
        if (tag.empty() || hit->Tag() == tag) return hit;
    }
    return nullptr;
}

bool Collider::Contains(Vec2 worldPoint) const {
    // The bounds also rule out an object scaled to nothing, whose placement has no inverse.
    if (!Bounds().Contains(worldPoint)) return false;
    return ShapeContains(Object().LocalToWorld().Inverse().Apply(worldPoint) - _offset);
}

Rect Collider::Bounds() const {
    const Rect shape = ShapeBounds();
    return Object().LocalToWorld().Bounds({shape.min + _offset, shape.max + _offset});
}

void Collider::Configure(const Properties& properties) {
    properties.Read("offset", _offset);
}

void Collider::CopyState(const Component& original) {
    _offset = static_cast<const Collider&>(original)._offset;
}

void BoxCollider::Configure(const Properties& properties) {
    Collider::Configure(properties);
    properties.Read("size", _size);
}

void BoxCollider::CopyState(const Component& original) {
    Collider::CopyState(original);
    _size = static_cast<const BoxCollider&>(original)._size;
}

void CircleCollider::Configure(const Properties& properties) {
    Collider::Configure(properties);
    properties.Read("radius", _radius);
}

void CircleCollider::CopyState(const Component& original) {
    Collider::CopyState(original);
    _radius = static_cast<const CircleCollider&>(original)._radius;
}

void PolygonCollider::Configure(const Properties& properties) {
    Collider::Configure(properties);
    properties.Read("points", _points);
}

void PolygonCollider::CopyState(const Component& original) {
    Collider::CopyState(original);
    _points = static_cast<const PolygonCollider&>(original)._points;
}

bool PolygonCollider::ShapeContains(Vec2 point) const {
    // Inside when a ray to the right crosses the outline an odd number of times.
    bool isInside = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 from = _points[i];
        const Vec2 to = _points[(i + 1) % _points.size()];
        if ((from.y > point.y) == (to.y > point.y)) continue;
        const float crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossing > point.x) isInside = !isInside;
    }
    return isInside;
}

Rect PolygonCollider::ShapeBounds() const {
    if (_points.empty()) return {};
    Rect bounds{_points.front(), _points.front()};
    for (const Vec2 point : _points) bounds = bounds.Including(point);
    return bounds;
}
