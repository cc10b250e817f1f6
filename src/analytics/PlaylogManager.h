#pragma once

#include "core/ModuleBase.h"

class PlaylogManagerMono : public ModuleMonoBase {};

/// Writes the daily log of what the player did.
class PlaylogManager : public GlobalModuleBase<PlaylogManagerMono> {
public:
    void Initialize() {}  // TODO(analytics)

    // TODO(analytics)
    /// Starts the count of the time spent in the creature camp anew.
    void ResetCCPlayTime() {}
};
