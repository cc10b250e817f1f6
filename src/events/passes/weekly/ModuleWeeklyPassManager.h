#pragma once

#include "board/engine/CampEngineModule.h"

/// The weekly pass.
class ModuleWeeklyPassManager final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    void AddRewardClaimedListner(Callback<> /*listener*/) {}
    void RemoveRewardClaimedListner(OwnedBy /*owner*/) {}

    bool IsWeeklyPassRunning() const { return false; }
    // Each handler ends with its owner.
    void AddPeriodStartListner(Callback<> /*listener*/) {}
    void AddPeriodEndListener(Callback<> /*listener*/) {}
};
