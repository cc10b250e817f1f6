#include "save/objects/BehaviourRecords.h"

#include "base/text/Format.h"

std::string ObjectQuestDataToSave::ToString() const {
    return Text::Format("qid : {0}, progress : {1}, targetID : {2}", qid, progress, targetID);
}

void CreatureSilhouetteDataToSave::Init(int id, int unlockAreaID, int leftoverObjectID, int rewardSetIndex) {
    containedID = id;
    unlockID = unlockAreaID;
    isTargetGiven = false;
    silhouetteLeftoverObjectID = leftoverObjectID;
    silhouetteRewardSetIndex = rewardSetIndex;
}
