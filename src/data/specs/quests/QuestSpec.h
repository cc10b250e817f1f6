#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/QuestType.h"

struct Raw_DiamondPassQuestSpec;
struct Raw_QuestSpec;
struct WeeklyPassQuestInfo;

/// A small goal, such as five merges in a chain, as a statue or a pass sets it.
struct QuestSpec {
    static std::shared_ptr<QuestSpec> Parse(const Raw_QuestSpec& raw);
    static std::shared_ptr<QuestSpec> ParseWeeklyPassQuest(const WeeklyPassQuestInfo& info);
    static std::shared_ptr<QuestSpec> ParseDiamondPassQuest(const Raw_DiamondPassQuestSpec& raw);

    /// Takes the row's picture and texts.
    void OverwriteSkinData(const Raw_QuestSpec& raw);
    std::string ToString() const;

    int QuestID = 0;
    /// Only activated quests enter their groups.
    bool IsActivated = false;
    QuestType QType = QuestType::NONE;
    /// A chain, or 0 for any.
    int TargetID = 0;
    int TargetType = 0;
    /// Its step among the quests of the same type and target.
    int QuestLv = 0;
    int GoalCount = 0;
    int ImageID = 0;
    int RewardLv = 0;
    /// The weight with which it is picked from a group.
    int Rate = 0;
    std::vector<int> GroupIDs;
    int StrIdName = 0;
    int StrIdDesc = 0;
    /// An object or creature that must have been discovered, or 0.
    int ReqUnlock = 0;
    /// The further targets of a diamond-pass quest.
    std::vector<int> EventTargetIDs;
    /// 0 for any.
    int TargetLevel = 0;
};
