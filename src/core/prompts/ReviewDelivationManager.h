#pragma once

#include "core/ModuleBase.h"

class ReviewDelivationManagerMono : public ModuleMonoBase {};

/// Decides when to ask the player for a review.
class ReviewDelivationManager : public GlobalModuleBase<ReviewDelivationManagerMono> {
    // TODO(ui)
};
