/*
 * Formats a quest record as text and fills a creature silhouette through the stamped setters, so
 * that any value that differs marks the record as changed.
 */
#include "save/objects/BehaviourRecords.h"

#include <fmt/format.h>

std::string ObjectQuestDataToSave::ToString() const {
    return fmt::format("qid : {}, progress : {}, targetID : {}", _qid, _progress, _targetID);
}

void CreatureSilhouetteDataToSave::Init(int id, int unlockAreaID, int leftoverObjectID, int rewardSetIndex) {
    SetContainedID(id);
    SetUnlockID(unlockAreaID);
    SetTargetGiven(false);
    Set(_silhouetteLeftoverObjectID, leftoverObjectID);
    Set(_silhouetteRewardSetIndex, rewardSetIndex);
}
