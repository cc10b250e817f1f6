/*
 * Follows the live event from its reminders and its first join to its end. One timer waits for the
 * next boundary: CheckEventTime arms it, and when it fires, OnCallbackEventTime either waits on
 * for the end or lets CheckEventEnd decide whether EventEnd must run. Losing focus drops the
 * timer, and regaining it asks CheckEventEnd again. Separately, each change of the event currency
 * runs CheckReward, which claims one tier per pass and is continued by the reward popup. The
 * user's event record carries the started, ended and claimed marks that all these paths consult.
 */
#include "events/eventcamp/EventCampManager.h"

#include <cmath>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/services/LocalPushManager.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventCampSpec.h"
#include "data/specs/events/EventSettingSpec.h"
#include "events/eventcamp/EventUIDictionary.h"
#include "events/eventcamp/popups/Event_PopupClose.h"
#include "events/eventcamp/popups/Event_PopupReward.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/MPUserExperienceData.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr char PushTitle[] = "Quillmara";
// These texts serve where the event's setting is absent or gives an id that is not above 0.
constexpr int EventStartString = 510265;
constexpr int EventEndString = 510266;
/// The end reminder comes this long before the end.
constexpr int EndReminderSeconds = 12 * 60 * 60;

// AbleEvent reports its findings as bits of one int, so several flags can hold at once.
bool Has(int status, eEventCheckStatus flag) {
    return (status & static_cast<int>(flag)) != 0;
}

/// The event's own text for a reminder, where it has one.
std::string PushLabel(int fallback, int (EventSettingSpec::*eventString)() const) {
    const auto setting = Global::SpecMgr().GetEventSetting();
    const int id = setting ? (setting.get()->*eventString)() : 0;
    return Utils::GetLocalString(id > 0 ? id : fallback);
}

}  // namespace

// The wait and the listener both point back to this manager, so they go before the base class
// shuts down.
void EventCampManager::OnAppDestroy() {
    StopWait();
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_CURRENCY_CHANGED, this,
                                            &EventCampManager::OnCurrencyChanged);
    GlobalModuleBase::OnAppDestroy();
}

// On regained focus CheckEventEnd either finds the event over or, while it is ahead or playable,
// arms a new wait from the time that is really left.
void EventCampManager::OnAppFocus(bool focused) {
    if (!focused) return StopWait();
    if (CheckEventEnd()) EventEnd({});
}

void EventCampManager::Initialize() {
    // The lobby calls it at each of its starts, and the manager lives on: it listens once.
    EventManager::RemoveSimpleEventListener(SimpleEventType::EVENT_CURRENCY_CHANGED, this,
                                            &EventCampManager::OnCurrencyChanged);
    EventManager::AddSimpleEventListner(SimpleEventType::EVENT_CURRENCY_CHANGED, this,
                                        &EventCampManager::OnCurrencyChanged);
    // A wait of the lobby's previous start would otherwise fire beside the one that this start arms.
    StopWait();
    // Only the reminders are scheduled here. The wait itself is armed through CheckEventTime, as
    // the progress popup at the session's start does.
    SetEventPushNotification();
}

void EventCampManager::SetEventPushNotification() {
    DataManager& data = Global::DataMgr();
    if (!data.HasEventInfo()) return;
    LocalPushManager& push = LocalPushManager::Instance();
    // While the start lies ahead, only its reminder is scheduled; the one for the end is left to a
    // later call, once the event runs.
    const auto untilStart = static_cast<int>(data.GetLefttimeUntilEventStart().TotalSeconds());
    if (untilStart > 0) {
        push.SendLocalPushNotification(PushTitle, PushLabel(EventStartString, &EventSettingSpec::EventStartStringID),
                                       LocalPushManager::EVENT_START_NOTI, untilStart);
        return;
    }
    const auto untilEnd = static_cast<int>(data.GetLeftTimeUntilEventEnd().TotalSeconds());
    // With 30 hours left the reminder is due in 18. With less than 12 hours left none is
    // scheduled, since its moment has passed.
    if (untilEnd >= EndReminderSeconds) {
        push.SendLocalPushNotification(PushTitle, PushLabel(EventEndString, &EventSettingSpec::EventEndStringID),
                                       LocalPushManager::EVENT_FINISH_NOTI, untilEnd - EndReminderSeconds);
    }
}

// Not a pure query: on several of its paths it arms the wait anew. It gives true only for a record
// that has started and not ended, when AbleEvent refuses the event and flags its end. A mission
// level equal to EventMinLevel is still too low.
bool EventCampManager::CheckEventEnd() {
    DataManager& data = Global::DataMgr();
    const auto record = data.CurUserEventData();
    if (!record || !CampEngine::IsConstructed() || data.MissionLevel() <= EventMinLevel) return false;

    int status = 0;
    const bool able = data.AbleEvent(status);
    // Gives false in each case, so that the paths below can return it directly. It holds status by
    // reference and so sees the flags that AbleEvent wrote.
    const auto keepWaiting = [&] {
        if (Has(status, eEventCheckStatus::BEGIN_IN) || Has(status, eEventCheckStatus::PLAYABLE)) CheckEventTime();
        return false;
    };
    if (able || !record->EventStarted || record->EventEnded) return keepWaiting();
    if (!Has(status, eEventCheckStatus::EVENT_END)) return keepWaiting();
    // Without the network the end cannot be confirmed: nothing is ended and no wait is armed, so
    // the question stays open until the next check.
    if (Has(status, eEventCheckStatus::FAIL_NETWORK)) {
        SRLog::LogError("FAIL_NETWORK");
        return false;
    }
    // The event's information has not yet come from the server, so the end is not decided now. If
    // NO_EVENT_RECV is set as well, the check goes on and the event counts as over.
    if (Has(status, eEventCheckStatus::NO_EVENT_INFO) && !Has(status, eEventCheckStatus::NO_EVENT_RECV)) {
        CheckEventTime();
        SRLog::LogError("이벤트 인포를 아직 서버에서 못받았기때문에 처리 불가");
        return false;
    }
    return true;
}

// Applies the same conditions to level and record as CheckEventEnd, but leaves the verdict to the
// local data and arms no wait.
bool EventCampManager::CheckLocalDataEventEnd() const {
    DataManager& data = Global::DataMgr();
    const auto record = data.CurUserEventData();
    return record && CampEngine::IsConstructed() && data.MissionLevel() > EventMinLevel && record->EventStarted &&
           !record->EventEnded && data.CheckLocalDataEventEnd();
}

void EventCampManager::CheckEventTime() {
    DataManager& data = Global::DataMgr();
    // Without both dates there is no boundary to wait for; a wait already pending is left alone.
    if (data.GetEventInfo().start_time == 0 || data.GetEventInfo().end_time == 0) return;
    int status = 0;
    data.AbleEvent(status);
    TimeSpan span;
    // The start is the next boundary while the event is awaited; otherwise it is the end, provided
    // the event is about to begin or playable.
    if (data.IsWaitEventTime()) {
        span = data.GetLefttimeUntilEventStart();
    } else if (Has(status, eEventCheckStatus::BEGIN_IN) || Has(status, eEventCheckStatus::PLAYABLE)) {
        span = data.GetLeftTimeUntilEventEnd();
    }
    if (span.TotalSeconds() <= 0) return;
    // The old wait is stopped only once a new one is certain, so that there is never more than
    // one. The extra second makes it fire after the boundary rather than on it: 60 seconds left
    // means a wait of 61.
    StopWait();
    _eventTimer = Global::StartCoroutine(WaitCheckEvent(static_cast<float>(span.TotalSeconds()) + 1));
}

Routine EventCampManager::WaitCheckEvent(float second) {
    co_await Seconds(second);
    // The handle is emptied first because the callback may arm the next wait in it. Otherwise
    // StopWait, called on that way, would stop the very routine that is still running here.
    _eventTimer = {};
    OnCallbackEventTime();
}

void EventCampManager::OnCallbackEventTime() {
    const TimeSpan span = Global::DataMgr().GetLeftTimeUntilEventEnd();
    if (span.TotalSeconds() > 0) {
        // The start was reached: wait on for the end. Nothing is told at the start.
        _eventTimer = Global::StartCoroutine(WaitCheckEvent(static_cast<float>(span.TotalSeconds()) + 1));
        return;
    }
    // The event is ended before the signal goes out, so listeners to EVENT_CHECK find that work
    // done. The signal is sent even if CheckEventEnd declines.
    if (CheckEventEnd()) EventEnd({});
    EventManager::TriggerSimpleEvent(SimpleEventType::EVENT_CHECK);
}

void EventCampManager::StopWait() {
    _eventTimer.Stop();
    _eventTimer = {};
}

void EventCampManager::CheckUserEventData() {
    if (const auto record = Global::DataMgr().CurUserEventData())
        record->SetEventInfo(Global::DataMgr().GetEventInfo());
}

// Marks the record as ended, which CheckEventEnd looks at before it would report the end again. If
// no popup can be shown, onClosed runs at once, so a caller that waits for it is not left hanging;
// it may be empty.
void EventCampManager::EventEnd(Callback<> onClosed) {
    DataManager& data = Global::DataMgr();
    data.ClearEventFloatingObjs();
    AppEventManager::Instance().EventEnded();
    if (const auto record = data.CurUserEventData()) record->SetEventEnded();
    const auto popups = PopupManager::Registered();
    if (const auto popup =
            popups ? popups->Show<Event_PopupClose>(E_Resource::Event_PopupClose) : Handle<Event_PopupClose>()) {
        popup->SetInfo(std::move(onClosed));
    } else if (onClosed) {
        onClosed();
    }
}

// Each row holds the points of its own tier, so they are summed: rows of 10, 20 and 30 give 30 for
// tier 2. The rows must be in ascending order of tier, as the loop stops at the first higher one.
// Without a spec the result is 0.
int EventCampManager::GetNeedPoint(int tier) const {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    if (!spec) return 0;
    int points = 0;
    for (const auto& row : spec->tierRewardSpec.TierRewards) {
        if (!row) continue;
        if (row->Tier > tier) break;
        points += row->Point;
    }
    return points;
}

// Every kind other than 101, 102 and 103 counts as type 2, including a type of 0. The session's
// progress popup is chosen by this.
bool EventCampManager::IsEventRewardType2() const {
    const auto type = static_cast<int>(Global::SpecMgr().CurEventType());
    return type != 101 && type != 102 && type != 103;
}

int EventCampManager::LastRewardClaimed() const {
    const auto event = Global::DataMgr().CurUserEventData();
    return event ? event->LastRewardClaimedTier : 0;
}

int EventCampManager::RewardClaimedCount() const {
    const auto event = Global::DataMgr().CurUserEventData();
    return event ? event->GetRewardClaimedCount() : 0;
}

void EventCampManager::CheckReward() {
    const auto spec = Global::SpecMgr().GetEventCampSpec();
    const auto record = Global::DataMgr().CurUserEventData();
    if (!spec || !record) return;
    // One tier at a time: the popup that shows, closes or waits with a tier claims the next when it closes.
    const auto popups = PopupManager::Registered();
    const auto popup =
        popups ? popups->Get<Event_PopupReward>(E_Resource::Event_PopupReward) : Handle<Event_PopupReward>();
    // That popup calls CheckReward again when it closes, so no tier is lost by leaving here.
    if (popup && popup->IsHoldingReward()) return;
    const auto& tiers = spec->tierRewardSpec.TierRewards;
    std::shared_ptr<EventTierReward> chosen;
    // Takes the first unclaimed tier within reach, in the order of the list. A tier out of reach
    // is passed over and does not end the search.
    for (const auto& row : tiers) {
        if (!row || record->IsTierClaimed(row->Tier)) continue;
        if (row->Point <= record->GetDisplayCurrency()) {
            chosen = row;
            break;
        }
    }
    // This is also where the chain of popups ends, once no further tier can be claimed.
    if (!chosen) return;

    // The tier is claimed before anything is shown or granted, so a further run of CheckReward
    // passes over it. It must also precede IsAllReward, which has to count this tier for isLast.
    record->AddClaimedTier(chosen->Tier);
    const bool isLast = record->IsAllReward();
    // A tier of the point track pays one of its reward, whatever its count says.
    const EventReward reward{.RewardObjectID = chosen->RewardID, .Count = 1};
    if (const auto shown =
            popups ? popups->Show<Event_PopupReward>(E_Resource::Event_PopupReward) : Handle<Event_PopupReward>()) {
        shown->SetInfo(reward, {this, &EventCampManager::CheckReward}, isLast);
    } else {
        // Without its popup the reward is still the player's.
        Event_PopupReward::Grant(reward);
    }
    AppEventManager::Instance().EventEarnedReward(chosen->Point, chosen->Tier);
    if (isLast) AppEventManager::Instance().EventGetAllRewardVtsDiamond();
    // Saving comes last, after the tier is claimed and its reward has gone to the popup or been
    // granted.
    Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_EVENT_REWARD);
}

void EventCampManager::JoinEvent(E_EVENTENTER_FROM origin, std::optional<CampInitParam> param) {
    // The figures come from the camp that is loaded now, so they must be taken before ChangeCamp.
    SettingMainCampData();
    DataManager& data = Global::DataMgr();
    const auto record = data.CurUserEventData();
    // Only the first join marks the event as started and resets the discoveries; later ones just
    // report the entry and change camp.
    if (record && !record->EventStarted) {
        AppEventManager::Instance().EventStarted(origin);
        if (const auto& experience = data.UserExperienceData()) experience->ResetEventDiscovers();
        record->SetEventStarted();
    }
    AppEventManager::Instance().EventEnteredEventMap(origin);
    if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ChangeCamp(eCampType::EVENT, std::move(param));
}

void EventCampManager::SettingMainCampData() {
    _mainCampData.playerAreaNumberUnlockableMax = AppEventUtil::GetIntUnlockableAreaMaxNumber();
    _mainCampData.playerTotalCreatureCount = CampEngine::Mod_CreatureMgr().CountRoruze();
    _mainCampData.playerTotalCreaturePower = CampEngine::Mod_CreatureMgr().Totalpower();
}

void EventCampManager::SetEventUI(std::span<const Handle<SceneObject>> list) const {
    SRLog::Assert(list.size() == EventKindCount);
    // With no current event type the list is left as it is, with nothing hidden.
    if (static_cast<int>(Global::SpecMgr().CurEventType()) == 0) return;
    for (const auto& entry : list) {
        if (entry) entry->SetActive(false);
    }
    // All entries are hidden by now, so if no index is found none of them shows.
    const std::optional<int> found = Global::SpecMgr().TryGetEventIdx();
    if (!found) {
        SRLog::LogError("TryGetEventIdx fail");
        return;
    }
    int index = *found;
    // The index counts from 0 and the kinds from 101: index 30 in a list of 24 is logged as event
    // 131, and the first entry is shown in its place.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        SRLog::LogErrorFormat("이벤트 {0}번에 대한 UI오브젝트가 포함되어 있지 않아 101번 이벤트 UI가 표기됩니다.",
                              index + FirstEventKind);
        index = 0;
    }
    if (!list.empty() && list[index]) list[index]->SetActive(true);
}

Handle<SceneObject> EventCampManager::SetEventUI(const EventUIDictionary* table) const {
    if (!table) return {};
    const std::optional<int> index = Global::SpecMgr().TryGetEventIdx();
    if (!index) SRLog::LogError("TryGetEventIdx fail");
    // Unlike the list version, a missing index does not leave everything hidden: it counts as 0
    // and so picks kind 101. Index 2 picks kind 103.
    return Pick(table, index.value_or(0) + FirstEventKind, true);
}

Handle<SceneObject> EventCampManager::SetLocalDataEventUI(const EventUIDictionary* table) const {
    if (!table) return {};
    const std::optional<int> index = Global::SpecMgr().TryGetLocalDataEventIdx();
    if (!index) SRLog::LogError("TryGetLocalDataEventIdx fail");
    return Pick(table, index.value_or(0) + FirstEventKind, false);
}

// Shows the entry for the key and hides the rest. An unknown key falls back to the first entry; a
// known key with a null object does so only with testNull. Otherwise every entry is hidden and the
// result is null.
Handle<SceneObject> EventCampManager::Pick(const EventUIDictionary* table, int key, bool testNull) const {
    Handle<SceneObject> chosen;
    if (table->Contains(key)) {
        chosen = table->Find(key);
        if (!chosen && testNull) {
            SRLog::LogErrorFormat("이벤트 {0}번에 대한 UI오브젝트가 null이어서 첫번째 이벤트 UI가 표기됩니다.", key);
            chosen = table->First();
        }
    } else {
        SRLog::LogErrorFormat("이벤트 {0}번에 대한 UI오브젝트가 포함되어 있지 않아 첫번째 이벤트 UI가 표기됩니다.",
                              key);
        chosen = table->First();
    }
    for (const auto& [kind, entry] : table->Entries()) {
        if (!entry) continue;
        // Objects are compared, not keys, so an object listed under several kinds stays visible if
        // it is the chosen one.
        const bool show = entry == chosen;
        if (entry->IsActiveSelf() != show) entry->SetActive(show);
    }
    return chosen;
}
