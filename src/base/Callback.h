#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "base/Owner.h"

/// A function to call later, tied to an owner: `{this, &Shop::OnBought}` or `{this, [this] { ... }}`.
/// Calling one that is empty or whose owner is gone does nothing. It may be replaced while it runs.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    Callback(OwnedBy owner, Function function)
        : _life(std::move(owner)), _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    template <std::derived_from<Owner> T, typename Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method)  // NOLINTNEXTLINE(performance-unnecessary-value-param): the lambda forwards them
        : Callback(OwnedBy(owner), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;
        (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _function && _life.IsAlive(); }
    const Lifetime& Life() const { return _life; }

private:
    Lifetime _life;
    std::shared_ptr<std::function<void(Args...)>> _function;
};
