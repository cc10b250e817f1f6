#pragma once

#include "core/ModuleBase.h"

class PricingPolicyNotiManagerMono : public ModuleMonoBase {};

/// Decides when to put up the sign about prices.
class PricingPolicyNotiManager : public GlobalModuleBase<PricingPolicyNotiManagerMono> {
    // TODO(ui)
};
