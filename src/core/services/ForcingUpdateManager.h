#pragma once

#include "core/ModuleBase.h"

class ForcingUpdateManagerMono : public ModuleMonoBase {};

/// Holds back a version of the game that the server no longer accepts.
class ForcingUpdateManager : public GlobalModuleBase<ForcingUpdateManagerMono> {
    // TODO(net)
};
