#include "engine/input/Collider.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);

/// A world's colliders in the order they were made, each beside its bounds as last worked out. A pick looks at every
/// one, most of them far from its point and unmoved since the pick before, so it reads only these few bytes of those.
class ColliderSystem final : public WorldSystem {
public:
    struct Entry {
        Rect bounds;
        /// None once it has gone.
        Collider* collider;
        bool isStale = true;
    };

    std::size_t Add(Collider& collider) {
        entries.push_back({{}, &collider});
        return entries.size() - 1;
    }

    void Remove(std::size_t entry) {
        entries[entry].collider = nullptr;
        if (++_gone > entries.size() / 2) Compact();
    }

    std::vector<Entry> entries;

private:
    void Compact() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.collider; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].collider->_entry = i;
        _gone = 0;
    }

    std::size_t _gone = 0;
};

Collider::Collider() : _system(World::Current().System<ColliderSystem>()) {
    WatchPlacement();
    _entry = _system->Add(*this);
}

Collider::~Collider() {
    if (_system) _system->Remove(_entry);
}

std::vector<Handle<Collider>> Collider::PickAll(Vec2 worldPoint) {
    std::vector<Handle<Collider>> hits;
    const std::vector<ColliderSystem::Entry>& entries = World::Current().System<ColliderSystem>().entries;
    // Newest first, so that the sort by z keeps the one made last before its equals.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        Collider* const collider = entry->collider;
        if (!collider || (!entry->isStale && !entry->bounds.Contains(worldPoint))) continue;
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
    if (!_system) return WorkedOutBounds();
    ColliderSystem::Entry& entry = _system->entries[_entry];
    if (std::exchange(entry.isStale, false)) entry.bounds = WorkedOutBounds();
    return entry.bounds;
}

Rect Collider::WorkedOutBounds() const {
    const Rect shape = ShapeBounds();
    return Object().LocalToWorld().Bounds({shape.min + _offset, shape.max + _offset});
}

void Collider::ShapeChanged() {
    if (_system) _system->entries[_entry].isStale = true;
}

void Collider::Configure(const Properties& properties) {
    properties.Read("offset", _offset);
    ShapeChanged();
}

void Collider::CopyState(const Component& original) {
    _offset = static_cast<const Collider&>(original)._offset;
    ShapeChanged();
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
