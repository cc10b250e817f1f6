#include "core/utils/DisplayTexts.h"

#include <optional>

#include "core/ServiceSlot.h"
#include "core/language/LocalTexts.h"

namespace Utils {

std::string GetLocalString(int stringTableID) {
    const LocalTexts* texts = ServiceSlot<LocalTexts>::Get();
    const std::optional<std::string> text = texts ? texts->TryGetLocalString(stringTableID) : std::nullopt;
    if (!text) return "";
    return text->empty() ? "UNDEFINED" : *text;
}

std::string GetLocalStringForCommonLevel(int level) {
    constexpr int LevelLabels = 10000;
    return GetLocalString(LevelLabels + level);
}

}  // namespace Utils
