/*
 * Passes requests for speech bubbles on to a scheduler after looking up their content in a table
 * by type and condition. Construct builds that table and has to come before a trigger; Destroy
 * disposes of the scheduler.
 */
#include "board/creatures/ModuleSpeechBubble.h"

#include <fmt/format.h>

#include "board/engine/CampModuleRegistry.h"
#include "core/SRLog.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ModuleSpeechBubble);
REGISTER_CAMP_MODULE(ModuleSpeechBubble, SpeechBubble);

void ModuleSpeechBubble::Construct() {
    _speechBubbleData = std::make_unique<SpeechBubbleData>();
}

void ModuleSpeechBubble::Destroy() {
    _scheduler.Dispose();
}

void ModuleSpeechBubble::TriggerSpeechBubble(SpeechBubbleTriggerType type, int condition) {
    const SpeechBubbleKey key{type, condition};
    const auto found = _speechBubbleData->SpeechData.find(key);
    if (found == _speechBubbleData->SpeechData.end()) {
        SRLog::TagError(LogHeader, fmt::format("({}, {}) not found in SpeechBubbleData", type, condition));
        return;
    }
    // The scheduler gets its own copy of the row, which does not depend on the table's lifetime.
    _scheduler.Registration(key, std::make_shared<const SpeechBubbleInfo>(found->second));
}

void ModuleSpeechBubble::ReleaseSpeechBubble(SpeechBubbleTriggerType type, int condition) {
    _scheduler.Release({type, condition});
}

bool ModuleSpeechBubble::IsScheduled(SpeechBubbleTriggerType type, int condition) const {
    return _scheduler.IsScheduled({type, condition});
}
