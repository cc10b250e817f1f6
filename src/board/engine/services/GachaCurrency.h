#pragma once

#include <string>

#include "analytics/sources/GachaState.h"
#include "board/engine/CampModuleRegistry.h"

/// What the seasonal draws offer the grants: their own currency, beside the state that analytics reads.
class GachaCurrency : public GachaState {
public:
    ~GachaCurrency() override = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::Gacha;

    virtual void AddCurrency(int count, const std::string& source) = 0;
    /// Whether a gacha runs and its module is active.
    virtual bool GetActiveState() const = 0;
};
