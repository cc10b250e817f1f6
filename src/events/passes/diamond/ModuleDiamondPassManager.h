#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/sources/DiamondPassState.h"
#include "base/Callback.h"
#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "board/engine/services/DiamondPass.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/events/Events.h"
#include "data/specs/passes/DiamondPassSpec.h"

struct DiamondPassMilestoneSpec;
struct DiamondPassUserData;
struct QuestSpec;

/// The diamond pass: a monthly season of milestone quests, each cleared milestone opening a free reward and, with the
/// premium pass of the season, a premium reward and some diamonds.
///
/// The module binds the season in force and the player's record of it, counts the present milestone's quest, pays the
/// claims and watches the clock for the season's start and end. Rewards left unclaimed lapse with their season. While
/// no season is bound, every query answers "none" and the status is `DIAMOND_PASS_NONE`.
class ModuleDiamondPassManager final : public CampEngineModule, public DiamondPassState, public DiamondPass {
public:
    using Status = DiamondPassSpec::DIAMOND_PASS_STATUS;
    using PeriodState = DiamondPassPeriodState;

    /// Every so many cleared milestones, the creatures remind the player of the premium pass, and of rewards due.
    static constexpr int SpeechBubbleCondition1 = 5;
    static constexpr int SpeechBubbleCondition2 = 3;
    static constexpr const char* KeyPatchSeason13Claims = "Patch_220216_DiamondPass";
    static constexpr const char* KeyPatchSeason13Return = "Patch_20220301_DiamondPass_Season_13";

    void Construct() override { _state = ServiceSlot<DiamondPassState>::Binding(*this); }
    void Init() override;
    void Release() override;
    void Destroy() override;
    void OnModuleUpdate(float dt) override;

    // The season.

    bool IsDiamondPassRunning() const override { return _diamondPassStatus == DiamondPassSpec::DIAMOND_PASS_ING; }
    bool IsRunning() const { return IsDiamondPassRunning(); }
    bool IsThereOnGoingDiamondPass() const { return _specData && _userData; }
    bool HasPremiumPass() const override;
    int GetCurrentDiamondPassID() const { return _specData ? _specData->uid : 0; }
    int CurrentPassID() const { return GetCurrentDiamondPassID(); }
    Status DiamondPassStatus() const { return _diamondPassStatus; }
    const std::shared_ptr<DiamondPassSpec>& GetScheduledDiamondPassSpec() const { return _specData; }
    const std::shared_ptr<DiamondPassSpec>& SpecData() const { return _specData; }
    const std::shared_ptr<DiamondPassUserData>& GetDiamondPassUserData() const { return _userData; }
    const std::shared_ptr<DiamondPassMilestoneSpec>& GetCurrentDiamondPassMileStoneSpec() const {
        return _currentMilestoneSpec;
    }
    const std::shared_ptr<QuestSpec>& GetCurrentMileStoneQuestSpec() const { return _currentMilestoneQuestSpec; }
    std::shared_ptr<QuestSpec> TryGetQuestSpec(int questID) const;
    /// Empty without a season.
    std::string GetStrRemainedTime() const;
    std::optional<int> LastClearedMilestoneIndex() const override;
    std::optional<PeriodState> CurrentPeriodState() const override;

    // The rewards.

    /// The rewards earned and not yet collected.
    int GetRemainedRewardCount() const override;
    int GetCountOfNormalRewardClaimed() const;
    int GetCountOfPremiumRewardClaimed() const;
    /// Days, with their fraction, since the season's first quest progress.
    float GetDaysSinceFirstQuestProgress() const override;
    bool ClaimBasicReward(int milestoneIndex);
    bool ClaimPremiumReward(int milestoneIndex);
    /// After a store purchase: gives the pass and shows it off in the progress popup. False, showing nothing, without
    /// a season or its record, or when the pass is owned already.
    bool PurchasePremiumPass() override;
    /// Gives the pass without a popup, as a mail does; false as above.
    bool PurchasePremiumPassForMail() override;
    void ShowPurchaseEffect() override;
    /// Binds the milestone again from the record, after a mail or the support desk rewrote it.
    void ReStartMileStone() override;
    int MileStoneCount() const override;

    // News. Each handler ends with its owner.

    void AddQuestProgressListner(Callback<> listener) override { _questProgress.Add(std::move(listener)); }
    void RemoveQuestProgressListner(OwnedBy owner) { _questProgress.RemoveAll(std::move(owner)); }
    void AddPeriodStartListner(Callback<> listener) override { _periodStart.Add(std::move(listener)); }
    void AddPeriodEndListener(Callback<> listener) override { _periodEnd.Add(std::move(listener)); }
    void AddMileStoneClearListener(Callback<> listener) override { _mileStoneClear.Add(std::move(listener)); }
    void RemoveMileStoneClearListner(OwnedBy owner) { _mileStoneClear.RemoveAll(std::move(owner)); }
    void AddRewardClaimedListner(Callback<> listener) override { _rewardClaimed.Add(std::move(listener)); }
    void RemoveRewardClaimedListner(OwnedBy owner) { _rewardClaimed.RemoveAll(std::move(owner)); }
    void RemoveListeners(OwnedBy owner) override;
    /// All but the quest progress.
    void ClearAllEventListeners();
    /// Of every list.
    int ListenerCount() const {
        return _periodStart.Count() + _periodEnd.Count() + _mileStoneClear.Count() + _rewardClaimed.Count() +
               _questProgress.Count();
    }
    void BroadCastPeriodStart() const { _periodStart.Emit(); }
    void BroadCastPeriodEnd() const { _periodEnd.Emit(); }
    void BroadCastMileStoneCleared() const { _mileStoneClear.Emit(); }
    void BroadCastRewardClaimed() const { _rewardClaimed.Emit(); }
    void BroadCastQuestProgress() const { _questProgress.Emit(); }

    // For the developer tools.

    void TestProgressQuest();
    void TestClearQuest();

private:
    void InitSpecData();
    void InitUserData();
    void InitProgress();
    void InitTimer();
    void SetMileStone();
    void ClearCurrentMilestone();
    void ReleaseSpecData() { _specData = nullptr; }
    void ReleaseProgress() { ClearCurrentMilestone(); }
    void ReleaseTimer() { _periodBoundary.reset(); }
    void ReleaseUserData() { _userData = nullptr; }
    /// The moment at which the status next changes, or none.
    std::optional<DateTime> NextBoundary() const;
    void RefreshRemainedTime();
    void OnPeriodEnded();
    void OnPeriodStarted();
    /// After a rebinding: the status that the clock gives, and the watch on its next change.
    void FollowBoundSeason();
    /// Follows the season bound now, and tells of its start when it runs.
    void AnnounceIfRunning();

    void OnMileStoneQuestProgress(QuestEvent::Info info);
    bool CheckMainConditionMet(const QuestEvent::Info& info) const;
    bool CheckEventConditionMet(const QuestEvent::Info& info) const;
    void QuestProgress(int count);
    void CheckMileStoneComplete();
    void StartNextMileStone();
    void CheckSpeechBubbleTrigger();
    void CheckSpeechBubbleRelease(int claimedIndex);
    bool GivePremiumPass();

    void PatchSeason13ClaimLists();
    void PatchSeason13Return();

    std::shared_ptr<DiamondPassSpec> _specData;
    std::shared_ptr<DiamondPassUserData> _userData;
    std::shared_ptr<DiamondPassMilestoneSpec> _currentMilestoneSpec;
    std::shared_ptr<QuestSpec> _currentMilestoneQuestSpec;
    /// The moment the watch waits for; the clock is compared with it each frame, so a pause or a long frame never
    /// moves it.
    std::optional<DateTime> _periodBoundary;
    Status _diamondPassStatus = DiamondPassSpec::DIAMOND_PASS_NONE;

    Signal<> _periodStart;
    Signal<> _periodEnd;
    Signal<> _mileStoneClear;
    Signal<> _rewardClaimed;
    Signal<> _questProgress;

    /// Offers the pass to the events from `Construct` to `Destroy`.
    ServiceSlot<DiamondPassState>::Binding _state;
};
