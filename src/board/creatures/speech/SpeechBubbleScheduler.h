#pragma once

#include <compare>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "base/EnumNames.h"
#include "base/Handle.h"
#include "base/Owner.h"
#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"

class RoruzeBase;

/// The features that raise speech bubbles; with a condition of their own, the key of a bubble.
NAMED_ENUM(SpeechBubbleTriggerType, Gacha_NewYear = 0, MiniEvent = 1, DiamondPass = 2, Relic = 3);

struct SpeechBubbleKey {
    SpeechBubbleTriggerType type{};
    int condition = 0;

    friend auto operator<=>(const SpeechBubbleKey&, const SpeechBubbleKey&) = default;
};

/// One row of the bubble table: who may say it, what, where and how often.
struct SpeechBubbleInfo {
    /// `Camp` of a bubble that may show in every camp.
    static constexpr int AnyCamp = 3;

    /// The text of the creature chain at `index` of `TargetChainIDList`; the default one outside it.
    int GetSpeechID(int index) const;

    int Index = 0;
    /// Lower goes first.
    int Priority = 0;
    int Camp = 0;
    int Type = 0;
    int Condition = 0;
    /// 1: only the listed creature chains may say it.
    int IsFix = 0;
    /// In order of preference; `SpeechIDList` runs beside it and may be shorter.
    std::vector<int> TargetChainIDList;
    std::vector<int> SpeechIDList;
    int DefaultSpeechID = 0;
    /// Seconds between two showings.
    int IntervalTime = 0;
    /// Seconds that it stays.
    int DisplayDuration = 0;
};

/// The built-in bubble table.
struct SpeechBubbleData {
    SpeechBubbleData();

    std::map<SpeechBubbleKey, SpeechBubbleInfo> SpeechData;
};

/// A bubble that a feature has raised, and when it last showed.
struct SpeechBubbleBehaviour {
    int Priority() const { return Info ? Info->Priority : std::numeric_limits<int>::max(); }

    std::shared_ptr<const SpeechBubbleInfo> Info;
    /// UTC; the minimum until it first shows, so that a new bubble is due at once.
    DateTime ExposureTime = DateTime::MinValue();
};

/// Once a second, outside popups, lets the first due bubble of the raised ones be said by a creature; after a speech
/// no other starts until the speaker has had time to come into view and say it.
class SpeechBubbleScheduler : public Owner {
public:
    static constexpr const char* LogHeader = "[Speech Bubble Scheduler]";
    /// The pause after one speech, in seconds, before the next may start.
    static constexpr float WaitIntervalSec = 0.5f;

    /// A key that is registered already keeps its last showing.
    void Registration(SpeechBubbleKey key, std::shared_ptr<const SpeechBubbleInfo> data);
    void Release(SpeechBubbleKey key);
    bool IsScheduled(SpeechBubbleKey key) const { return _scheduledBubbles.contains(key); }
    void Dispose();

    /// The check that runs once a second while a bubble is registered.
    void CheckScheduledBubbles();

    /// Raised with the bubble that a creature has just been given.
    Signal<const SpeechBubbleBehaviour&> OnShowSpeechBubble;

private:
    void ParsePrioritySchedule();
    void SubscriptionPerSec();
    Routine CheckEverySecond();
    bool StartSpeechWithState(SpeechBubbleBehaviour& bubble);
    bool TryStartCreatureSpeech(const std::vector<Handle<RoruzeBase>>& creatures, SpeechBubbleBehaviour& bubble,
                                int speechID);

    std::map<SpeechBubbleKey, std::shared_ptr<SpeechBubbleBehaviour>> _scheduledBubbles;
    std::vector<std::shared_ptr<SpeechBubbleBehaviour>> _prioritySchedule;
    RoutineHandle _checkSubscription;
    /// UTC; no speech starts before it.
    DateTime _lastSpeechTime = DateTime::MinValue();
};
