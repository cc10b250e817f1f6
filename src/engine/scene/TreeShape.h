#pragma once

#include <cstdint>

/// Goes up whenever any scene object changes parents or gains or loses a component, so that what a walk up the tree
/// finds can be kept for as long as it stays the same. What hangs on one object's tree alone is better kept by that
/// object's `SceneObject::ShapeBelow`, which changes only with that tree.
class TreeShape {
public:
    static std::uint64_t Current() { return _changes; }

private:
    friend class SceneObject;
    static std::uint64_t Changed() { return ++_changes; }

    inline static std::uint64_t _changes = 0;
};
