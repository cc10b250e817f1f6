#pragma once

#include <optional>

#include "base/Callback.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngineModule.h"

/// The diamond pass.
class ModuleDiamondPassManager final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsRunning() const { return false; }
    int CurrentPassID() const { return 0; }
    bool HasPremiumPass() const { return false; }
    /// Days, with their fraction, since the season's first quest progress.
    float GetDaysSinceFirstQuestProgress() const { return 0; }  // TODO(events/passes)
    /// The rewards earned and not yet collected.
    int GetRemainedRewardCount() const { return 0; }
    bool IsDiamondPassRunning() const { return false; }
    // Each handler ends with its owner.
    void AddPeriodStartListner(Callback<> /*listener*/) {}
    void AddPeriodEndListener(Callback<> /*listener*/) {}
    void AddMileStoneClearListener(Callback<> /*listener*/) {}
    void AddQuestProgressListner(Callback<> /*listener*/) {}

    /// The running period of the pass, as the player holds it.
    struct PeriodState {
        DateTime end;
        bool isPremium = false;
    };
    /// Empty while there is no user record, no design data or no current period.
    std::optional<PeriodState> CurrentPeriodState() const { return std::nullopt; }
};
