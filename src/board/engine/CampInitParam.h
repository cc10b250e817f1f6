#pragma once

#include <vector>

#include "core/board/CampType.h"

/// Where a reward's bubble appears.
NAMED_ENUM(eRewardPostion, CAMERA_CENTER, CREATURE_HOUSE, EVENT_LOWEST_QUEST_STATUE);

/// An object that is handed over in a bubble.
struct CampInstantRewardInfo {
    int objectID = 0;
    eRewardPostion position = eRewardPostion::CAMERA_CENTER;
};

/// What a camp delivers when the player arrives: rewards that were earned somewhere else.
struct CampInitParam {
    /// Any other camp ignores it.
    eCampType type = eCampType::MAIN;
    std::vector<CampInstantRewardInfo> listInstantRewardBubbledObjects;
    /// In the event camp only.
    std::vector<int> unlockAreas;
};
