/*
 * Finds display texts by number, and works out the number for level names and mission counts. The
 * string table comes from a service slot that may be empty, so a lookup can be made before it is
 * there.
 */
#include "core/utils/DisplayTexts.h"

#include <optional>

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalTexts.h"
#include "core/language/LocalizationManager.h"

namespace Utils {

std::string GetLocalString(int stringTableID) {
    const LocalTexts* texts = ServiceSlot<LocalTexts>::Get();
    const std::optional<std::string> text = texts ? texts->TryGetLocalString(stringTableID) : std::nullopt;
    // No table and no text for the id end alike here; only a text that is found but empty shows as
    // "UNDEFINED".
    if (!text) return "";
    return text->empty() ? "UNDEFINED" : *text;
}

std::string GetLocalStringForCommonLevel(int level) {
    constexpr int LevelLabels = 10000;
    // Level 5 reads row 10005.
    return GetLocalString(LevelLabels + level);
}

int MissionsToGoTextID(int remaining) {
    constexpr int MissionsToGo = 601105;
    constexpr int OneMissionToGo = 601106;
    /// Russian's form for 2 to 4 (and 22 to 24, ...); the other languages repeat their plural.
    constexpr int FewMissionsToGo = 601108;
    switch (PluralFormOf(Global::LocalizationMgr().GetCurrentLanguage(), remaining)) {
        case PluralForm::One: return OneMissionToGo;
        case PluralForm::Few: return FewMissionsToGo;
        case PluralForm::Other: return MissionsToGo;
    }
    return MissionsToGo;
}

}  // namespace Utils
