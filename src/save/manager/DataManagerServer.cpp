/*
 * Holds what the server reports about time, subscriptions and the current event, and works out
 * from it whether the event can be played. SetServerTime has to come before SetEventConfig, which
 * picks the event by that time and does nothing while it is zero. Event times arrive on the
 * server's clock; OnDeviceClock shifts them by _utcTimeSpan, so the checks can compare them with
 * the device's own time. The current event lives in _eventInfo, while the player's saved event
 * record may belong to an earlier one, and CheckLocalDataEventEnd compares the two.
 */
#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/board/CreatureRoster.h"
#include "core/board/PlayedCamp.h"
#include "core/events/EventManager.h"
#include "core/services/NetReachability.h"
#include "core/utils/Times.h"
#include "core/utils/Versions.h"
#include "data/specs/SpecManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/server/EventConfigContainer.h"
#include "save/server/EventConfigSource.h"
#include "save/server/EventDataInfo.h"

namespace {

using Utility::ChangeTimeToDateTime;

constexpr int PreJoinDays = 7;
/// The creatures of the main camp must have this much power between them before the event opens.
constexpr int MinCreaturePower = 30;

// Without the service the network counts as off.
bool IsNetworkOn() {
    const NetReachability* net = ServiceSlot<NetReachability>::Get();
    return net && net->IsNetVerified();
}

/// The main camp's creatures are too weak; no other camp asks.
bool IsMainCampTooWeak() {
    if (PlayedCamp::Type != eCampType::MAIN) return false;
    const CreatureRoster* creatures = ServiceSlot<CreatureRoster>::Get();
    // Without a roster the camp does not count as weak. A total of 29 is too weak, and 30 is
    // enough.
    return creatures && creatures->Totalpower() < MinCreaturePower;
}

// Flags are combined bit by bit, so one status can carry several reasons at once.
void Add(int& status, eEventCheckStatus flag) {
    status |= static_cast<int>(flag);
}

// The minimum version itself passes. One that cannot be parsed rules the config out instead of
// stopping the caller.
bool IsForThisVersion(const EventConfigContainer& config) {
    try {
        return Utils::GetBundleCode() >= Utils::GetBundleCode(config.androidMinVersion);
    } catch (const std::invalid_argument& error) {
        SRLog::LogException(error);
        return false;
    }
}

}  // namespace

// Zero means that no time was received, and is ignored so that it cannot wipe an earlier one. The
// three fields describe the same moment and must be set together.
void DataManager::SetServerTime(double serverTime) {
    if (serverTime == 0) return;
    _serverTime = serverTime;
    _serverTimeArrival = Ambient<Clock>::Get().Monotonic();
    // Positive when the device runs behind: server 12:00 against device 11:55 gives five minutes.
    _utcTimeSpan = ChangeTimeToDateTime(serverTime) - DateTime::UtcNow();
}

// Adds the monotonic time passed since arrival, so a change of the device's clock does not move
// the result. A server time of 12:00 that arrived 90 seconds ago gives 12:01:30.
DateTime DataManager::GetServerUtcNow() const {
    return ChangeTimeToDateTime(_serverTime) + (Ambient<Clock>::Get().Monotonic() - _serverTimeArrival);
}

// Subtracts the offset found by SetServerTime: with the device five minutes behind, a server time
// of 15:00 becomes 14:55, which the device shows at that same moment.
DateTime DataManager::OnDeviceClock(double serverTime) const {
    return ChangeTimeToDateTime(serverTime) - _utcTimeSpan;
}

void DataManager::RefreshSubscriptionInfo(SubscriptionServerInfo data) {
    // Stored before the event is triggered, so that listeners read the new data.
    _subsInfo = std::move(data);
    EventManager::TriggerSimpleEvent(SimpleEventType::SUBSCRIPTION_REWARD_CHANGED);
}

DateTime DataManager::GetServerSubscriptionStartDate() const {
    return ChangeTimeToDateTime(_subsInfo.start_time);
}

DateTime DataManager::GetServerSubscriptionExpireDate() const {
    return ChangeTimeToDateTime(_subsInfo.expire_time);
}

void DataManager::RefreshPeriodInfo(PeriodServerInfo data) {
    _periodInfo = data;
    EventManager::TriggerSimpleEvent(SimpleEventType::SUBSCRIPTION_REWARD_CHANGED);
}

DateTime DataManager::GetServerPeriodStartDate() const {
    return ChangeTimeToDateTime(_periodInfo.start_time);
}

DateTime DataManager::GetServerPeriodExpireDate() const {
    return ChangeTimeToDateTime(_periodInfo.expire_time);
}

DateTime DataManager::GetServerPeriodRewardDate() const {
    return ChangeTimeToDateTime(_periodInfo.reward_time);
}

void DataManager::SetEventDataInfo(const ::EventDataInfo& data) {
    *_eventDataInfo = data;
    auto& easter = _eventDataInfo->easter;
    // One reading serves both fields, which keeps the distance between start and end exact. At
    // 10:00, a time_until_start of 60000 gives 10:01. The signal comes last, once both are filled
    // in.
    const DateTime now = DateTime::UtcNow();
    easter.until_start_time = now.AddMilliseconds(static_cast<double>(easter.time_until_start));
    easter.until_end_time = now.AddMilliseconds(static_cast<double>(easter.time_until_end));
    _refreshEventDataSubject.Emit();
}

// When there is no server time, no config, an unsuitable version or no event for the moment, the
// method returns early and the earlier event info stays.
void DataManager::SetEventConfig() {
    if (_serverTime == 0) return;
    const auto config = ServiceSlot<EventConfigSource>::Require().LoadEventConfig(EventConfigContainer::AssetKey, true);
    if (!config || !IsForThisVersion(*config)) return;
    if (const auto event = config->EventAt(ChangeTimeToDateTime(_serverTime))) SetEventInfo(*event);
}

void DataManager::SetEventInfo(const EventInfo& info) {
    _eventInfo = info;
    Global::SpecMgr().SetCurrentEvent(info);
}

bool DataManager::HasEventInfo() const {
    return Global::SpecMgr().IsEventSpecInitialized() && _eventInfo.id != 0 && _eventInfo.start_time != 0;
}

DateTime DataManager::GetEventStartTime() const {
    return OnDeviceClock(_eventInfo.start_time);
}

DateTime DataManager::GetEventEndTime() const {
    return OnDeviceClock(_eventInfo.end_time);
}

// Without a record this gives the same result as a start time of 0, so callers that care must test
// the record first.
DateTime DataManager::GetEventLocalDataStartTime() const {
    const auto record = CurUserEventData();
    return OnDeviceClock(record ? record->EventStartTime : 0);
}

DateTime DataManager::GetEventLocalDataEndTime() const {
    const auto record = CurUserEventData();
    return OnDeviceClock(record ? record->EventEndTime : 0);
}

std::string DataManager::GetStrEventEndTime() const {
    return _eventInfo.end_time == 0 ? "" : Utils::GetStringTimeLeft(GetEventEndTime() - DateTime::UtcNow());
}

// The exact start and end both count as PLAYABLE here, whereas AbleEvent leaves the end out.
eEventCheckStatus DataManager::GetEventPeriodStatus() const {
    if (!HasEventInfo()) return eEventCheckStatus::NONE;
    const DateTime now = DateTime::UtcNow();
    if (now < GetEventStartTime()) return eEventCheckStatus::BEGIN_IN;
    return GetEventEndTime() < now ? eEventCheckStatus::EVENT_END : eEventCheckStatus::PLAYABLE;
}

// Covers the seven days up to the start, without the start itself: for an event that begins on the
// 15th at 10:00, it is true from the 8th at 10:00.
bool DataManager::IsEventPreJoinPeriod() const {
    if (!HasEventInfo()) return false;
    const DateTime now = DateTime::UtcNow();
    const DateTime start = GetEventStartTime();
    return start.AddDays(-PreJoinDays) <= now && now < start;
}

bool DataManager::IsOTOPurchasable() const {
    const auto record = CurUserEventData();
    return HasEventInfo() && record && !record->OtoPurchased;
}

// Collects reasons in status and returns true just when the event is running and no earlier check
// failed. PLAYABLE can therefore be set while the result is false, for example during the event
// without a network, so callers must not rely on that flag alone.
bool DataManager::AbleEvent(int& status) const {
    status = 0;
    bool ok = IsNetworkOn();
    if (!ok) Add(status, eEventCheckStatus::FAIL_NETWORK);
    if (IsMainCampTooWeak()) {
        Add(status, eEventCheckStatus::FAIL_CRERUTE_POWER);
        ok = false;
    }
    if (_eventInfo.start_time == 0 || _eventInfo.end_time == 0) {
        Add(status, eEventCheckStatus::NO_EVENT_INFO);
        Add(status, eEventCheckStatus::EVENT_END);
        // The server time comes with the login, so it tells that the login went through.
        if (_serverTime != 0) Add(status, eEventCheckStatus::NO_EVENT_RECV);
        return false;
    }
    const DateTime now = DateTime::UtcNow();
    if (GetEventStartTime() <= now && now < GetEventEndTime()) {
        Add(status, eEventCheckStatus::PLAYABLE);
        return ok;
    }
    // Outside the event, the device's time is moved to the server's clock instead, and the event
    // times are compared unshifted.
    const DateTime serverNow = now + _utcTimeSpan;
    if (ChangeTimeToDateTime(_eventInfo.end_time) < serverNow) Add(status, eEventCheckStatus::EVENT_END);
    if (serverNow < ChangeTimeToDateTime(_eventInfo.start_time)) Add(status, eEventCheckStatus::BEGIN_IN);
    return false;
}

bool DataManager::IsWaitEventTime() const {
    return DateTime::UtcNow() < GetEventStartTime();
}

// Turns negative once the start has passed.
TimeSpan DataManager::GetLefttimeUntilEventStart() const {
    return GetEventStartTime() - DateTime::UtcNow();
}

TimeSpan DataManager::GetLeftTimeUntilEventEnd() const {
    return GetEventEndTime() - DateTime::UtcNow();
}

// Tells whether the saved event record belongs to an event that is over. Without a network, or
// with a main camp that is too weak, the answer is false whatever the record holds.
bool DataManager::CheckLocalDataEventEnd() const {
    if (!IsNetworkOn() || IsMainCampTooWeak()) return false;
    const auto record = CurUserEventData();
    if (!record) return false;
    if (_eventInfo.seq != 0) {
        // Without both times the end cannot be checked, so the record must differ from the current
        // event in id as well as in seq, and its own id must be set.
        if (record->EventStartTime == 0 || record->EventEndTime == 0) {
            return record->EventUID != 0 && record->EventUID != _eventInfo.id && _eventInfo.seq != record->EventSeq;
        }
        // A record with seq 3 is over as soon as the current event has seq 4. With equal seq, its
        // own saved end time decides.
        return _eventInfo.seq != record->EventSeq || GetEventLocalDataEndTime() < DateTime::UtcNow();
    }
    // No current event is known here. Once the server time has arrived, a record that has both its
    // times counts as over.
    return _serverTime != 0 && record->EventStartTime != 0 && record->EventEndTime != 0;
}
