#pragma once

#include <memory>
#include <optional>

#include "base/Owner.h"
#include "engine/streams/Subject.h"
#include "save/features/MPAttendanceData.h"
#include "save/server/EventDataInfo.h"

namespace Attendance {

/// Whether two schedules are the same in every field and every reward row.
bool SameSchedule(const AttendanceInfo& a, const AttendanceInfo& b);

/// Picks the attendance schedule in force: in its window, not fully claimed, and of the lowest priority value. It looks
/// again every second, and tells its subscribers only when the schedule in force changes.
class AttendanceScheduler : public Owner {
public:
    AttendanceScheduler();

    void SetAttendanceData(const AttendanceData& data, std::shared_ptr<MPAttendanceData> userData);
    /// The schedule in force, or none; a new subscriber hears the current value at once.
    Stream<std::optional<AttendanceInfo>> OnActiveAttendanceChanged() const { return _active; }
    bool IsFullyClaimed(const AttendanceInfo& info) const;
    void RefreshActiveAttendance();
    void Dispose();

private:
    void SetActive(std::optional<AttendanceInfo> info);

    AttendanceData _data;
    std::shared_ptr<MPAttendanceData> _userData;
    ReactiveValue<std::optional<AttendanceInfo>> _active;
    bool _isDisposed = false;
};

}  // namespace Attendance
