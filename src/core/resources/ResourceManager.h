#pragma once

#include "core/ModuleBase.h"

class ResourceManagerMono : public ModuleMonoBase {};

/// Hands out the templates of popups, widgets and effects.
class ResourceManager : public GlobalModuleBase<ResourceManagerMono> {
    // TODO(core)
};
