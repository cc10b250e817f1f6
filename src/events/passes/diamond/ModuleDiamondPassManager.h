#pragma once

#include <optional>

#include "analytics/sources/DiamondPassState.h"
#include "base/Callback.h"
#include "base/time/DateTime.h"
#include "board/engine/services/DiamondPass.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"

/// The diamond pass.
class ModuleDiamondPassManager final : public CampEngineModule, public DiamondPassState, public DiamondPass {
public:
    // TODO(events/passes)
    void Construct() override { _state = ServiceSlot<DiamondPassState>::Binding(*this); }
    void Init() override {}
    void Release() override {}
    void Destroy() override { _state = {}; }

    bool IsRunning() const { return false; }
    int CurrentPassID() const { return 0; }
    bool HasPremiumPass() const override { return false; }
    /// Days, with their fraction, since the season's first quest progress.
    float GetDaysSinceFirstQuestProgress() const override { return 0; }  // TODO(events/passes)
    /// The rewards earned and not yet collected.
    int GetRemainedRewardCount() const { return 0; }
    bool IsDiamondPassRunning() const override { return false; }
    void PurchasePremiumPass() override {}                                                  // TODO(events/passes)
    std::optional<int> LastClearedMilestoneIndex() const override { return std::nullopt; }  // TODO(events/passes)
    // Each handler ends with its owner.
    void AddPeriodStartListner(Callback<> /*listener*/) override {}
    void AddPeriodEndListener(Callback<> /*listener*/) override {}
    void AddMileStoneClearListener(Callback<> /*listener*/) override {}
    void AddQuestProgressListner(Callback<> /*listener*/) override {}

    using PeriodState = DiamondPassPeriodState;
    /// Empty while there is no user record, no design data or no current period.
    std::optional<PeriodState> CurrentPeriodState() const override { return std::nullopt; }

private:
    /// Offers the pass to the events from `Construct` to `Destroy`.
    ServiceSlot<DiamondPassState>::Binding _state;
};
