#pragma once

#include "base/Callback.h"
#include "board/engine/CampEngineModule.h"

/// The diamond pass.
class ModuleDiamondPassManager final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsDiamondPassRunning() const { return false; }
    // Each handler ends with its owner.
    void AddPeriodStartListner(Callback<> /*listener*/) {}
    void AddPeriodEndListener(Callback<> /*listener*/) {}
    void AddMileStoneClearListener(Callback<> /*listener*/) {}
    void AddQuestProgressListner(Callback<> /*listener*/) {}
    int CurrentPassID() const { return 0; }
    bool HasPremiumPass() const { return false; }
    /// The rewards earned and not yet collected.
    int GetRemainedRewardCount() const { return 0; }
};
