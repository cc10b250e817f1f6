#include "core/language/LocalizationManager.h"

#include "base/Ambient.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "platform/PreferenceStore.h"

std::optional<SystemLanguage> LocalizationManager::StoredLanguage() {
    using namespace PlayerPrefsManager;
    const int stored = Ambient<PreferenceStore>::Get().GetInt(LOCAL_LANG, LANG_EMPTY);
    if (stored == LANG_EMPTY) return std::nullopt;
    return static_cast<SystemLanguage>(stored);
}

void LocalizationManager::Initialize() {
    if (const auto stored = StoredLanguage()) {
        _systemLanguage = *stored;
    } else {
        SetCurrentLanuage(DeviceLanguage());
    }
}

SystemLanguage LocalizationManager::GetCurrentLanguage() {
    if (_systemLanguage != SystemLanguage::Unknown) return _systemLanguage;
    if (const auto stored = StoredLanguage()) return *stored;
    SetCurrentLanuage(DeviceLanguage());
    return _systemLanguage;
}

void LocalizationManager::SetCurrentLanuage(SystemLanguage language) {
    _systemLanguage = language;
    Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::LOCAL_LANG, static_cast<int>(language));
    EventManager::TriggerSimpleEvent(SimpleEventType::CHANGE_LANGUAGE);
}
