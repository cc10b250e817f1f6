/*
 * Keeps the raised bubbles by key, sorts them into a schedule and once a second looks for one that
 * is due. A due bubble looks through its creature chains for a speaker, and a success stamps both
 * the bubble and the scheduler. The two stamps hold back different things: the bubble's own
 * interval delays that bubble, while the shared time delays them all. A bubble that finds no
 * speaker keeps its old stamp, so it is tried again at the next check.
 */
#include "board/creatures/speech/SpeechBubbleScheduler.h"

#include <algorithm>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "core/ServiceSlot.h"
#include "core/popups/Popups.h"

namespace {

using STATE = RoruzeBase::STATE;

const std::vector<int> EveryDayChains{5002, 5001, 5021, 5003, 5010, 5011, 5004, 5026, 5005};

SpeechBubbleInfo Row(int index, SpeechBubbleKey key, int priority, std::vector<int> chains, std::vector<int> speeches,
                     int defaultSpeech, int interval, int duration) {
    // Each built-in row is tied to the main camp and, through IsFix, to its listed chains; a row
    // for another camp or for free speakers can't be made here.
    return {.Index = index,
            .Priority = priority,
            .Camp = static_cast<int>(eCampType::MAIN),
            .Type = static_cast<int>(key.type),
            .Condition = key.condition,
            .IsFix = 1,
            .TargetChainIDList = std::move(chains),
            .SpeechIDList = std::move(speeches),
            .DefaultSpeechID = defaultSpeech,
            .IntervalTime = interval,
            .DisplayDuration = duration};
}

/// A creature in these states cannot come to speak, or would not show it.
bool CannotSpeak(STATE state) {
    // SELECTED and DRAGING are absent on purpose: a creature in the player's hand can still show a
    // bubble, by the other way in TryStartCreatureSpeech.
    switch (state) {
        case STATE::INIT_LOAD:
        case STATE::INIT_HATCH:
        case STATE::INIT_MERGE:
        case STATE::INIT_IDLE:
        case STATE::WAIT_MOVE_HOME:
        case STATE::WAIT_ING:
        case STATE::SLEEP_ING:
        case STATE::SPEECH_BUBBLE:
        // Their machines ignore the speech, so a bubble given to them would count as shown without showing.
        case STATE::DRAG_HARVEST:
        case STATE::SLEEP_MOVE_HOME:
        case STATE::DESPAWN: return true;
        default: return false;
    }
}

bool IsInHand(STATE state) {
    return state == STATE::SELECTED || state == STATE::DRAGING;
}

}  // namespace

SpeechBubbleData::SpeechBubbleData() {
    using enum SpeechBubbleTriggerType;
    const auto add = [this](SpeechBubbleInfo info) {
        // The key is built before emplace runs, and std::move alone moves nothing, so Type and
        // Condition are read from a whole row. A second row with the same key would be dropped.
        SpeechData.emplace(SpeechBubbleKey{static_cast<SpeechBubbleTriggerType>(info.Type), info.Condition},
                           std::move(info));
    };
    add(Row(1, {Gacha_NewYear, 1}, 0, EveryDayChains,
            {510695, 510696, 510697, 510698, 510695, 510695, 510695, 510695, 510695}, 510695, 600, 5));
    // Priority 1 puts this row behind the others, which have 0, when several are due in the same
    // second.
    add(Row(2, {Gacha_NewYear, 2}, 1, EveryDayChains,
            {510699, 510700, 510701, 510702, 510699, 510699, 510699, 510699, 510699}, 510699, 600, 5));
    // Nine chains but four speeches: chain 5021 at index 2 says 510706, while 5010 at index 4
    // falls back to 510704.
    add(Row(3, {MiniEvent, 1}, 0, EveryDayChains, {510704, 510705, 510706, 510707}, 510704, 600, 5));
    add(Row(4, {DiamondPass, 1}, 0, EveryDayChains, {510709, 510710, 510711, 510712}, 510709, 300, 5));
    add(Row(5, {DiamondPass, 2}, 0, EveryDayChains, {510713, 510714, 510715, 510716}, 510713, 300, 5));
    add(Row(6, {Relic, 1}, 0, {5310}, {510740}, 0, 600, 7));
    add(Row(7, {Relic, 2}, 0, {5302}, {510741}, 0, 600, 7));
    add(Row(8, {Relic, 3}, 0, {5307}, {510742}, 0, 600, 7));
    add(Row(9, {Relic, 4}, 0, {5038}, {510800}, 0, 600, 7));
    add(Row(10, {Relic, 5}, 0, {5309}, {510801}, 0, 600, 7));
    add(Row(11, {Relic, 6}, 0, {5301}, {510802}, 0, 600, 7));
}

int SpeechBubbleInfo::GetSpeechID(int index) const {
    // Index -1 is how StartSpeechWithState asks for the default text, for a speaker outside the
    // listed chains.
    if (TargetChainIDList.empty() || index < 0 || index >= static_cast<int>(SpeechIDList.size())) {
        return DefaultSpeechID;
    }
    return SpeechIDList[index];
}

void SpeechBubbleScheduler::Registration(SpeechBubbleKey key, std::shared_ptr<const SpeechBubbleInfo> data) {
    // For a known key the new data is ignored along with the old stamp being kept; to change the
    // data, release the key first.
    if (!_scheduledBubbles.contains(key)) {
        _scheduledBubbles.emplace(key, std::make_shared<SpeechBubbleBehaviour>(SpeechBubbleBehaviour{std::move(data)}));
    }
    ParsePrioritySchedule();
    SubscriptionPerSec();
}

void SpeechBubbleScheduler::Release(SpeechBubbleKey key) {
    // Releasing an unknown key changes nothing. The check is stopped with the last bubble and
    // started again by the next Registration.
    _scheduledBubbles.erase(key);
    ParsePrioritySchedule();
    if (_scheduledBubbles.empty()) _checkSubscription.Stop();
}

void SpeechBubbleScheduler::Dispose() {
    _checkSubscription.Stop();
    _scheduledBubbles.clear();
    _prioritySchedule.clear();
}

void SpeechBubbleScheduler::ParsePrioritySchedule() {
    _prioritySchedule.clear();
    for (const auto& [key, bubble] : _scheduledBubbles) _prioritySchedule.push_back(bubble);
    // The map yields the bubbles by type and then condition, and the stable sort keeps that order
    // among equal priorities. A bubble without Info sorts last.
    std::ranges::stable_sort(_prioritySchedule, {}, &SpeechBubbleBehaviour::Priority);
}

void SpeechBubbleScheduler::SubscriptionPerSec() {
    // Without this test a second registration would replace the running check and start its second
    // afresh.
    if (!_checkSubscription.IsRunning()) _checkSubscription = StartRoutine(this, CheckEverySecond());
}

Routine SpeechBubbleScheduler::CheckEverySecond() {
    while (true) {
        // The wait comes first, so a bubble just registered is looked at a second later, not
        // within Registration.
        co_await RealSeconds(1);
        CheckScheduledBubbles();
    }
}

void SpeechBubbleScheduler::CheckScheduledBubbles() {
    if (const Popups* popups = ServiceSlot<Popups>::Get(); popups && popups->IsShowingPopup()) return;
    // A speech may withdraw bubbles, and so rebuild the schedule, while it is walked.
    const std::vector<std::shared_ptr<SpeechBubbleBehaviour>> schedule = _prioritySchedule;
    const int camp = static_cast<int>(CampEngine::CurrentCampType());
    for (const std::shared_ptr<SpeechBubbleBehaviour>& bubble : schedule) {
        const DateTime now = DateTime::UtcNow();
        // Tested inside the loop because a successful speech moves the time ahead, which holds
        // back the rest of this same pass.
        if (_lastSpeechTime > now || !bubble->Info) continue;
        const SpeechBubbleInfo& info = *bubble->Info;
        // With an interval of 600, a bubble shown at 12:00:00 is passed over until 12:10:00.
        if ((now - bubble->ExposureTime).TotalSeconds() < info.IntervalTime) continue;
        if (info.Camp != SpeechBubbleInfo::AnyCamp && info.Camp != camp) continue;
        StartSpeechWithState(*bubble);
    }
}

bool SpeechBubbleScheduler::StartSpeechWithState(SpeechBubbleBehaviour& bubble) {
    // Holds the row while listeners of OnShowSpeechBubble run, whatever they do to the bubble.
    const std::shared_ptr<const SpeechBubbleInfo> info = bubble.Info;
    ModuleCreatureManager& creatures = CampEngine::Mod_CreatureMgr();
    for (int i = 0; i < static_cast<int>(info->TargetChainIDList.size()); ++i) {
        std::vector<Handle<RoruzeBase>> chain = creatures.GetRoruzes(info->TargetChainIDList[i]);
        if (chain.empty()) continue;
        // Highest level first; creatures of equal level keep the order in which the manager gave
        // them.
        std::ranges::stable_sort(chain, std::greater{},
                                 [](const Handle<RoruzeBase>& creature) { return creature->Level(); });
        if (TryStartCreatureSpeech(chain, bubble, info->GetSpeechID(i))) return true;
    }
    if (info->IsFix == 1) return false;
    return TryStartCreatureSpeech(creatures.TryGetActivateCreatureList(), bubble, info->GetSpeechID(-1));
}

bool SpeechBubbleScheduler::TryStartCreatureSpeech(const std::vector<Handle<RoruzeBase>>& creatures,
                                                   SpeechBubbleBehaviour& bubble, int speechID) {
    const auto speaker = std::ranges::find_if(creatures, [](const Handle<RoruzeBase>& creature) {
        return creature && !CannotSpeak(creature->CurrentStateID());
    });
    if (speaker == creatures.end()) return false;

    RoruzeBase& creature = **speaker;
    const int duration = bubble.Info->DisplayDuration;
    // A held creature gets the bubble where it is; any other goes through its speech state.
    if (IsInHand(creature.CurrentStateID())) {
        creature.ShowSpeechBubbleEffect(duration, speechID);
    } else {
        creature.StartSpeech(speechID, duration);
    }
    const DateTime now = DateTime::UtcNow();
    bubble.ExposureTime = now;
    // With a start factor of 2 and a duration of 5, the next speech may start 7.5 seconds from
    // now.
    _lastSpeechTime = now.AddSeconds(creature.GetSpeechStartFactor() + duration + WaitIntervalSec);
    // Emitted after both stamps are set, so a listener sees the new ExposureTime.
    OnShowSpeechBubble.Emit(bubble);
    return true;
}
