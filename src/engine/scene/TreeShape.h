#pragma once

#include <cstdint>

/// Goes up whenever any scene object changes parents or gains or loses a component, so that what a walk up the tree
/// finds can be kept for as long as it stays the same.
class TreeShape {
public:
    static std::uint64_t Current() { return _changes; }

private:
    friend class SceneObject;
    static void Changed() { ++_changes; }

    inline static std::uint64_t _changes = 0;
};
