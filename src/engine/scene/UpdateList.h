#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

/// The running components that want one of the update hooks, in the order in which they were enabled.
class UpdateList {
public:
    explicit UpdateList(UpdateHook hook);

    void Add(Component& component);
    void Run();
    /// How many components are listed, some of which may have stopped or declined since the last sweep.
    std::size_t Size() const { return _components.size(); }
    /// Drops the components that have stopped running or have declined the hook. Looks at them only when one may
    /// have done either since it last did.
    void Sweep();
    /// Counts the components that stop running, in any world, so that a list can tell when it has nothing to drop.
    static void NoteStopped() { ++_stoppedCount; }

private:
    inline static std::uint64_t _stoppedCount = 0;

    size_t _bit;
    void (Component::*_hook)();
    std::vector<Component*> _components;
    /// Whether a listed component has declined the hook since the last sweep.
    bool _hasDeclined = false;
    std::uint64_t _stoppedCountAtSweep = 0;
};
