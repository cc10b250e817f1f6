#pragma once

// Keys that the events of several topics fill alike.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "analytics/AppEventUtil.h"
#include "analytics/dispatch/AppEventBase.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"
#include "core/utils/Ids.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/strings/ObjectNames.h"

namespace SharedKeys {

inline int TotalCreaturePower() {
    return ServiceSlot<CreatureRoster>::Require().Totalpower();
}

inline int TotalCreatureCount() {
    return ServiceSlot<CreatureRoster>::Require().CountRoruze();
}

/// The player's progress: "PLAYER_DAYS_SINCE_INSTALL", then "PLAYER_LAST_MISSION_CLEARED".
inline void SetProgress(AppEventBase& event) {
    event.SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    event.SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
}

/// "PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", "PLAYER_TOTAL_CREATURE_COUNT" and "PLAYER_TOTAL_CREATURE_POWER", in that order.
inline void SetAreaAndCreatures(AppEventBase& event) {
    event.Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
    event.Set("PLAYER_TOTAL_CREATURE_COUNT", TotalCreatureCount());
    event.Set("PLAYER_TOTAL_CREATURE_POWER", TotalCreaturePower());
}

/// "OBJECT_CHAIN_ID", "OBJECT_CHAIN_NAME" and "OBJECT_LEVEL" of an object.
inline void SetObjectChain(AppEventBase& event, int objectID) {
    event.Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(objectID));
    event.Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
    event.Set("OBJECT_LEVEL", Utils::GetObjectLevel(objectID));
}

/// "PRICE_IN_COIN", "OBJECT_ID", "OBJECT_CHAIN_ID", "OBJECT_CHAIN_NAME" and "OBJECT_TYPE" of an object sold or thrown
/// away, in that order.
inline void SetSoldObject(AppEventBase& event, int priceInCoin, int objectID, int objectChainID,
                          std::string_view objectType) {
    event.Set("PRICE_IN_COIN", priceInCoin);
    event.Set("OBJECT_ID", objectID);
    event.Set("OBJECT_CHAIN_ID", objectChainID);
    event.Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
    event.Set("OBJECT_TYPE", objectType);
}

/// Cut toward zero to hundredths: 12.3456 gives 12.34.
inline float Hundredths(double seconds) {
    return static_cast<float>(std::trunc(seconds * 100) / 100);
}

/// Seconds cut toward zero, held within the range of an int.
inline int WholeSeconds(double seconds) {
    constexpr double limit = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(seconds), -limit, limit));
}

}  // namespace SharedKeys
