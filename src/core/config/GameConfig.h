#pragma once

#include <string>
#include <string_view>

#include "core/ProcessState.h"

/// The application's fixed configuration.
namespace GameConfig {

inline constexpr float DESIRED_WIDTH = 1280;
inline constexpr float DESIRED_HEIGHT = 720;
inline constexpr float HALF_DESIRED_WIDTH = DESIRED_WIDTH / 2;
inline constexpr float HALF_DESIRED_HEIGHT = DESIRED_HEIGHT / 2;

inline constexpr char CAMERA_UI[] = "UI";
inline constexpr char CAMERA_HIGHLIGHT[] = "Highlight";

inline constexpr float fixedDeltaTime = 0.02f;
inline constexpr int TargetFrameRate = 45;

inline constexpr int NoUserId = -1;
/// The player's number at the game server; below 1 until the login.
inline ProcessValue<int> QX_UID{NoUserId};

/// Whether `uid` is a player's: none before the first login, and 0 after an offline start, are no one's, and what is
/// asked under them goes out under whoever logs in next.
inline constexpr bool NamesAnAccount(int uid) {
    return uid != NoUserId && uid != 0;
}

/// The scheme and host of one of our services: the setting "server.NAME", or else "server.url", which serves for all.
std::string ServerAddress(std::string_view name);
/// The base addresses of the two servers, from the settings. Each ends in "/v1".
std::string GAME_SERVER_URL();
std::string CLOUD_SERVER_URL();
std::string COUNTRY_LOOKUP_URL();

/// The version text, such as "1.2.3", and the number of the build.
std::string DEV_VERSION();
int BUNDLE_VERSION_CODE();

}  // namespace GameConfig
