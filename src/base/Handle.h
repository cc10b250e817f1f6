#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "base/Owner.h"
#include "base/TypeName.h"

/// Thrown by the use of an empty `Handle`.
struct EmptyHandleError : std::logic_error {
    explicit EmptyHandleError(const std::type_info& type)
        : logic_error("Use of an empty handle to " + TypeName(type)) {}
};

/// A checked reference to an `Owner`. It reads as empty once its target is destroyed or returned to a pool, and
/// using an empty one throws. `T` may be only declared, except where a handle is made from a pointer.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> Derived>
    Handle(Derived* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}

    template <std::derived_from<Owner> Derived>
        requires std::derived_from<Derived, T>
    Handle(Derived& target) : Handle(&target) {}

    template <typename Derived>
        requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*>
    Handle(const Handle<Derived>& other) : _target(other.Get()), _life(other.Life()) {}

    /// The target, or null. For use within one call; store the handle instead.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    const Lifetime& Life() const { return _life; }

    T& operator*() const {
        if (!_life.IsAlive()) throw EmptyHandleError(typeid(T*));
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _life.IsAlive(); }

    /// The same target as a `Derived`; empty when it is not one.
    template <typename Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Lifetime _life;
};
