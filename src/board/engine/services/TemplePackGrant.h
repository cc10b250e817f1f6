#pragma once

#include <string>

#include "board/engine/CampModuleRegistry.h"

/// What the ancient temple offers the store: the goods of a bought temple pack, by its store product.
class TemplePackGrant {
public:
    virtual ~TemplePackGrant() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::AncientTemple;

    /// Gives the pack once, from the version and progress that were current when its purchase began, or else from the
    /// latest version that has started. False, and nothing given, for a product that is no temple pack.
    virtual bool GrantPurchasedPack(const std::string& productId) = 0;
    /// Whether `GrantPurchasedPack` would find a version to give the pack from now.
    virtual bool CanGrantPurchasedPack(const std::string& productId) const = 0;
};
