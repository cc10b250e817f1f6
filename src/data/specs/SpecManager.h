#pragma once

#include "core/ModuleBase.h"

class SpecManagerMono : public ModuleMonoBase {};

/// Owns the design records and answers every lookup in them.
class SpecManager : public GlobalModuleBase<SpecManagerMono> {
    // TODO(data/specs)
};
