#pragma once

#include <string>

#include "board/engine/CampModuleRegistry.h"

/// What the seasonal draws offer the grants: their own currency.
class GachaCurrency {
public:
    virtual ~GachaCurrency() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::Gacha;

    virtual void AddCurrency(int count, const std::string& source) = 0;
};
