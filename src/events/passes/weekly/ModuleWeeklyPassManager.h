#pragma once

#include "base/Callback.h"
#include "board/engine/services/WeeklyPass.h"
#include "core/board/CampEngineModule.h"

/// The weekly pass.
class ModuleWeeklyPassManager final : public CampEngineModule, public WeeklyPass {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsUnlocked() const { return false; }
    int CurrentPassID() const { return 0; }
    /// Whether the main popup came up in this lobby already.
    bool IsMainPopupShown() const { return false; }
    void SetMainPopupShown() {}

    void AddRewardClaimedListner(Callback<> /*listener*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param): idle for now; takes its owner as every Remove does.
    void RemoveRewardClaimedListner(OwnedBy /*owner*/) {}

    bool IsWeeklyPassRunning() const override { return false; }
    bool HasPremiumPass() const override { return false; }  // TODO(events/passes)
    void PurchasePremiumPass() override {}                  // TODO(events/passes)
    // Each handler ends with its owner.
    void AddPeriodStartListner(Callback<> /*listener*/) override {}
    void AddPeriodEndListener(Callback<> /*listener*/) override {}
};
