#pragma once

#include "core/ModuleBase.h"

class IRVManagerMono : public ModuleMonoBase {};

/// Watches whether the internet can really be reached.
class IRVManager : public GlobalModuleBase<IRVManagerMono> {
    // TODO(net)
};
