#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/specs/SpecTable.h"
#include "data/specs/passes/PassTime.h"

struct QuestSpec;
struct WeeklyPassMilestoneInfo;
struct WeeklyPassPeriodInfo;
struct WeeklyPassQuestInfo;

/// A period of the weekly pass, with the creature and the house that its premium pass brings.
struct WeeklyPassTime : PassTime {
    int nightRoruzeCreatureID = 0;
    int houseObjectID = 0;
};

/// One step of the pass: its quest, and the basic and the premium reward.
struct WeeklyPassMilestoneSpec {
    /// From 0.
    int sid = 0;
    int qid = 0;
    int rewardID = 0;
    int rewardCount = 0;
    int premiumRewardID = 0;
    int premiumRewardCount = 0;
};

/// The weekly pass of one period.
class WeeklyPassSpec {
public:
    /// `None` is for a pass that has no period.
    enum class StatusType { None, Wait, Running, Finish };

    void SetPassTimes(const std::vector<WeeklyPassPeriodInfo>& periods);
    void SetMilestones(const std::vector<WeeklyPassMilestoneInfo>& milestones, int periodUid);
    void SetQuests(const std::vector<WeeklyPassQuestInfo>& quests);

    /// Refreshes `CurrentTime` and `Status`. At the very moment of the start or the end, the status stays as it was.
    StatusType GetStatus();
    std::shared_ptr<QuestSpec> TryGetQuestSpec(int questID) const { return Quests.Find(questID); }

    int uid = 0;
    std::string pid;
    std::string price;
    SpecList<WeeklyPassMilestoneSpec> Milestones;
    SpecTable<QuestSpec> Quests;
    /// The periods of all passes; `CurrentTime` is this one's.
    std::vector<WeeklyPassTime> passTimes;
    StatusType Status = StatusType::None;
    std::optional<WeeklyPassTime> CurrentTime;
};
