#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"
#include "board/engine/services/ChestEventPoints.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/resources/E_Resource.h"
#include "save/features/MPChestEventData.h"
#include "save/server/EventDataInfo.h"

namespace ChestEvent {

/// The three popups of an event's look.
struct ChestPopupInfo {
    explicit ChestPopupInfo(ChestEventType type = ChestEventType::None);

    E_Resource EventType{};
    E_Resource NoticeType{};
    E_Resource ExplanationType{};
};

}  // namespace ChestEvent

/// One good of a package, as the popups show it.
struct ChestEventPackageCellData {
    int PackageId = 0;
    int Amount = 0;
};

/// The chest event that the server schedules: during its period every merge earns points, the points fill a track of
/// steps, each completed step unlocks a reward object that the player claims in order, and two packages are for sale.
/// A teaser counts down before the start, an explanation opens at the first start, and whatever is still due at the
/// end is handed out, in the main camp. The server's lists are read with their bounds checked: a step or package that
/// they do not describe whole is logged and not offered.
class ModuleChestEvent final : public CampEngineModule, public ChestEventPoints {
public:
    struct ChestConst {
        static constexpr std::string_view ModuleName = "[ChestEvent]";
        static constexpr std::string_view MergeEffectNameLv1 = "EffObjectMerge_cb3";
        static constexpr std::string_view MergeEffectNameLv2 = "EffObjectMerge_cb4";
        static constexpr std::string_view KeyNotice = "ChestEvent_Notice";
        static constexpr std::string_view KeyNoticeTime = "ChestEvent_NoticeTime";
        static constexpr std::string_view KeyStart = "ChestEvent_Start";
        static constexpr std::string_view KeyEnterTime = "ChestEvent_Enter";
        static constexpr std::string_view KeyStartTime = "ChestEvent_StartTime";
        static constexpr std::string_view KeyEndTime = "ChestEvent_EndTime";
        static constexpr std::string_view KeyEnd = "ChestEvent_End";
    };
    /// The server clock and the device's may differ by less than this.
    static constexpr double MaxClockDifferenceSeconds = 300;

    void Construct() override { _state = ServiceSlot<ChestEventState>::Binding(*this); }
    void Init() override;
    void Release() override;
    void Destroy() override;

    // Points and steps.
    void IncreaseScore(int score, int count) override;
    void IncreaseLevel();
    bool CanReceiveReward() const;
    int GetRewardCount() const;
    int GetTargetRewardIndex() const;
    bool IsEarnReward(int index) const;
    /// True one step before the top: the popups count on it.
    bool IsMaxLevel() const;
    int GetRewardNeedPower(int index) const;
    /// The steps that the server's lists describe whole.
    int StepCount() const { return _stepCount; }
    std::vector<int> RewardObjectIdList() const;
    std::vector<int> RewardNeedPowerList() const;
    /// Claims the next reward, in the main camp only, and saves it with its bubble; whether one was claimed.
    bool ReceiveReward();

    int Level() const override { return _level; }
    int Score() const { return _score; }
    int CurrentScore() const { return _currentScore; }
    int StartLevel() const { return _startLevel; }
    int StartScore() const { return _startScore; }
    int StartCurrentScore() const { return _startCurrentScore; }
    bool IsActive() const { return _isActive; }
    int ClaimedCount() const;
    /// The saved progress in the running event, if any.
    std::shared_ptr<const ChestEventUserData> UserData() const { return _chestUserData; }

    // Packages.
    bool CheckBmPurchase(int index) const;
    bool EnablePurchaseIcon() const;
    int GetPackageIid(int index) const;
    int GetPackageTriggerLevel(int index) const;
    std::vector<ChestEventPackageCellData> GetPackageInfo(int index) const;
    /// The package of a store record, if the running event sells it.
    std::optional<int> PackageIndexOfIid(int iid) const;
    void PurchaseChestEventShop(int index);
    void CheckPurchaseDelayTime(const StoreProduct& product) override;
    bool CanDeliverPackage(int iid) const override;
    void DeliverPackage(int iid) override;

    // Time and look.
    bool CheckPlayingUser() const { return _score > 0; }
    bool CheckShowIcon() const;
    bool IsEventPeriod();
    void ClickEventIcon();
    void SendEventPopupOpenAppEvent(std::string_view source);
    DateTime GetStartTimeToUtc() const;
    DateTime GetEndTimeToUtc() const;
    DateTime GetSaveEndTimeToUtc() const;
    ChestEventType GetCurrentType() const { return static_cast<ChestEventType>(_chestData.event_type); }
    std::optional<std::string> CheckMergerEffectTarget(int targetId, int mergeCount) override;
    void SendEventComplete() override;
    void ResetDeviceData();

    /// The server's package lists, checked: the goods of an index, or an empty list with a log line.
    std::vector<int> GetPurchaseList(int index) const;
    std::vector<int> GetPurchaseAmountList(int index) const;

private:
    void SetEventData();
    /// The steps that have a positive threshold and a reward object, from the first on.
    void CountSteps();
    void CalculateCurrentLevel();
    void SetNewPurchaseData();
    bool CheckVerifyData();
    void CheckCondition();
    bool CheckCreaturePower() const;
    bool CheckMissionLevel() const;
    void CheckEventStart();
    void CheckEventEnd();
    void CheckNetworkNoticePopup();
    void CheckNoticePopup();
    void GetPendingReward();
    /// Claims the next reward into its bubble, unsaved; whether one was claimed.
    bool GrantNextReward();
    bool IsPackageValid(int index) const;
    void OnCreaturePowerChanged();
    void OnMissionCleared();
    void RemoveListeners();

    bool _isActive = false;
    int _level = 1;
    int _score = 0;
    int _currentScore = 0;
    int _startLevel = 1;
    int _startScore = 0;
    int _startCurrentScore = 0;
    int _stepCount = 0;
    ChestEventData _chestData;
    std::shared_ptr<ChestEventUserData> _chestUserData;
    ChestEvent::ChestPopupInfo _popupInfo;
    bool _isAfterEventStart = false;
    bool _isBeforeEventEnd = false;
    bool _isSaveAfterEventStart = false;
    bool _isSaveBeforeEventEnd = false;
    bool _isCheckDataNull = false;
    bool _isCheckCreaturePower = false;
    bool _isCheckMissionLevel = false;
    bool _checkStart = false;
    bool _isInit = false;
    /// Offers the event's state to the events from `Construct` to `Destroy`.
    ServiceSlot<ChestEventState>::Binding _state;
};
