#pragma once

#include "core/ModuleBase.h"

class PricingPolicyNotiManagerMono : public ModuleMonoBase {};

/// Decides when to put up the sign about prices.
class PricingPolicyNotiManager : public GlobalModuleBase<PricingPolicyNotiManagerMono> {
public:
    // TODO(ui)

    bool IsAbleWoodSign() const { return false; }
    int Step() const { return 0; }
    void SetNextStep() {}
};
