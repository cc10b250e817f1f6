#pragma once

#include "core/ModuleBase.h"
#include "core/prompts/PromptTypes.h"

class PricingPolicyNotiManagerMono : public ModuleMonoBase {};

/// Decides when to put up the sign about the change of prices, twice at most, for players who joined before it.
class PricingPolicyNotiManager : public GlobalModuleBase<PricingPolicyNotiManagerMono> {
public:
    void Initialize() {}

    bool IsAbleWoodSign();
    void LoadStepData();
    void SetNextStep();
    PRICING_POLICY_NOTI_STEP GetStep();
    int Step() { return static_cast<int>(GetStep()); }

private:
    PRICING_POLICY_NOTI_STEP _step = PRICING_POLICY_NOTI_STEP::NONE;
};
