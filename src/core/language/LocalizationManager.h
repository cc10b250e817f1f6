#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ModuleBase.h"
#include "core/language/SystemLanguage.h"
#include "engine/text/Typesetter.h"

class LocalizationManagerMono : public ModuleMonoBase {
public:
    /// Font families, of which the first is used.
    std::vector<std::string> ArrFont{DefaultFontFamily};
};

/// Knows the current language, which is the device's until the player chooses one, and the font of localized texts.
class LocalizationManager : public GlobalModuleBase<LocalizationManagerMono> {
public:
    void OnAppStart() override { Initialize(); }
    void Initialize();

    SystemLanguage GetCurrentLanguage();
    /// Stores it and raises `CHANGE_LANGUAGE`.
    void SetCurrentLanuage(SystemLanguage language);

    /// The same for every language. Nothing, and logged, when the host lists none.
    std::optional<std::string> GetFont() const;
    /// The device puts a font of its own in the place of one that it lacks.
    static std::string GetSystemFont() { return "Arial"; }
    /// Also gives it to every `LocalizationText` that exists now.
    void SetFont(std::string family);
    const std::string& CurrentFont() const { return _currentFont; }
    /// The language the player chose, kept in the preferences; none before a choice.
    static std::optional<SystemLanguage> StoredLanguage();

private:
    void TakeLanguage(SystemLanguage language);

    std::string _currentFont;
    SystemLanguage _systemLanguage = SystemLanguage::Unknown;
};
