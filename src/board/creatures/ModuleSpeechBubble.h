#pragma once

#include <memory>

#include "board/creatures/speech/SpeechBubbleScheduler.h"
#include "core/board/CampEngineModule.h"

/// Lets features remind the player of something waiting through what the creatures say: a feature raises a bubble of
/// the built-in table by its key, and withdraws it when it is no longer wanted.
class ModuleSpeechBubble final : public CampEngineModule {
public:
    static constexpr const char* LogHeader = "[Speech Bubble]";

    void Construct() override;
    void Init() override {}
    void Release() override {}
    void Destroy() override;

    void TriggerSpeechBubble(SpeechBubbleTriggerType type, int condition);
    void ReleaseSpeechBubble(SpeechBubbleTriggerType type, int condition);
    bool IsScheduled(SpeechBubbleTriggerType type, int condition) const;

    /// Called with each bubble that a creature has been given. A member added twice is called twice, and removing
    /// it takes one of them away.
    template <typename T, typename Method>
    void AddCallback(T* owner, Method method) {
        _scheduler.OnShowSpeechBubble.Add(owner, method);
    }
    template <typename T, typename Method>
    void RemoveCallback(T* owner, Method method) {
        _scheduler.OnShowSpeechBubble.Remove(owner, method);
    }

    SpeechBubbleScheduler& Scheduler() { return _scheduler; }

private:
    SpeechBubbleScheduler _scheduler;
    std::unique_ptr<SpeechBubbleData> _speechBubbleData;
};
