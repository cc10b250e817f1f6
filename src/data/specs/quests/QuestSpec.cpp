/*
 * Builds quests from three sources: statue rows, diamond-pass rows and the weekly pass's built-in
 * quests. The two kinds of row share ParseCommonFields, and each Parse then adds what only its own
 * row has. Fields that a source lacks keep their defaults, such as a TargetLevel of 0 on pass
 * quests.
 */
#include "data/specs/quests/QuestSpec.h"

#include <fmt/format.h>

#include "data/raw/ProgressRows.h"
#include "data/specs/SpecNumberList.h"
#include "data/specs/quests/WeeklyPassQuestInfo.h"

namespace {

/// The fields that the rows of statue quests and of diamond-pass quests name alike.
template <typename Row>
std::shared_ptr<QuestSpec> ParseCommonFields(int questID, const Row& raw) {
    auto spec = std::make_shared<QuestSpec>();
    // The id comes as an argument because the rows name it differently: qid in one, sqID in the
    // other.
    spec->QuestID = questID;
    spec->IsActivated = raw.activated;
    // The row holds the type as a plain number, which has to match the values of the enum.
    spec->QType = static_cast<QuestType>(raw.qType);
    spec->TargetID = raw.targetID;
    spec->TargetType = raw.targetType;
    spec->QuestLv = raw.qLv;
    spec->GoalCount = raw.goalCount;
    spec->ImageID = raw.imageID;
    spec->RewardLv = raw.rewardLv;
    spec->Rate = raw.rate;
    spec->StrIdName = raw.strIdName;
    spec->StrIdDesc = raw.strIdDesc;
    spec->ReqUnlock = raw.reqUnlock;
    spec->GroupIDs = ParseNumberList(OrEmpty(raw.groupIDs));
    return spec;
}

}  // namespace

std::shared_ptr<QuestSpec> QuestSpec::Parse(const Raw_QuestSpec& raw) {
    auto spec = ParseCommonFields(raw.qid, raw);
    spec->TargetLevel = raw.targetLevel;
    return spec;
}

std::shared_ptr<QuestSpec> QuestSpec::ParseDiamondPassQuest(const Raw_DiamondPassQuestSpec& raw) {
    auto spec = ParseCommonFields(raw.sqID, raw);
    spec->EventTargetIDs = ParseNumberList(OrEmpty(raw.eventTargetID));
    return spec;
}

std::shared_ptr<QuestSpec> QuestSpec::ParseWeeklyPassQuest(const WeeklyPassQuestInfo& info) {
    // Copied field by field, as the preset's names differ from the rows'. A field added to
    // ParseCommonFields has to be added here too if weekly quests need it.
    auto spec = std::make_shared<QuestSpec>();
    spec->QuestID = info.SequenceID;
    spec->IsActivated = info.Activated;
    spec->QType = info.QuestType;
    spec->TargetID = info.TargetID;
    spec->TargetType = info.TargetType;
    spec->QuestLv = info.QuestLv;
    spec->GoalCount = info.GoalCount;
    spec->ImageID = info.ImageID;
    spec->RewardLv = info.RewardLv;
    spec->Rate = info.Rate;
    spec->StrIdName = info.StringIdName;
    spec->StrIdDesc = info.StringIdDescription;
    spec->ReqUnlock = info.RequireValueToUnlock;
    spec->GroupIDs = ParseNumberList(info.GroupIDs);
    return spec;
}

void QuestSpec::OverwriteSkinData(const Raw_QuestSpec& raw) {
    // Changes the quest in place, so whoever shares it sees the new look. Its id, goal, reward and
    // groups stay.
    ImageID = raw.imageID;
    StrIdName = raw.strIdName;
    StrIdDesc = raw.strIdDesc;
}

std::string QuestSpec::ToString() const {
    return fmt::format("QuestID : {}, QType : {}, TargetID : {}, TargetLevel : {}", QuestID, QType, TargetID,
                       TargetLevel);
}
