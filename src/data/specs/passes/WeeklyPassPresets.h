#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"
#include "data/specs/quests/WeeklyPassQuestInfo.h"

// The weekly pass has no design table: its periods, milestones and quests are built in.

struct WeeklyPassPeriodInfo {
    int Uid = 0;
    /// "yyyyMMddHHmm", in UTC.
    std::string StartDate;
    std::string EndDate;
    /// These two come with the premium pass.
    int CreatureID = 0;
    int HouseObjectID = 0;
};

struct WeeklyPassMilestoneInfo {
    /// Its quest.
    int SequenceID = 0;
    int FreeRewardID = 0;
    int FreeRewardCount = 0;
    int PurchasedRewardID = 0;
    int PurchasedRewardCount = 0;
};

namespace WeeklyPassPeriodSpecPreset {
extern const std::vector<WeeklyPassPeriodInfo> quarnInfoPreset;
/// Throws `std::invalid_argument` for anything but a date as "yyyyMMddHHmm".
DateTime ParseDate(std::string_view text);
}  // namespace WeeklyPassPeriodSpecPreset

namespace WeeklyPassMilestoneSpecPreset {
extern const std::vector<WeeklyPassMilestoneInfo> quarnInfoPreset;
}

namespace WeeklyPassQuestSpecPreset {
extern const std::vector<WeeklyPassQuestInfo> quarnInfoPreset;
}
