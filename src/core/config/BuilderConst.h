#pragma once

#include <string>

#include <fmt/format.h>

#include "base/time/DateTime.h"

/// Names for the tools that package the game.
namespace BuilderConst {

inline constexpr char UN_USED[] = "unused";
inline constexpr char UNEXPECTED_PLATFORM[] = "unexpected_platform";
inline constexpr char LIVE_DEFINE[] = "CORVANTA_REAL_RELEASE;RELEASE;AD_MEDIATION;LIVE_SERVER;ENABLE_RELEASE_LOGS";
inline constexpr char DEV_DEFINE[] = "CORVANTA_MOBILE_DEV;AD_MEDIATION;ENABLE_RELEASE_LOGS;ENABLE_DEBUG_LOGS";

}  // namespace BuilderConst

/// The menus of those tools.
namespace EditorConst {

inline constexpr int BUILD_GROUP = 100;
inline constexpr int TOOL_GROUP = 200;
inline constexpr int SOUND_GROUP = 300;
inline constexpr int UTIL_GROUP = 400;
inline constexpr int SCRIPT_GROUP = 100;

inline constexpr char ROOT_MENU[] = "SR/";
inline constexpr char BUILD_MENU[] = "SR/Build/";
inline constexpr char TOOL_MAIN_MENU[] = "SR/Tools/";
inline constexpr char SOUND_MAIN_MENU[] = "SR/Sound/";
inline constexpr char UTIL_MAIN_MENU[] = "SR/Util/";
inline constexpr char ASSETS_MENU[] = "Assets/SR(Creator)/";
inline constexpr char ASSETSS_CRIPT[] = "Assets/SR(Creator)/Script/";

}  // namespace EditorConst

namespace BuilderUtils {

/// The stamp in a package's file name: "[2021-6-2_12h_5m]".
inline std::string ToName(DateTime time) {
    return fmt::format("[{}-{}-{}_{}h_{}m]", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute());
}

}  // namespace BuilderUtils
