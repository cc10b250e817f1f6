#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

/// The implementation of the interface `T` that the running program uses: its clock, its files, its network.
/// Only `app/` and tests install one, by keeping a `Scope` alive; all other code asks with `Get`.
template <typename T>
class Ambient {
public:
    class Scope {
    public:
        explicit Scope(T& implementation) : _previous(std::exchange(_current, &implementation)) {}
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* _previous;
    };

    static T& Get() {
        if (!_current) throw std::logic_error(std::string("Nothing is installed for ") + typeid(T*).name());
        return *_current;
    }

    static T* TryGet() { return _current; }

private:
    static inline T* _current = nullptr;
};

/// An implementation that is installed for `Interface` as long as it lives: `Installed<Clock, ManualClock> clock;`.
template <typename Interface, typename Implementation = Interface>
class Installed : public Implementation {
public:
    template <typename... Args>
    explicit Installed(Args&&... args) : Implementation(std::forward<Args>(args)...) {}

private:
    typename Ambient<Interface>::Scope _scope{*this};
};
