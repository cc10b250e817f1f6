#pragma once

#include <typeinfo>
#include <utility>

#include "base/Handle.h"

/// Where a floor reaches a service that a floor above it provides. The lower floor declares the interface and calls it
/// through `ServiceSlot<Interface>::Get()`; the provider holds a `ServiceSlot<Interface>::Binding` for as long as it
/// serves, so the slot empties when the provider goes. Calls are plain and synchronous: what used to call the provider
/// directly calls it in the same order through the slot.
template <typename Interface>
class ServiceSlot {
public:
    /// The provider, or null while none serves.
    static Interface* Get() { return _provider; }
    /// The provider, for a call that the provider must be there for: while none serves, it throws as the use of an
    /// empty handle does.
    static Interface& Require() {
        if (!_provider) throw EmptyHandleError(typeid(Interface*));
        return *_provider;
    }

    /// Fills the slot while it lives. A second binding replaces the first until it ends; ending the first then leaves
    /// the second in place.
    class Binding {
    public:
        Binding() = default;
        explicit Binding(Interface& provider) : _provider(&provider) { ServiceSlot::_provider = &provider; }
        Binding(Binding&& other) noexcept : _provider(std::exchange(other._provider, nullptr)) {}
        Binding& operator=(Binding&& other) noexcept {
            if (this != &other) {
                End();
                _provider = std::exchange(other._provider, nullptr);
            }
            return *this;
        }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        ~Binding() { End(); }

    private:
        void End() {
            if (_provider && ServiceSlot::_provider == _provider) ServiceSlot::_provider = nullptr;
            _provider = nullptr;
        }

        Interface* _provider = nullptr;
    };

private:
    static inline Interface* _provider = nullptr;
};
