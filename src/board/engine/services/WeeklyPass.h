#pragma once

#include "base/Callback.h"
#include "board/engine/CampModuleRegistry.h"

/// What the weekly pass offers the HUD: whether a week runs, and the news of its start and end. Each handler ends with
/// its owner.
class WeeklyPass {
public:
    virtual ~WeeklyPass() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::WeeklyPassManager;

    virtual bool IsWeeklyPassRunning() const = 0;
    virtual bool HasPremiumPass() const = 0;
    /// Gives the running week's premium pass, once it is paid.
    virtual bool PurchasePremiumPass() = 0;
    virtual void AddPeriodStartListner(Callback<> listener) = 0;
    virtual void AddPeriodEndListener(Callback<> listener) = 0;
};
