#pragma once

#include <cstdint>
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
///
/// The flag that a `Lifetime` reads is made when one is first asked for: most owners (the deep parts of a scene's
/// trees) never hand one out, and tens of thousands of them live at once. Owners belong to the main thread.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() {
        if (_isAlive) End(*_isAlive);
    }

    Lifetime Life() const {
        if (!_isAlive) _isAlive = std::make_shared<bool>(true);
        return Lifetime(_isAlive);
    }

    /// Ends everything that is tied to this owner so far. As a member, an `Owner` is thus a way to cancel a group.
    void RenewLife() {
        if (_isAlive) End(*_isAlive);
        _isAlive.reset();
    }

    /// Counts the lives that ended while someone held them, so that whatever checks its lifetimes can tell when
    /// there is nothing new to look for.
    static std::uint64_t LivesEnded() { return _livesEnded; }

protected:
    /// A life that nobody was told of still has to read as over to whoever asks from now on.
    void EndLife() {
        if (_isAlive) {
            End(*_isAlive);
        } else {
            _isAlive = std::make_shared<bool>(false);
        }
    }

private:
    static void End(bool& isAlive) {
        _livesEnded += isAlive;
        isAlive = false;
    }

    inline static std::uint64_t _livesEnded = 0;
    /// None while nobody has asked for this life; otherwise whether it lasts.
    mutable std::shared_ptr<bool> _isAlive;
};

/// A parameter that names who owns something that waits: pass `this`, any `Owner`, or a `Lifetime`.
struct OwnedBy : Lifetime {
    OwnedBy(const Owner* owner) : Lifetime(owner->Life()) {}
    OwnedBy(const Owner& owner) : Lifetime(owner.Life()) {}
    OwnedBy(Lifetime life) : Lifetime(std::move(life)) {}
};
