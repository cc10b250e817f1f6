#pragma once

#include "analytics/sources/AncientTempleAcquisitionSource.h"
#include "board/engine/CampModuleRegistry.h"

/// What the ancient temple offers the grants: its own currency, while a temple runs.
class TempleCurrency {
public:
    virtual ~TempleCurrency() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::AncientTemple;

    /// Whether a temple runs and its module is active.
    virtual bool GetActiveState() const = 0;
    virtual void AddCurrency(int amount, AncientTempleAcquisitionSource source) = 0;
};
