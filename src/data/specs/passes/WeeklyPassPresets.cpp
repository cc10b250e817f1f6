/*
 * Holds the built-in content of the weekly pass as three constant lists and parses the dates in
 * them. The dates stay text here until WeeklyPassSpec::SetPassTimes calls ParseDate. Milestones
 * and quests are joined by sequence id, and all periods share both lists.
 */
#include "data/specs/passes/WeeklyPassPresets.h"

#include <stdexcept>

namespace {

WeeklyPassQuestInfo HarvestQuest(int questID, int chainID, int harvests, int imageID, int stringID) {
    // One string id serves as both name and description; level, rate and group are the same for
    // all these quests.
    return {.SequenceID = questID,
            .Activated = true,
            .QuestType = QuestType::HARVEST,
            .TargetID = chainID,
            .TargetType = 1,
            .QuestLv = 1,
            .GoalCount = harvests,
            .ImageID = imageID,
            .RewardLv = 1,
            .Rate = 1,
            .GroupIDs = "23",
            .StringIdName = stringID,
            .StringIdDescription = stringID};
}

}  // namespace

DateTime WeeklyPassPeriodSpecPreset::ParseDate(std::string_view text) {
    if (const auto date = DateTime::TryParseExact(text, "yyyyMMddHHmm")) return *date;
    throw std::invalid_argument("Not a date of the weekly pass: " + std::string(text));
}

// Uids have to be unique and rise with the dates: a pass finds its period by uid, and the
// scheduled lookup takes the lowest one that is not over.
const std::vector<WeeklyPassPeriodInfo> WeeklyPassPeriodSpecPreset::quarnInfoPreset{
    {0, "202604201200", "202604241200", 2503901, 1130101},
    {1, "202604271200", "202605011200", 2503901, 1130101},
};

// clang-format off
const std::vector<WeeklyPassMilestoneInfo> WeeklyPassMilestoneSpecPreset::quarnInfoPreset{
    {201001, 1100204, 3, 1422201, 1},
    {201002, 1100303, 3, 1422401, 1},
    {201003, 1110202, 3, 1550101, 1},
    {201004, 1110303, 3, 1550101, 1},
    {201005, 1110503, 3, 1422101, 1},
    {201006, 1110603, 3, 1550101, 2},
    {201007, 1110702, 3, 1550101, 2},
    {201008, 1110803, 3, 1550101, 2},
    {201009, 1401301, 6, 1401301, 5},
    {201010, 1550101, 3, 1100103, 3},
};

// Each milestone above needs a quest with its sequence id here, or TryGetQuestSpec finds none for
// it. The order is free here, while a milestone's position becomes its sid.
const std::vector<WeeklyPassQuestInfo> WeeklyPassQuestSpecPreset::quarnInfoPreset{
    HarvestQuest(201001, 1001, 50, 1011, 400060),
    HarvestQuest(201002, 1002, 50, 1012, 400061),
    HarvestQuest(201003, 1003, 50, 1013, 400062),
    HarvestQuest(201004, 1102, 50, 1031, 400063),
    HarvestQuest(201005, 1103, 50, 1014, 400064),
    HarvestQuest(201006, 1105, 50, 1186, 400065),
    HarvestQuest(201007, 1106, 70, 1015, 400066),
    HarvestQuest(201008, 1107, 80, 1016, 400067),
    HarvestQuest(201009, 1108, 90, 1185, 400068),
    HarvestQuest(201010, 4013, 40, 1053, 400071),
};
// clang-format on
