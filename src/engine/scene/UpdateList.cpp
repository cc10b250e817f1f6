/*
 * Calls one hook on its components. `Add` uses a bit in the component to keep it from being listed
 * twice, and `Run` passes over those that have stopped, which stay listed until `Sweep` removes
 * them and clears the bit.
 */
#include "engine/scene/UpdateList.h"

#include <array>

// `_bit` also picks the hook from the array, so it must be declared before `_hook` to be
// initialised first.
UpdateList::UpdateList(UpdateHook hook)
    : _bit(static_cast<size_t>(hook)),
      _hook(std::array{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate}[_bit]) {}

void UpdateList::Add(Component& component) {
    if (component._listed.Has(_bit) || component._declined.Has(_bit)) return;
    component._listed.Set(_bit);
    _components.push_back(&component);
}

void UpdateList::Run() {
    // By index, because a hook may enable more components; those wait for the next round.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (!component._isRunning || !component._hasStarted) continue;
        component.CallGuarded(_hook);
        _hasDeclined = _hasDeclined || component._declined.Has(_bit);
    }
}

void UpdateList::Sweep() {
    // The count is shared by all lists, so a stop elsewhere costs a needless look but none is
    // missed.
    if (!_hasDeclined && _stoppedCount == _stoppedCountAtSweep) return;
    _hasDeclined = false;
    _stoppedCountAtSweep = _stoppedCount;

    std::erase_if(_components, [this](Component* component) {
        const bool stays = component->_isRunning && !component->_declined.Has(_bit);
        component->_listed.Set(_bit, stays);
        return !stays;
    });
}
