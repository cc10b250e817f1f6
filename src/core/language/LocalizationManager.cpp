/*
 * Settles the current language and font and passes them on to the text system. At the start a
 * stored language is only applied, while a newly set one is applied, stored and then announced to
 * listeners. Both ways go through `TakeLanguage`, which keeps the typesetter and the widgets on
 * the same tag. The font is set separately and pushed to the existing labels.
 */
#include "core/language/LocalizationManager.h"

#include <algorithm>
#include <string_view>

#include "base/Ambient.h"
#include "base/codec/Csv.h"
#include "base/files/FileSystem.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "engine/widgets/WidgetSystem.h"
#include "platform/AppFolders.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace {

/// The glossary's column for each language whose lines may break between any two letters.
std::string_view GlossaryColumn(std::string_view tag) {
    if (tag == "ja") return "Japaness";
    if (tag == "zh-TW") return "Chinese_TW";
    if (tag == "zh-CN") return "Chinese_CN";
    return {};
}

/// The game's own names in the language, as the glossary writes them and every text follows it.
std::vector<std::string> GlossaryNames(std::string_view tag) {
    const std::string_view column = GlossaryColumn(tag);
    const auto text = Files::ReadIfExists(Ambient<AppFolders>::Get().content / "resources" / "glossary.csv");
    if (column.empty() || !text) return {};
    const std::vector<Csv::Row> rows =
        Csv::Split(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    if (rows.empty()) return {};
    // The header row decides the column, so the glossary's columns may stand in any order. A
    // missing column gives no names.
    const auto found = std::ranges::find(rows.front().cells, column);
    if (found == rows.front().cells.end()) return {};
    const auto index = static_cast<std::size_t>(found - rows.front().cells.begin());
    std::vector<std::string> names;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        // Rows may be shorter than the header or have no name in this language; both are skipped.
        if (index < row->cells.size() && !row->cells[index].empty()) names.push_back(row->cells[index]);
    }
    return names;
}

}  // namespace

std::optional<SystemLanguage> LocalizationManager::StoredLanguage() {
    using namespace PlayerPrefsManager;
    // `LANG_EMPTY` is the default for a missing key, so it must never be the number of a language.
    const int stored = Ambient<PreferenceStore>::Get().GetInt(LOCAL_LANG, LANG_EMPTY);
    if (stored == LANG_EMPTY) return std::nullopt;
    return static_cast<SystemLanguage>(stored);
}

void LocalizationManager::Initialize() {
    // A language given at the start is taken as the player's choice, over the one stored.
    if (const auto stored = Ambient<Device>::Get().isLocaleChosen ? std::nullopt : StoredLanguage()) {
        TakeLanguage(*stored);
    } else {
        // This stores the device's language too. The next start then finds it as the stored one
        // and no longer follows the device, unless a locale is chosen at the start.
        SetCurrentLanuage(DeviceLanguage());
    }
    SetFont(GetFont().value_or(GetSystemFont()));
}

void LocalizationManager::TakeLanguage(SystemLanguage language) {
    _systemLanguage = language;
    const std::string tag(LanguageTag(language));
    Typesetter::KeepWordsWhole(tag, GlossaryNames(tag));
    WidgetSystem::Current().SetLanguage(tag);
}

SystemLanguage LocalizationManager::GetCurrentLanguage() {
    // `Unknown` doubles as "not taken yet", so a call before `Initialize` falls back to the stored
    // language, then to the device's.
    if (_systemLanguage != SystemLanguage::Unknown) return _systemLanguage;
    if (const auto stored = StoredLanguage()) return *stored;
    SetCurrentLanuage(DeviceLanguage());
    return _systemLanguage;
}

void LocalizationManager::SetCurrentLanuage(SystemLanguage language) {
    TakeLanguage(language);
    Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::LOCAL_LANG, static_cast<int>(language));
    // Raised last: a `LocalizationText` that hears it asks for the current language while fitting
    // its size, and must get the new one.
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
