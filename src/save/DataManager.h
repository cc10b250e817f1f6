#pragma once

#include "core/ModuleBase.h"

class DataManagerMono : public ModuleMonoBase {};

/// Owns the saved state, and is the only writer of its files.
class DataManager : public GlobalModuleBase<DataManagerMono> {
    // TODO(save)
};
