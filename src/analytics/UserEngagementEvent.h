#pragma once

#include <string>

#include "base/EnumNames.h"
#include "core/ProcessState.h"

NAMED_ENUM(EngagementActionType, None, Merge, Ad_Watch, Chest_Open, Shop_Open, IAP_Purchase, Discovery_New,
           Discovery_Lumora, Currency_Claim, Mail_Open, Currency_Spend, MissionIsland_Summon);

/// Reports how a spell of play starts and ends.
class UserEngagementEvent {
public:
    /// What the player did last; the features set it as it happens.
    static inline ProcessValue<EngagementActionType> ParameterAction;
    /// The name of the popup that was shown last.
    static inline ProcessValue<std::string> ParameterLocation;

    // TODO(analytics)
};
