#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

/// The hooks that the world calls over and over.
enum class UpdateHook { Fixed, Frame, Late };

/// A flag for each `UpdateHook`, in a byte: every component keeps two of these.
class HookSet {
public:
    bool Has(std::size_t hook) const { return (_bits >> hook & 1U) != 0; }
    void Set(std::size_t hook, bool on = true) {
        const unsigned bit = 1U << hook;
        _bits = static_cast<std::uint8_t>(on ? _bits | bit : _bits & ~bit);
    }

private:
    std::uint8_t _bits = 0;
};

/// A piece of behaviour on a scene object.
///
/// In order: `Configure` and `Bind` when it is made, active or not; `Awake` when its object is first active; then
/// `OnEnable`, `Start` before its first update, the three updates, `OnDisable`, and `OnDestroy` if it ever awoke.
/// An exception ends only the hook that it came from, except in `Configure` and `Bind`, where it fails the making.
class Component : public Owner {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return _isRunning; }

    /// Removes this component from its object at the end of the frame.
    void Remove();
    void RemoveImmediate();

    /// Starts a routine that also ends, for good, when the object is deactivated. On an inactive object it is not run.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.RenewLife(); }

protected:
    /// Leaves the list of one of the update hooks until `Rejoin`: for a component that wants the hook only at times.
    void Leave(UpdateHook hook) { Decline(hook); }
    /// Comes back to that list, from the next time it is run.
    void Rejoin(UpdateHook hook);

    /// Reads the values that a template gives this component.
    virtual void Configure(const Properties&) {}
    /// Takes over what has changed in `original`, of the same class, since it was configured. Called on a clone.
    virtual void CopyState(const Component& /*original*/) {}
    /// Finds the component's parts and listens to them. It runs again for each new life of a pooled object, whose
    /// old handles and listeners have ended, so it must create nothing.
    virtual void Bind() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// The object is going back to a pool: forget the life that ends. Its handles are still good here.
    virtual void OnRecycle() {}
    virtual void OnDestroy() {}
    /// The object, active or not, has been given another parent. Must not change the tree.
    virtual void OnParentChanged(Keep) {}
    /// Asks for `OnPlacementMoved`, which most components do without.
    void WatchPlacement() { _watchesPlacement = true; }
    /// Asks for `OnLocalPositionChanged`, which most components do without.
    void WatchLocalPosition();

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The `T` (a component class or `SceneObject`) of the part with this name or path, at any depth below this
    /// object; with no name, of this object. Throws when there is none.
    template <typename T = SceneObject>
    Handle<T> Require(std::string_view name = {}) const {
        const Handle<T> part = Optional<T>(name);
        if (!part) FailOnMissingPart(name, typeid(T));
        return part;
    }

    /// The same for a part that a template may leave out.
    template <typename T = SceneObject>
    Handle<T> Optional(std::string_view name = {}) const {
        Handle<SceneObject> part = name.empty() ? _object : _object->FindDescendant(name);
        if constexpr (std::same_as<T, SceneObject>) {
            return part;
        } else {
            return part ? part->GetComponent<T>() : nullptr;
        }
    }

private:
    friend class SceneObject;
    friend class UpdateList;
    friend class World;

    // A class that does not override one of these is taken off that list after the first call.
    virtual void FixedUpdate() { Decline(UpdateHook::Fixed); }
    virtual void Update() { Decline(UpdateHook::Frame); }
    virtual void LateUpdate() { Decline(UpdateHook::Late); }
    void Decline(UpdateHook hook) { _declined.Set(static_cast<size_t>(hook)); }

    /// For the engine's own records: the component has come onto an active object, or left it or begun to die.
    virtual void OnActivityChanged(bool /*active*/) {}
    /// For a component that watches its placement: the object's place in the world may have changed since it was
    /// last worked out. Told once until it is worked out again. Must not change the tree or any placement.
    virtual void OnPlacementMoved() {}
    /// For a component that watches its local position: the object's position within its parent has changed.
    virtual void OnLocalPositionChanged() {}
    /// For the engine's own records: the component has begun or stopped running, by its own switch or its object's.
    virtual void OnRunningChanged(bool /*running*/) {}
    /// For the engine's own records: a child of the object has come, gone or moved among its siblings.
    virtual void OnChildrenChanged() {}

    /// Calls whichever of `Awake`, `OnEnable`, `OnDisable` and `OnActivityChanged` the present flags ask for.
    void CatchUp();
    void CallGuarded(void (Component::*hook)());
    [[noreturn]] void FailOnMissingPart(std::string_view name, const std::type_info& type) const;

    SceneObject* _object = nullptr;
    ComponentFactory _factory = nullptr;
    std::shared_ptr<const Properties> _properties;
    /// What the routines belong to: a new life stops them all.
    Owner _routines;
    HookSet _listed;
    HookSet _declined;
    bool _isEnabled = true;
    bool _isAwake = false;
    /// On an active object, and not dying, as last caught up.
    bool _isActive = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isDying = false;
    bool _watchesPlacement = false;
    bool _watchesLocalPosition = false;
};
