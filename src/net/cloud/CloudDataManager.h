#pragma once

#include "core/ModuleBase.h"

class CloudDataManagerMono : public ModuleMonoBase {};

/// Keeps the cloud copy of the saved state.
class CloudDataManager : public GlobalModuleBase<CloudDataManagerMono> {
    // TODO(net)
};
