#pragma once

#include "core/ModuleBase.h"

class LocalizationManagerMono : public ModuleMonoBase {};

/// Knows the current language and its fonts.
class LocalizationManager : public GlobalModuleBase<LocalizationManagerMono> {
    // TODO(core)
};
