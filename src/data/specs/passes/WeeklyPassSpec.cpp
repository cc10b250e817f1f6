/*
 * Turns the weekly presets into one pass and reads its status from the clock. SetPassTimes stores
 * all periods, SetMilestones sets the uid, and GetStatus brings the two together, so both have to
 * run before it. Status and CurrentTime hold what the last GetStatus call found and do not move on
 * by themselves.
 */
#include "data/specs/passes/WeeklyPassSpec.h"

#include <algorithm>

#include "core/SRLog.h"
#include "data/specs/passes/WeeklyPassPresets.h"
#include "data/specs/quests/QuestSpec.h"

void WeeklyPassSpec::SetPassTimes(const std::vector<WeeklyPassPeriodInfo>& periods) {
    using WeeklyPassPeriodSpecPreset::ParseDate;
    passTimes.clear();
    for (const WeeklyPassPeriodInfo& period : periods) {
        // ParseDate throws on malformed text, which leaves just the periods before this one in the
        // list.
        const PassTime window{period.Uid, ParseDate(period.StartDate), ParseDate(period.EndDate)};
        passTimes.push_back({window, period.CreatureID, period.HouseObjectID});
    }
}

void WeeklyPassSpec::SetMilestones(const std::vector<WeeklyPassMilestoneInfo>& milestones, int periodUid) {
    uid = periodUid;
    pid = "quillmara_weekly_pass";
    price = "7.99";

    Milestones.clear();
    for (const WeeklyPassMilestoneInfo& info : milestones) {
        // The size is read before the push, so the steps are numbered 0, 1, 2 and on in preset
        // order.
        Milestones.push_back(std::make_shared<WeeklyPassMilestoneSpec>(WeeklyPassMilestoneSpec{
            .sid = static_cast<int>(Milestones.size()),
            .qid = info.SequenceID,
            .rewardID = info.FreeRewardID,
            .rewardCount = info.FreeRewardCount,
            .premiumRewardID = info.PurchasedRewardID,
            .premiumRewardCount = info.PurchasedRewardCount,
        }));
    }
}

void WeeklyPassSpec::SetQuests(const std::vector<WeeklyPassQuestInfo>& quests) {
    Quests.Clear();
    for (const WeeklyPassQuestInfo& info : quests) {
        const auto quest = QuestSpec::ParseWeeklyPassQuest(info);
        // Checked first, since the next branch reads the quest's id. Either failure is logged, and
        // the remaining quests still load.
        if (!quest) {
            SRLog::LogErrorFormat("[Error][WeeklyPassSpec][SetQuests] [SequenceID:{}]의 변환에 실패했습니다.",
                                  info.SequenceID);
        } else if (!Quests.Add(quest->QuestID, quest)) {
            SRLog::LogErrorFormat("[Error][WeeklyPassSpec][SetQuests] 중복된 QuestID가 존재합니다. [SequenceID:{}]",
                                  quest->QuestID);
        }
    }
}

WeeklyPassSpec::StatusType WeeklyPassSpec::GetStatus() {
    const auto period = std::ranges::find(passTimes, uid, &WeeklyPassTime::uid);
    if (period == passTimes.end()) {
        // Clears what an earlier call found, so that a pass without a period does not keep an old
        // window.
        CurrentTime.reset();
        Status = StatusType::None;
        return Status;
    }
    CurrentTime = *period;

    const DateTime now = DateTime::UtcNow();
    if (period->IsAheadAt(now)) Status = StatusType::Wait;
    if (period->IsRunningAt(now)) Status = StatusType::Running;
    if (period->IsOverAt(now)) Status = StatusType::Finish;
    return Status;
}
