#include "core/config/GameConfig.h"

#include "base/Ambient.h"
#include "core/config/BuildSettingsInfo.h"
#include "platform/Settings.h"

// The default hosts exist nowhere: the local backend answers for them inside the process.

std::string GameConfig::GAME_SERVER_URL() {
    return Ambient<Settings>::Get().GetString("server.game", "https://game.quillmara.invalid") + "/v1";
}

std::string GameConfig::CLOUD_SERVER_URL() {
    return Ambient<Settings>::Get().GetString("server.cloud", "https://cloud.quillmara.invalid") + "/v1";
}

std::string GameConfig::DEV_VERSION() {
    return BuildSettingsInfo::Instance().buildVersion;
}

int GameConfig::BUNDLE_VERSION_CODE() {
    return BuildSettingsInfo::Instance().bundleVersion;
}
