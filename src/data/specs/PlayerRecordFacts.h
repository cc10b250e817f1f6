#pragma once

#include <optional>

#include "core/ServiceSlot.h"

/// What the design specs read of the player's records to choose among their rows: the passes already held, the
/// objects discovered, the purchase tier, the lessons passed, the saved event. The keeper of the records serves it
/// while it lives.
class PlayerRecordFacts {
public:
    /// Whether the player has passed the introduction of the inventory island.
    virtual bool HasPassedInventoryIntroduction() const = 0;
    /// The season of the diamond pass and of the weekly pass that the player's record belongs to.
    virtual int DiamondPassUid() const = 0;
    virtual int WeeklyPassUid() const = 0;
    /// Whether the player has discovered this object.
    virtual bool IsAlreadyDiscoverd(int objectID) const = 0;
    /// The player's segment by in-app purchases.
    virtual int InAppPurchaseTier() const = 0;
    /// The live event, and its skin, that the player's saved event camp belongs to; none without a saved camp.
    virtual std::optional<int> SavedEventUID() const = 0;
    virtual std::optional<int> SavedEventSkinUID() const = 0;

protected:
    ~PlayerRecordFacts() = default;
};
