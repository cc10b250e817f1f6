#pragma once

#include "core/ModuleBase.h"

class LikeDelivationManagerMono : public ModuleMonoBase {};

/// Decides when to invite the player to the fan page.
class LikeDelivationManager : public GlobalModuleBase<LikeDelivationManagerMono> {
    // TODO(ui)
};
