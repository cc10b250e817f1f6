#pragma once

#include "base/Geometry.h"
#include "core/ProcessState.h"

/// The board's constants. Times are in seconds.
namespace CampEngineConfig {

/// The mission island's lowest corner. The main camp's layout moves it to where its island stands.
inline ProcessValue<int> MISSION_ISLAND_ORIGIN_X{5};
inline ProcessValue<int> MISSION_ISLAND_ORIGIN_Y{25};

inline Vec2Int MissionIslandOrigin() {
    return {MISSION_ISLAND_ORIGIN_X.Get(), MISSION_ISLAND_ORIGIN_Y.Get()};
}

inline constexpr int MISSION_ISLAND_CENTER_X = 9;
inline constexpr int MISSION_ISLAND_CENTER_Y = 20;
inline constexpr int MISSION_ISLAND_WIDTH = 10;
inline constexpr int MISSION_ISLAND_LENGTH = 10;

inline constexpr float CREATURE_HOVERING_CLICK_TIME = 1;
inline constexpr float CREATURE_HOVERING_THRESHOLD_IN_PIXEL = 10;
inline constexpr float CREATURE_GATHERING_TIME = 2;

inline constexpr Vec3 VEC3_RIGHT{1, 0, 0};
inline constexpr float BUBBLE_Z_OFFSET = 0.1f;
inline constexpr float BUBBLE_CLICK_TIME = 1;
inline constexpr float BUBBLE_MOVE_THRESHOLD_IN_PIXEL = 10;
inline constexpr int BUBBLE_CAPACITY = 4;
inline constexpr float BUBBLE_ICON_WIDTH = 140;
inline constexpr int BUBBLE_UNWRAPPING_ADDITIONAL_CELL = 2;
inline constexpr int BUBBLE_WRAPPING_CREATURE_HOVERING = 3;
inline constexpr int BUBBLE_WRAPPING_STORE = 3;

inline constexpr float AUTO_HARVEST_ADD_TO_LIST_DELAY_FIRST = 10;
inline constexpr float AUTO_HARVEST_ADD_TO_LIST_DELAY = 5;
inline constexpr float AUTO_HARVEST_DELAY_ON_SUCCESS = 6;
inline constexpr float AUTO_HARVEST_DELAY_ON_FAIL = 6;
/// A developer tool may change it.
inline ProcessValue<int> SLEEP_DEFAULT_SEC{1200};

}  // namespace CampEngineConfig
