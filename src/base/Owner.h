#pragma once

#include <memory>
#include <utility>

/// Tells whether one life of an `Owner` still lasts. A default one is over.
class Lifetime {
public:
    Lifetime() = default;

    /// For the rare callback that captures nothing that can die.
    static Lifetime Forever() { return Lifetime(std::make_shared<const bool>(true)); }

    bool IsAlive() const { return _isAlive && *_isAlive; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> isAlive) : _isAlive(std::move(isAlive)) {}

    std::shared_ptr<const bool> _isAlive;
};

/// Something that listeners, routines, tweens, requests and handles can be tied to. They all end with its life:
/// when it is destroyed, or when it starts a new one, as a pooled object does.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    Lifetime Life() const { return Lifetime(_isAlive); }

    /// Ends everything that is tied to this owner so far. As a member, an `Owner` is thus a way to cancel a group.
    void RenewLife() {
        EndLife();
        _isAlive = std::make_shared<bool>(true);
    }

protected:
    void EndLife() { *_isAlive = false; }

private:
    std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

/// A parameter that names who owns something that waits: pass `this`, any `Owner`, or a `Lifetime`.
struct OwnedBy : Lifetime {
    OwnedBy(const Owner* owner) : Lifetime(owner->Life()) {}
    OwnedBy(const Owner& owner) : Lifetime(owner.Life()) {}
    OwnedBy(Lifetime life) : Lifetime(std::move(life)) {}
};
