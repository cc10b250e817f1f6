#pragma once

#include <optional>

#include "core/ModuleBase.h"
#include "core/language/SystemLanguage.h"

class LocalizationManagerMono : public ModuleMonoBase {};

/// Knows the current language: the one that the player chose, or at first the device's.
class LocalizationManager : public GlobalModuleBase<LocalizationManagerMono> {
public:
    void OnAppStart() override { Initialize(); }
    void Initialize();

    SystemLanguage GetCurrentLanguage();
    /// Stores it and raises `CHANGE_LANGUAGE`.
    void SetCurrentLanuage(SystemLanguage language);

private:
    static std::optional<SystemLanguage> StoredLanguage();

    SystemLanguage _systemLanguage = SystemLanguage::Unknown;
};
