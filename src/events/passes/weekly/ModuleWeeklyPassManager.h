#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "board/engine/services/WeeklyPass.h"
#include "core/board/CampEngineModule.h"
#include "core/events/Events.h"
#include "data/specs/passes/WeeklyPassSpec.h"

struct QuestSpec;
struct WeeklyPassUserData;

/// The weekly pass: a few days of harvest quests, each cleared milestone opening a basic reward and, with the premium
/// pass, a premium reward and three minutes of fever. The premium pass also puts a creature and a house on the main
/// camp for the period, and the module takes them back when the period ends.
///
/// The grants are known by id alone, so they are only ever made on the main camp's own board: a pass bought in another
/// camp puts them down when the main camp next starts. A live revoke works on the loaded board and so only in the main
/// camp; elsewhere the saved main camp is changed instead. While no pass is bound the status is `None`.
class ModuleWeeklyPassManager final : public CampEngineModule, public WeeklyPass {
public:
    using Status = WeeklyPassSpec::StatusType;

    void Construct() override {}
    void Init() override;
    /// Puts down the premium grants that a purchase outside the main camp left for it.
    void PostInit() override;
    void Release() override;
    void Destroy() override { Release(); }
    void OnModuleUpdate(float dt) override;

    // The pass.

    /// Enough creature power on the main camp, and the mission level reached.
    bool IsWeeklyPassUnlock() const;
    bool IsUnlocked() const { return IsWeeklyPassUnlock(); }
    bool IsWeeklyPassRunning() const override { return _weeklyPassStatus == Status::Running; }
    bool IsThereOnGoingWeeklyPass() const { return _specData && _userData; }
    bool HasPremiumPass() const override;
    int GetCurrentWeeklyPassUID() const { return _specData ? _specData->uid : 0; }
    int CurrentPassID() const { return GetCurrentWeeklyPassUID(); }
    Status WeeklyPassStatus() const { return _weeklyPassStatus; }
    const std::shared_ptr<WeeklyPassSpec>& SpecData() const { return _specData; }
    const std::shared_ptr<WeeklyPassSpec>& GetScheduledWeeklyPassSpec() const { return _specData; }
    const std::shared_ptr<WeeklyPassUserData>& GetWeeklyPassUserData() const { return _userData; }
    const std::shared_ptr<WeeklyPassMilestoneSpec>& GetCurrentMileStoneSpec() const { return _currentMilestoneSpec; }
    const std::shared_ptr<QuestSpec>& GetCurrentMileStoneQuestSpec() const { return _currentMilestoneQuestSpec; }
    std::shared_ptr<QuestSpec> TryGetQuestSpec(int questID) const;
    /// Empty without a pass.
    std::string GetStrRemainedTime() const;

    // The rewards.

    int GetRemainedRewardCount() const;
    int GetCountOfNormalRewardClaimed() const;
    int GetCountOfPremiumRewardClaimed() const;
    float GetDaysSinceFirstQuestProgress() const;
    bool ClaimBasicReward(int index);
    bool ClaimPremiumReward(int index);
    /// After a store purchase or a grant of the support desk: the pass, its creature and its house.
    bool PurchasePremiumPass() override;
    void TrackPurchasePopupView(std::string_view entryPoint);
    /// Takes the premium creature and house off the loaded main camp, or out of the saved one elsewhere.
    void RevokeGrantedPremiumRewards();

    /// Whether the main popup came up in this session already.
    bool IsMainShownThisSession() const { return _bMainShownThisSession; }
    void MarkMainShownThisSession() { _bMainShownThisSession = true; }
    bool IsMainPopupShown() const { return IsMainShownThisSession(); }
    void SetMainPopupShown() { MarkMainShownThisSession(); }

    // News. Each handler ends with its owner.

    void AddQuestProgressListner(Callback<> listener) { _questProgress.Add(std::move(listener)); }
    void RemoveQuestProgressListner(OwnedBy owner) { _questProgress.RemoveAll(std::move(owner)); }
    void AddRewardClaimedListner(Callback<> listener) { _rewardClaimed.Add(std::move(listener)); }
    void RemoveRewardClaimedListner(OwnedBy owner) { _rewardClaimed.RemoveAll(std::move(owner)); }
    void AddMileStoneClearListener(Callback<> listener) { _mileStoneClear.Add(std::move(listener)); }
    void RemoveMileStoneClearListner(OwnedBy owner) { _mileStoneClear.RemoveAll(std::move(owner)); }
    void AddPeriodStartListner(Callback<> listener) override { _periodStart.Add(std::move(listener)); }
    void RemovePeriodStartListner(OwnedBy owner) { _periodStart.RemoveAll(std::move(owner)); }
    void AddPeriodEndListener(Callback<> listener) override { _periodEnd.Add(std::move(listener)); }
    void RemovePeriodEndListner(OwnedBy owner) { _periodEnd.RemoveAll(std::move(owner)); }
    void AddPremiumStateChangedListener(Callback<> listener) { _premiumStateChanged.Add(std::move(listener)); }
    void RemovePremiumStateChangedListener(OwnedBy owner) { _premiumStateChanged.RemoveAll(std::move(owner)); }
    void BroadCastQuestProgress() const { _questProgress.Emit(); }
    void BroadCastRewardClaimed() const { _rewardClaimed.Emit(); }
    void BroadCastMileStoneCleared() const { _mileStoneClear.Emit(); }
    void BroadCastPeriodStart() const { _periodStart.Emit(); }
    void BroadCastPeriodEnd() const { _periodEnd.Emit(); }
    void BroadCastPremiumStateChanged() const { _premiumStateChanged.Emit(); }

    // For the developer tools.

    void TestProgressQuest();
    void TestClearQuest();

private:
    void InitSpecData();
    void InitUserData();
    void InitTimer();
    void SetMileStone();
    void SetAllClear();
    void ClearCurrentMilestone();
    void StartNextMileStone();
    void ReStartMileStone();
    void RefreshRemainedTime();
    void OnPeriodEnded();
    void OnPeriodStarted();
    void FollowBoundPass();
    /// Follows the pass bound now, and tells of its start when it runs.
    void AnnounceIfRunning();
    void ReleaseTimer() { _periodBoundary.reset(); }
    void ReleaseProgress() { ClearCurrentMilestone(); }

    void OnMileStonQuestProgress(QuestEvent::Info info);
    bool CheckMainConditionMet(const QuestEvent::Info& info) const;
    bool CheckEventConditionMet(const QuestEvent::Info& info) const;
    void QuestProgress(int count);
    void CheckMileStoneComplete();

    /// Takes the grants out of the saved main camp.
    void RevokeGrantedPremiumRewardsFromData();
    /// Takes the grants off the loaded board, which must be the main camp.
    void RevokeGrantedPremiumRewardsFromLive();
    /// Live in the main camp, from the saved data in any other.
    void RevokeGrantedPremiumRewardsWhereTheyAre();
    /// On the main camp only: elsewhere the grants wait for the main camp's next start.
    void GrantPremiumRewards();

    std::shared_ptr<WeeklyPassSpec> _specData;
    std::shared_ptr<WeeklyPassUserData> _userData;
    std::shared_ptr<WeeklyPassMilestoneSpec> _currentMilestoneSpec;
    std::shared_ptr<QuestSpec> _currentMilestoneQuestSpec;
    bool _bMainShownThisSession = false;
    /// The clock is compared with it each frame, so a pause or a long frame never moves the period's end.
    std::optional<DateTime> _periodBoundary;
    Status _weeklyPassStatus = Status::None;

    Signal<> _periodStart;
    Signal<> _periodEnd;
    Signal<> _mileStoneClear;
    Signal<> _rewardClaimed;
    Signal<> _questProgress;
    Signal<> _premiumStateChanged;
};
