/*
 * Decides whether attendance is open and pays out its days, both working on one saved entry in the
 * shared user data. The first class listens for mission clears until the player passes the limit,
 * then creates the entry and calls back. The second reads the claim count and last claim time from
 * that entry and advances both when it pays. Without an entry nothing can be claimed.
 */
#include "events/passes/attendance/AttendanceConditions.h"

#include "base/time/DateTime.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/utils/Times.h"
#include "rewards/RewardedManager.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace Attendance {

namespace {

// With no user loaded the level reads 0, which counts as not yet past the limit.
int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

}  // namespace

// Availability.

void BasicAttendanceCondition::Initialize(std::shared_ptr<MPAttendanceData> userData,
                                          std::optional<AttendanceInfo> attendanceData, Callback<bool> onEnable) {
    _userData = std::move(userData);
    _attendanceData = std::move(attendanceData);
    _onEnable = std::move(onEnable);
}

void BasicAttendanceCondition::Release() {
    // The flag makes a repeated call harmless, which matters because the destructor calls this
    // again after an owner's own call.
    if (!std::exchange(_isListening, false)) return;
    EventManager::RemoveSimpleEventListener(SimpleEventType::MISSIONCLEARD, this,
                                            &BasicAttendanceCondition::OnMissionCleared);
}

// A saved entry settles the answer by its claim count against the schedule's rows. Without one the
// answer is false, and a player at or below the limit is watched until a later clear creates the
// entry.
bool BasicAttendanceCondition::CheckAttendanceCondition() {
    if (_userData) {
        if (const auto* entry = FindValue(_userData->ActiveAttendanceData, BasicAttendanceIndex); entry && *entry) {
            const int rows = _attendanceData ? static_cast<int>(_attendanceData->rewards.size()) : 0;
            return (*entry)->attendanceCount <= rows;
        }
    }
    if (MissionLevel() <= LimitLevel) ListenForMissionClears();
    return false;
}

// Takes the user data and listens if needed, but gives no answer and leaves the schedule and
// callback from Initialize as they were.
void BasicAttendanceCondition::CheckOfflineCondition(std::shared_ptr<MPAttendanceData> userData) {
    _userData = std::move(userData);
    if (MissionLevel() <= LimitLevel) ListenForMissionClears();
}

void BasicAttendanceCondition::ListenForMissionClears() {
    if (std::exchange(_isListening, true)) return;
    EventManager::AddSimpleEventListner(SimpleEventType::MISSIONCLEARD, this,
                                        &BasicAttendanceCondition::OnMissionCleared);
}

void BasicAttendanceCondition::OnMissionCleared() {
    // Level 10 still returns here and keeps the listener; level 11 goes on.
    if (MissionLevel() <= LimitLevel || !_userData) return;
    // The lookup inserts an empty slot when the key is absent, and the null check then fills it.
    // An entry that already exists keeps its count and claim time.
    auto& entry = _userData->ActiveAttendanceData[BasicAttendanceIndex];
    if (!entry) {
        entry = std::make_shared<MPAttendanceData::ActiveAttendanceUserData>();
        entry->id = _attendanceData ? _attendanceData->attendance_id : 0;
    }
    // Listening ends before the callback runs, so later clears do not announce the opening again.
    // The callback may be null, as in a condition built offline.
    Release();
    if (_onEnable) _onEnable(true);
}

// Claims.

void BasicAttendanceRewardCondition::Initialize(std::shared_ptr<MPAttendanceData> userData,
                                                AttendanceInfo targetAttendanceData) {
    _userData = std::move(userData);
    _attendanceData = std::move(targetAttendanceData);
}

std::shared_ptr<MPAttendanceData::ActiveAttendanceUserData> BasicAttendanceRewardCondition::Entry() const {
    if (!_userData) return nullptr;
    const auto* entry = FindValue(_userData->ActiveAttendanceData, BasicAttendanceIndex);
    return entry ? *entry : nullptr;
}

bool BasicAttendanceRewardCondition::CanClaimReward() const {
    const auto entry = Entry();
    return entry && Utils::HasUtcDayPassed(DateTime(entry->earnTick));
}

std::optional<DayRewards> BasicAttendanceRewardCondition::GetRewardData(int dayIndex) const {
    // Rows are matched by their day number, not by position, and the first match decides. Day 3 is
    // found even if its row comes first in the list.
    for (const auto& row : _attendanceData.rewards) {
        if (row.reward_day != dayIndex) continue;
        // A row with no items, or with an item that is no item, pays nothing rather than part of the day.
        if (row.reward_data.empty()) return std::nullopt;
        DayRewards rewards;
        for (const auto& item : row.reward_data) {
            if (item.reward_id <= 0 || item.reward_count <= 0) return std::nullopt;
            rewards.itemIds.push_back(item.reward_id);
            rewards.counts.push_back(item.reward_count);
        }
        return rewards;
    }
    return std::nullopt;
}

void BasicAttendanceRewardCondition::EarnReward() {
    const auto entry = Entry();
    if (!entry) {
        SRLog::LogErrorFormat("{} Basic no saved attendance", LogHeader);
        return;
    }
    // Days count from 1, so a saved count of 2 pays day 3. The time of the last claim is not asked
    // here: callers check CanClaimReward first.
    const int day = entry->attendanceCount + 1;
    const auto rewards = GetRewardData(day);
    if (!rewards) {
        SRLog::LogErrorFormat("{} {} Not Set reward data. target day: {}", LogHeader, "Basic", day);
        return;
    }
    Global::RewardedMgr().AddStarterPackReward(rewards->itemIds, rewards->counts);
    // The entry is shared with the user data, so these writes change that data directly. They come
    // after the reward is queued and before the save, and a day without a valid row has returned
    // earlier with the count untouched.
    entry->attendanceCount = day;
    entry->earnTick = DateTime::UtcNow().Ticks();
    entry->lastRewardDayId = day;
    // The popup says at once what came: the day and its gift reach the disk together first.
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    _claimed.OnNext();
}

}  // namespace Attendance
