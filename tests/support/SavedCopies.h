#pragma once

#include <algorithm>

#include "save/containers/StorageKeys.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "save/player/MPRewardData.h"
#include "support/LastSave.h"

/// Copies of an object that the last save holds on the board, in bubbles or still queued as a reward: what a start
/// after a kill would find of a grant.
inline int SavedCopies(int objectID) {
    int copies = 0;
    const auto countIn = [&](const auto& objects) {
        copies += static_cast<int>(std::ranges::count_if(
            objects, [objectID](const auto& object) { return object && object->ObjectID == objectID; }));
    };
    if (const auto floating = LastSaved<MPFloatingObj>(StorageKeys::FLOATING_FILENAME)) {
        for (const auto& bubble : floating->Datas) {
            if (!bubble) continue;
            countIn(bubble->ObjectDatas);
            countIn(bubble->OverlappingData);
        }
    }
    if (const auto objects = LastSaved<MPCampObject>(StorageKeys::CAMP_OBJ_FILENAME)) countIn(objects->Datas);
    if (const auto queue = LastSaved<MPRewardData>(StorageKeys::REWARD_DATA_FILENAME)) {
        for (const auto& entry : queue->Datas) {
            if (entry && entry->_reward.RewardObjectID == objectID) copies += entry->_reward.Count;
        }
    }
    return copies;
}
