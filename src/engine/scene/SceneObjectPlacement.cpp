/*
 * Works out placements lazily: the local setters store a value and mark the object and all below
 * it stale, and the next read of `LocalToWorld` rebuilds what is stale from the nearest fresh
 * ancestor down. The world setters translate into the parent's space and then go through the local
 * ones. A read freshens the ancestors too, so nothing fresh sits below something stale, which
 * `InvalidatePlacement` relies on.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) == position) return;
    InvalidatePlacement();
    if (!_hasPositionWatchers) return;
    for (const auto& component : _components) {
        if (component->_watchesLocalPosition) component->OnLocalPositionChanged();
    }
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) InvalidatePlacement();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) InvalidatePlacement();
}

Vec3 SceneObject::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    // `_worldZ` is up to date only because `LocalToWorld` was called first.
    return {origin, _worldZ};
}

void SceneObject::SetPosition(Vec3 position) {
    if (!_parent) return SetLocalPosition(position);
    const Vec2 local = _parent->LocalToWorld().Inverse().Apply(Vec2(position));
    // Depth is a plain sum, untouched by scale or rotation: z 7 under a parent at 5 gives a local
    // 2.
    SetLocalPosition(Vec3(local, position.z - _parent->Position().z));
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Apply(position) : position);
}

Vec2 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

const Affine& SceneObject::LocalToWorld() const {
    if (std::exchange(_isPlacementStale, false)) {
        const Affine local = Affine::From(Vec2(_localPosition), _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        // The parent's field can be read directly, since the line above has just refreshed it.
        _worldZ = _localPosition.z + (_parent ? _parent->_worldZ : 0);
        ++_placementSerial;
    }
    return _localToWorld;
}

void SceneObject::InvalidatePlacement() {
    // All below a stale object are stale already.
    if (std::exchange(_isPlacementStale, true)) return;
    // Watchers hear of the first move only; further moves return above until somebody reads the
    // placement again.
    for (const auto& component : _components) {
        if (component->_watchesPlacement) component->OnPlacementMoved();
    }
    for (const auto& child : _children) child->InvalidatePlacement();
}
