#pragma once

#include "core/ModuleBase.h"

class SingularManagerMono : public ModuleMonoBase {};

/// Starts the attribution service and reports to it.
class SingularManager : public GlobalModuleBase<SingularManagerMono> {
    // TODO(analytics)
};
