/*
 * Builds the service addresses from the settings and takes the version from the build record.
 * Nothing is cached here, so a changed setting shows at the next call.
 */
#include "core/config/GameConfig.h"

#include <fmt/format.h>

#include "base/Ambient.h"
#include "core/config/BuildSettingsInfo.h"
#include "platform/Settings.h"

std::string GameConfig::ServerAddress(std::string_view name) {
    const Settings& settings = Ambient<Settings>::Get();
    // The default hosts exist nowhere: the local backend answers for them inside the process.
    const std::string common = settings.GetString("server.url", fmt::format("https://{}.quillmara.invalid", name));
    // The service's own setting wins over the one shared by all, which in turn wins over the
    // built-in host.
    std::string address = settings.GetString(fmt::format("server.{}", name), common);
    // Callers append a path that starts with a slash, so one trailing slash is dropped.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

std::string GameConfig::GAME_SERVER_URL() {
    return ServerAddress("game") + "/v1";
}

std::string GameConfig::CLOUD_SERVER_URL() {
    return ServerAddress("cloud") + "/v1";
}

std::string GameConfig::COUNTRY_LOOKUP_URL() {
    return ServerAddress("country") + "/api/country/iso-code";
}

std::string GameConfig::DEV_VERSION() {
    return BuildSettingsInfo::Instance().buildVersion;
}

int GameConfig::BUNDLE_VERSION_CODE() {
    return BuildSettingsInfo::Instance().bundleVersion;
}
