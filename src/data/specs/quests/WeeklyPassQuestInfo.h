#pragma once

#include <string>

#include "core/events/QuestType.h"

/// A quest of the weekly pass as the code defines it; `QuestSpec` tells what the fields mean.
struct WeeklyPassQuestInfo {
    int SequenceID = 0;
    bool Activated = false;
    ::QuestType QuestType = ::QuestType::NONE;
    int TargetID = 0;
    int TargetType = 0;
    int QuestLv = 0;
    int GoalCount = 0;
    int ImageID = 0;
    int RewardLv = 0;
    int Rate = 0;
    /// Separated by commas.
    std::string GroupIDs;
    int StringIdName = 0;
    int StringIdDescription = 0;
    int RequireValueToUnlock = 0;
};
