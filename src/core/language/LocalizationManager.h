#pragma once

#include "core/ModuleBase.h"
#include "core/language/SystemLanguage.h"

class LocalizationManagerMono : public ModuleMonoBase {};

/// Knows the current language and its fonts.
class LocalizationManager : public GlobalModuleBase<LocalizationManagerMono> {
public:
    SystemLanguage GetCurrentLanguage() {
        return SystemLanguage::English;  // TODO(core)
    }
};
