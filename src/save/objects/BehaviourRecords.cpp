#include "save/objects/BehaviourRecords.h"

#include <fmt/format.h>

std::string ObjectQuestDataToSave::ToString() const {
    return fmt::format("qid : {}, progress : {}, targetID : {}", qid, progress, targetID);
}

void CreatureSilhouetteDataToSave::Init(int id, int unlockAreaID, int leftoverObjectID, int rewardSetIndex) {
    containedID = id;
    unlockID = unlockAreaID;
    isTargetGiven = false;
    silhouetteLeftoverObjectID = leftoverObjectID;
    silhouetteRewardSetIndex = rewardSetIndex;
}
