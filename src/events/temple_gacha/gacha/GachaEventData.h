#pragma once

#include <map>
#include <vector>

#include "analytics/sources/IGachaBaseData.h"

/// What the two gacha events share: every value is a field that the event's constructor fills, and the end handling.
class GachaEventData : public IGachaBaseData {
public:
    bool ExistTutorial() const override { return true; }
    int Version() const override { return 1; }
    int NoticePopup() const override { return _noticePopup; }
    DateTime UtcIconStartTime() const override { return _utcIconStartTime; }
    DateTime UtcNoticeTime() const override { return _utcNoticeTime; }
    DateTime UtcStartTime() const override { return _utcStartTime; }
    DateTime UtcEndTime() const override { return _utcEndTime; }
    GachaEventType GachaType() const override { return _gachaType; }
    int MinCreaturePower() const override { return 30; }
    int MinMissionLevel() const override { return 13; }
    int RequiredGachaPrice() const override { return 10; }
    int MaxStep() const override { return 5; }
    int MaxDailyAdCount() const override { return 2; }
    int PurchaseCount() const override { return 3; }
    const GachaRewardData& FinalRewardData() const override { return _finalRewardData; }
    const std::map<int, std::vector<GachaQuestData>>& QuestData() const override { return _questData; }
    const std::map<int, std::vector<GachaRewardData>>& RewardData() const override { return _rewardData; }
    const std::map<int, std::vector<GachaPackShopRewardSpec>>& PackageRewardData() const override {
        return _packageRewardData;
    }

    int GetCurrentStepLimitCount(int step) const override;
    void OnEventEnd() const override;

    /// Both events, made once and never changed, in the order in which the schedule looks at them.
    static const std::vector<const GachaEventData*>& All();
    static const GachaEventData* Find(GachaEventType type);

    /// Whether `now` lies from the icon's first day until the end.
    bool IsInIconPeriod(DateTime now) const { return _utcIconStartTime <= now && now < _utcEndTime; }

protected:
    /// The ids that differ between the events, in the order of the step table's rows 0 and 2.
    struct StepIds {
        int row0;
        int row2;
    };
    /// Per day, the requirement and reward of each quest in the day's order.
    struct QuestRow {
        GachaQuestType type;
        int required;
        int reward;
    };

    GachaEventData(GachaEventType type, DateTime icon, DateTime notice, DateTime start, DateTime end, int finalId,
                   const std::vector<StepIds>& steps, const std::vector<std::vector<QuestRow>>& days);

    int _noticePopup = 0;
    std::map<int, std::vector<GachaPackShopRewardSpec>> _packageRewardData;

private:
    GachaEventType _gachaType;
    DateTime _utcIconStartTime;
    DateTime _utcNoticeTime;
    DateTime _utcStartTime;
    DateTime _utcEndTime;
    GachaRewardData _finalRewardData;
    std::map<int, std::vector<GachaQuestData>> _questData;
    std::map<int, std::vector<GachaRewardData>> _rewardData;
};

/// The Halloween gacha: thirteen days from 28 October 2025, with no notice.
class GachaHalloweenData final : public GachaEventData {
public:
    GachaHalloweenData();

    /// From the day on which its icon first shows until its end.
    static bool IsInIconPeriod(DateTime utcNow) { return GachaHalloweenData().GachaEventData::IsInIconPeriod(utcNow); }
};

/// The New Year gacha: a week from 24 January 2026, with its own pack contents and a notice.
class GachaNewYearData final : public GachaEventData {
public:
    GachaNewYearData();
};
