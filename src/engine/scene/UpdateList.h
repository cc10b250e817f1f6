#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The running components that want one of the update hooks, in the order in which they were enabled.
class UpdateList {
public:
    explicit UpdateList(UpdateHook hook);

    void Add(Component& component);
    void Run();
    /// Drops the components that have stopped running or have declined the hook.
    void Sweep();

private:
    size_t _bit;
    void (Component::*_hook)();
    std::vector<Component*> _components;
};
