/*
 * Keeps the string table and answers text lookups in the current language or in English. Rows
 * enter through AddString, and GetLocalString picks the language anew on each call, so a language
 * change needs no reload. A static adapter also offers the local texts through the LocalTexts
 * service, for code that does not hold the spec manager.
 */
#include <fmt/format.h>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalTexts.h"
#include "core/language/LocalizationManager.h"
#include "data/raw/StringRows.h"
#include "data/specs/SpecManager.h"
#include "data/specs/strings/StringTable.h"

namespace {

const std::string& TextIn(SystemLanguage language, const StringTable& entry) {
    switch (language) {
        case SystemLanguage::French: return entry.French;
        case SystemLanguage::German: return entry.German;
        case SystemLanguage::Italian: return entry.Italian;
        case SystemLanguage::Japanese: return entry.Japaness;
        case SystemLanguage::Korean: return entry.Korean;
        case SystemLanguage::Russian: return entry.Russian;
        case SystemLanguage::Spanish: return entry.Spanish;
        case SystemLanguage::ChineseSimplified: return entry.Chinese_CN;
        case SystemLanguage::ChineseTraditional: return entry.Chinese_TW;
        // Languages without a column read English. A listed language whose text is empty yields
        // that empty text, not the English one.
        default: return entry.English;
    }
}

}  // namespace

void SpecManager::InitStringTable(const std::vector<Raw_StringTable>& raws) {
    for (const Raw_StringTable& row : raws) AddString(row);
    SetReady(ReadyFlag::StringTable);
}

void SpecManager::AddString(const Raw_StringTable& raw) {
    // The first row of an id stays, and a repeated row is not even parsed.
    if (!_dicStringTable.Contains(raw.id)) _dicStringTable.Add(raw.id, StringTable::Parse(raw));
}

std::string SpecManager::GetLocalString(int id) const {
    const auto entry = _dicStringTable.Find(id);
    if (!entry) return fmt::format("UNKNOWN - {}", id);
    return TextIn(Global::LocalizationMgr().GetCurrentLanguage(), *entry);
}

std::string SpecManager::GetEnglishString(int id) const {
    const auto entry = _dicStringTable.Find(id);
    // Unlike GetLocalString, which returns a visible placeholder, a missing id gives an empty
    // string here; the analytics names test for that to choose their fallback number.
    return entry ? entry->English : "";
}

namespace {

/// The texts of the design's string table, for the whole process; each call reaches the spec manager of the moment.
class SpecManagerTexts final : public LocalTexts {
public:
    std::optional<std::string> TryGetLocalString(int stringTableID) const override {
        const SpecManager* specs = Global::Find<SpecManager>();
        // Empty only while there is no spec manager. An unknown id still gives text, such as
        // "UNKNOWN - 7".
        if (!specs) return std::nullopt;
        return specs->GetLocalString(stringTableID);
    }
};

SpecManagerTexts localTexts;
// Declared after localTexts, which it refers to, so it is constructed later and destroyed earlier.
const ServiceSlot<LocalTexts>::Binding localTextsBinding{localTexts};

}  // namespace
