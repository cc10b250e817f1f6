#pragma once

#include <memory>

#include "base/Owner.h"

/// One listener's tie to a stream. Dropping the handle leaves it listening; disposing an empty one is harmless.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Lifetime owner) : _owner(std::make_shared<Lifetime>(std::move(owner))) {}

    bool IsActive() const { return _owner && _owner->IsAlive(); }
    void Dispose() const {
        if (_owner) *_owner = Lifetime();
    }

private:
    std::shared_ptr<Lifetime> _owner;
};

/// An owner for subscriptions that end together. Keep it as a member, so that they also end with its holder.
class SubscriptionBag final : public Owner {
public:
    /// Ends them all, also one whose `Subscribe` has not yet returned. The bag can be used again.
    void Clear() { RenewLife(); }
};
