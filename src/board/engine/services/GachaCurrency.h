#pragma once

#include <string>

#include "analytics/sources/GachaState.h"
#include "board/engine/CampModuleRegistry.h"

struct GachaPackShopSpec;

/// What the seasonal draws offer the grants: their own currency, the packs bought at the store, beside the state that
/// analytics reads.
class GachaCurrency : public GachaState {
public:
    ~GachaCurrency() override = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::Gacha;

    /// A gacha event is running and the player may take part: only then may mail or support add currency.
    virtual bool GetActiveState() const = 0;
    virtual void AddCurrency(int count, const std::string& source) = 0;
    /// Gives a bought pack's goods to the event that was running when the purchase began, or else the running one;
    /// false when there is none, and the purchase stays open at the store.
    virtual bool GrantPackPurchase(const GachaPackShopSpec& spec) = 0;
    /// Whether `GrantPackPurchase` would find an event to give the pack to now.
    virtual bool CanGrantPackPurchase(const GachaPackShopSpec& spec) const = 0;
};
