#pragma once

#include <cstdint>
#include <memory>
#include <utility>

/// What the holders of one life share: whether it lasts, and whether its end is to be counted.
struct LifeFlag {
    bool isAlive = true;
    /// Set by whoever keeps many lifetimes and looks them over only when one of theirs may have ended.
    mutable bool isWatched = false;
};

/// Tells whether one life of an `Owner` still lasts. A default one is over.
class Lifetime {
public:
    Lifetime() = default;

    /// For the rare callback that captures nothing that can die.
    static Lifetime Forever() { return Lifetime(std::make_shared<const LifeFlag>()); }

    bool IsAlive() const { return _flag && _flag->isAlive; }
    /// Counts this life's end in `Owner::WatchedLivesEnded`, which ends that no holder watches leave as it is.
    void Watch() const {
        if (_flag) _flag->isWatched = true;
    }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const LifeFlag> flag) : _flag(std::move(flag)) {}

    std::shared_ptr<const LifeFlag> _flag;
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
        if (_flag) End(*_flag);
    }

    Lifetime Life() const {
        if (!_flag) _flag = std::make_shared<LifeFlag>();
        return Lifetime(_flag);
    }

    /// Ends everything that is tied to this owner so far. As a member, an `Owner` is thus a way to cancel a group.
    void RenewLife() {
        if (_flag) End(*_flag);
        _flag.reset();
    }

    /// Counts the watched lives that ended while someone held them, so that whatever watches its lifetimes can tell
    /// when there is nothing new to look for. The lives that only handles and listeners hold end by the thousand
    /// without moving it.
    static std::uint64_t WatchedLivesEnded() { return _watchedLivesEnded; }

protected:
    /// A life that nobody was told of still has to read as over to whoever asks from now on.
    void EndLife() {
        if (_flag) {
            End(*_flag);
        } else {
            _flag = std::make_shared<LifeFlag>(LifeFlag{.isAlive = false});
        }
    }

private:
    static void End(LifeFlag& flag) {
        _watchedLivesEnded += flag.isAlive && flag.isWatched;
        flag.isAlive = false;
    }

    inline static std::uint64_t _watchedLivesEnded = 0;
    /// None while nobody has asked for this life; otherwise whether it lasts.
    mutable std::shared_ptr<LifeFlag> _flag;
};

/// A parameter that names who owns something that waits: pass `this`, any `Owner`, or a `Lifetime`.
struct OwnedBy : Lifetime {
    OwnedBy(const Owner* owner) : Lifetime(owner->Life()) {}
    OwnedBy(const Owner& owner) : Lifetime(owner.Life()) {}
    OwnedBy(Lifetime life) : Lifetime(std::move(life)) {}
};
