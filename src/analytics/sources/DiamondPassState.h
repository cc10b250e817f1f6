#pragma once

#include <optional>

#include "base/time/DateTime.h"

/// The running period of the diamond pass, as the player holds it.
struct DiamondPassPeriodState {
    DateTime end;
    bool isPremium = false;
};

/// The diamond pass, as the events report it. The pass provides it while the board's modules exist.
class DiamondPassState {
public:
    virtual ~DiamondPassState() = default;

    virtual bool HasPremiumPass() const = 0;
    /// Days, with their fraction, since the season's first quest progress.
    virtual float GetDaysSinceFirstQuestProgress() const = 0;
    /// Empty while there is no user record, no design data or no current period.
    virtual std::optional<DiamondPassPeriodState> CurrentPeriodState() const = 0;
};
