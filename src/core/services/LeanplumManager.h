#pragma once

#include "core/ModuleBase.h"

class LeanplumManagerMono : public ModuleMonoBase {};

/// Starts the marketing service in the countries where it is used.
class LeanplumManager : public GlobalModuleBase<LeanplumManagerMono> {
    // TODO(net)
};
