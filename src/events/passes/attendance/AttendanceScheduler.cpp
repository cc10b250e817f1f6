/*
 * Chooses one schedule from the server's list and publishes it. Each refresh filters the list by
 * time window and by the player's claims, takes the lowest priority value and compares it with the
 * published one, so subscribers hear only real changes. Refreshes come from a one-second timer and
 * from new data; after disposal they do nothing.
 */
#include "events/passes/attendance/AttendanceScheduler.h"

#include <algorithm>
#include <vector>

#include "base/time/DateTime.h"
#include "engine/streams/Timers.h"

namespace Attendance {

namespace {

// Order counts: the same rows or items in another order make a different schedule.
bool SameRows(const AttendanceInfo& a, const AttendanceInfo& b) {
    if (a.rewards.size() != b.rewards.size()) return false;
    for (size_t i = 0; i < a.rewards.size(); ++i) {
        const auto& x = a.rewards[i];
        const auto& y = b.rewards[i];
        if (x.reward_day != y.reward_day || x.reward_data.size() != y.reward_data.size()) return false;
        for (size_t k = 0; k < x.reward_data.size(); ++k) {
            if (x.reward_data[k].reward_id != y.reward_data[k].reward_id ||
                x.reward_data[k].reward_count != y.reward_data[k].reward_count) {
                return false;
            }
        }
    }
    return true;
}

bool IsInWindow(const AttendanceInfo& info, double now) {
    // Two zero dates mean no time limit. Otherwise the start belongs to the window and the end
    // does not: with 100 to 200, second 100 is in and second 200 is out.
    if (info.start_date == 0 && info.end_date == 0) return true;
    return static_cast<double>(info.start_date) <= now && now < static_cast<double>(info.end_date);
}

}  // namespace

bool SameSchedule(const AttendanceInfo& a, const AttendanceInfo& b) {
    return a.attendance_id == b.attendance_id && a.priority == b.priority && a.is_schedule == b.is_schedule &&
           a.start_date == b.start_date && a.end_date == b.end_date && a.reward_condition == b.reward_condition &&
           SameRows(a, b);
}

AttendanceScheduler::AttendanceScheduler() : _active(std::nullopt) {
    Streams::Interval(1).Subscribe(this, [this](int) { RefreshActiveAttendance(); });
}

void AttendanceScheduler::SetAttendanceData(const AttendanceData& data, std::shared_ptr<MPAttendanceData> userData) {
    _data = data;
    _userData = std::move(userData);
    RefreshActiveAttendance();
}

// The schedule's id serves as the key of the saved entry. With 7 rows a count of 7 is full, so the
// first refresh after the last claim drops the schedule. Without user data or an entry nothing
// counts as claimed.
bool AttendanceScheduler::IsFullyClaimed(const AttendanceInfo& info) const {
    if (!_userData) return false;
    const auto* entry = FindValue(_userData->ActiveAttendanceData, static_cast<AttendanceType>(info.attendance_id));
    return entry && *entry && (*entry)->attendanceCount >= static_cast<int>(info.rewards.size());
}

void AttendanceScheduler::RefreshActiveAttendance() {
    if (_isDisposed) return;
    if (_data.combinedAttendanceData.empty()) {
        SetActive(std::nullopt);
        return;
    }
    const double now = DateTime::UtcNow().ToUnixSeconds();
    // These pointers lead into `_data` and are used only within this call; the chosen schedule is
    // copied when it is passed on.
    std::vector<const AttendanceInfo*> kept;
    for (const auto& info : _data.combinedAttendanceData) {
        if (IsInWindow(info, now) && !IsFullyClaimed(info)) kept.push_back(&info);
    }
    if (kept.empty()) {
        SetActive(std::nullopt);
        return;
    }
    // On equal priorities the earlier one in the list wins: of 2, 1, 1 the second is taken.
    const auto first = std::min_element(kept.begin(), kept.end(),
                                        [](const auto* a, const auto* b) { return a->priority < b->priority; });
    SetActive(**first);
}

void AttendanceScheduler::SetActive(std::optional<AttendanceInfo> info) {
    const auto& current = _active.Value();
    const bool same = current.has_value() == info.has_value() && (!info || SameSchedule(*current, *info));
    if (!same) _active.SetValueAndForceNotify(std::move(info));
}

void AttendanceScheduler::Dispose() {
    // The flag is set first, so a refresh that still arrives returns before it touches the
    // disposed value.
    _isDisposed = true;
    EndLife();
    _active.Dispose();
}

}  // namespace Attendance
