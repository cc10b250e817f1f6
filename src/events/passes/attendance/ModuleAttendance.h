#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/Owner.h"
#include "core/board/CampEngineModule.h"
#include "engine/streams/Subject.h"
#include "events/passes/attendance/AttendanceConditions.h"
#include "events/passes/attendance/AttendanceScheduler.h"
#include "save/features/MPAttendanceData.h"
#include "save/server/EventDataInfo.h"

/// The rewards for coming back day after day: one reward a UTC day from the schedule that the server sends, for
/// players past mission 10. It picks the schedule in force, tells the HUD whether attendance is open, opens the popup
/// when today's reward can be claimed, and pays a claim into the reward queue.
class ModuleAttendance final : public CampEngineModule {
public:
    static constexpr std::string_view ModuleName = "[Attendance]";

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    void ShowAttendancePopup();
    std::optional<Stream<Unit>> OnRewardClaimed() const;
    bool CanClaimReward() const;
    std::optional<Attendance::DayRewards> GetRewardData(int index) const;
    void EarnReward();
    bool CheckValidType() const { return CurrentType == AttendanceType::Basic; }
    /// The saved count of claims of the basic attendance.
    int ClaimedDays() const;

    ReactiveValue<bool> Available{false};
    ReactiveValue<bool> IconAvailable{false};
    AttendanceType CurrentType = AttendanceType::None;

private:
    void SetData();
    void SetScheduler();
    void CheckOffline();
    void OnAttendanceChanged(const std::optional<AttendanceInfo>& info);
    void SetCondition();
    void SetAvailable(bool enable);
    void OnEventDataRefreshed();

    std::unique_ptr<Attendance::IAttendanceCondition> _condition;
    std::unique_ptr<Attendance::IAttendanceRewardCondition> _rewardCondition;
    /// The wait for the server's data after an offline start.
    Owner _networkDisposable;
    std::unique_ptr<Attendance::AttendanceScheduler> _attendanceScheduler;
    AttendanceData _allAttendanceData;
    std::optional<AttendanceInfo> _targetAttendanceData;
    std::shared_ptr<MPAttendanceData> _attendanceUserData;
};
