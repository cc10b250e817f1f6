#pragma once

#include "core/ModuleBase.h"

class PlaylogManagerMono : public ModuleMonoBase {};

/// Writes the daily log of what the player did.
class PlaylogManager : public GlobalModuleBase<PlaylogManagerMono> {
    // TODO(analytics)
};
