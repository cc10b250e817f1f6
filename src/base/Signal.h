#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "base/Callback.h"

/// An ordered list of listeners, called synchronously.
///
/// `Emit` works on a snapshot: a listener added meanwhile waits for the next one, and a listener removed meanwhile is
/// still called, unless its owner has died. A listener may emit again, or destroy the signal. An exception from a
/// listener ends the dispatch and reaches the caller of `Emit`.
template <typename... Args>
class Signal {
public:
    /// The same member function may be added more than once, and is then called as often.
    template <typename T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) {
        Append({{owner, method}, IdOf(method)});
    }

    template <std::invocable<Args...> Function>
    void Add(OwnedBy owner, Function function) {
        Append({{std::move(owner), std::move(function)}, {}});
    }

    void Add(Callback<Args...> callback) { Append({std::move(callback), {}}); }

    /// Removes the newest registration of this member function, if there is one.
    template <typename Method>
    void Remove(OwnedBy owner, Method method) {
        const auto newest = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const Listener& listener) {
            return listener.callback.Life() == owner && listener.method == IdOf(method);
        });
        if (newest != _listeners.rend()) _listeners.erase(std::next(newest).base());
    }

    /// Removes everything that this owner added.
    void RemoveAll(OwnedBy owner) {
        std::erase_if(_listeners, [&](const Listener& listener) { return listener.callback.Life() == owner; });
    }

    void Clear() { _listeners.clear(); }

    /// How many listeners have a living owner.
    int Count() const { return static_cast<int>(std::ranges::count_if(_listeners, IsLive)); }

    void Emit(Args... args) const {
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) listener.callback(args...);
    }

private:
    /// The bits of a pointer to a member function, comparable across classes.
    using MethodId = std::array<std::uintptr_t, 2>;

    struct Listener {
        Callback<Args...> callback;
        MethodId method;
    };

    template <typename Method>
    static MethodId IdOf(Method method) {
        return std::bit_cast<MethodId>(method);
    }

    static bool IsLive(const Listener& listener) { return static_cast<bool>(listener.callback); }

    void Append(Listener listener) {
        std::erase_if(_listeners, [](const Listener& old) { return !IsLive(old); });
        _listeners.push_back(std::move(listener));
    }

    std::vector<Listener> _listeners;
};
