#include "core/language/LocalizationManager.h"

#include "base/Ambient.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "engine/widgets/WidgetSystem.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

std::optional<SystemLanguage> LocalizationManager::StoredLanguage() {
    using namespace PlayerPrefsManager;
    const int stored = Ambient<PreferenceStore>::Get().GetInt(LOCAL_LANG, LANG_EMPTY);
    if (stored == LANG_EMPTY) return std::nullopt;
    return static_cast<SystemLanguage>(stored);
}

void LocalizationManager::Initialize() {
    // A language given at the start is taken as the player's choice, over the one stored.
    if (const auto stored = Ambient<Device>::Get().isLocaleChosen ? std::nullopt : StoredLanguage()) {
        TakeLanguage(*stored);
    } else {
        SetCurrentLanuage(DeviceLanguage());
    }
    SetFont(GetFont().value_or(GetSystemFont()));
}

void LocalizationManager::TakeLanguage(SystemLanguage language) {
    _systemLanguage = language;
    WidgetSystem::Current().SetLanguage(std::string(LanguageTag(language)));
}

SystemLanguage LocalizationManager::GetCurrentLanguage() {
    if (_systemLanguage != SystemLanguage::Unknown) return _systemLanguage;
    if (const auto stored = StoredLanguage()) return *stored;
    SetCurrentLanuage(DeviceLanguage());
    return _systemLanguage;
}

void LocalizationManager::SetCurrentLanuage(SystemLanguage language) {
    TakeLanguage(language);
    Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::LOCAL_LANG, static_cast<int>(language));
    EventManager::TriggerSimpleEvent(SimpleEventType::CHANGE_LANGUAGE);
}

std::optional<std::string> LocalizationManager::GetFont() const {
    if (!Mono().ArrFont.empty()) return Mono().ArrFont.front();
    SRLog::LogError("arrFont에 폰트를 바인딩해주세요");
    return std::nullopt;
}

void LocalizationManager::SetFont(std::string family) {
    _currentFont = std::move(family);
    for (const auto& text : World::Current().Scenes().FindAll<LocalizationText>(Search::All)) {
        text->SetFontFamily(_currentFont);
    }
}
