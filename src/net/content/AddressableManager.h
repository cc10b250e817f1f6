#pragma once

#include "core/ModuleBase.h"

class AddressableManagerMono : public ModuleMonoBase {};

/// Keeps the downloaded content current, and loads assets by key.
class AddressableManager : public GlobalModuleBase<AddressableManagerMono> {
    // TODO(net)
};
