#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "engine/streams/Subject.h"
#include "save/features/MPAttendanceData.h"
#include "save/server/EventDataInfo.h"

namespace Attendance {

/// Whether attendance is open to the player.
class IAttendanceCondition {
public:
    virtual ~IAttendanceCondition() = default;
    virtual void Initialize(std::shared_ptr<MPAttendanceData> userData, std::optional<AttendanceInfo> attendanceData,
                            Callback<bool> onEnable) = 0;
    virtual void Release() = 0;
    virtual bool CheckAttendanceCondition() = 0;
    virtual void CheckOfflineCondition(std::shared_ptr<MPAttendanceData> userData) = 0;
};

/// The items of one day: ids and counts, in the row's order.
struct DayRewards {
    std::vector<int> itemIds;
    std::vector<int> counts;
};

/// Whether today's reward can be claimed, what each day pays, and the claim itself.
class IAttendanceRewardCondition {
public:
    virtual ~IAttendanceRewardCondition() = default;
    virtual Stream<Unit> OnRewardClaimed() const = 0;
    virtual void Initialize(std::shared_ptr<MPAttendanceData> userData, AttendanceInfo targetAttendanceData) = 0;
    virtual bool CanClaimReward() const = 0;
    /// None for a day that the schedule does not describe whole.
    virtual std::optional<DayRewards> GetRewardData(int dayIndex) const = 0;
    virtual void EarnReward() = 0;
};

/// Open once the player is past mission 10: the saved entry is made at the clear that takes them past it.
class BasicAttendanceCondition final : public IAttendanceCondition, public Owner {
public:
    static constexpr int LimitLevel = 10;
    static constexpr AttendanceType BasicAttendanceIndex = AttendanceType::Basic;

    ~BasicAttendanceCondition() override { Release(); }
    void Initialize(std::shared_ptr<MPAttendanceData> userData, std::optional<AttendanceInfo> attendanceData,
                    Callback<bool> onEnable) override;
    void Release() override;
    bool CheckAttendanceCondition() override;
    void CheckOfflineCondition(std::shared_ptr<MPAttendanceData> userData) override;

private:
    void ListenForMissionClears();
    void OnMissionCleared();

    std::shared_ptr<MPAttendanceData> _userData;
    std::optional<AttendanceInfo> _attendanceData;
    Callback<bool> _onEnable;
    bool _isListening = false;
};

/// One reward a UTC day, day 1, day 2 and so on, into the reward queue.
class BasicAttendanceRewardCondition final : public IAttendanceRewardCondition {
public:
    static constexpr std::string_view LogHeader = "[Attendance Reward Condition]";
    static constexpr AttendanceType BasicAttendanceIndex = AttendanceType::Basic;

    Stream<Unit> OnRewardClaimed() const override { return _claimed; }
    void Initialize(std::shared_ptr<MPAttendanceData> userData, AttendanceInfo targetAttendanceData) override;
    bool CanClaimReward() const override;
    std::optional<DayRewards> GetRewardData(int dayIndex) const override;
    void EarnReward() override;

private:
    std::shared_ptr<MPAttendanceData::ActiveAttendanceUserData> Entry() const;

    std::shared_ptr<MPAttendanceData> _userData;
    AttendanceInfo _attendanceData;
    Subject<Unit> _claimed;
};

}  // namespace Attendance
