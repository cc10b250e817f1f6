#pragma once

#include <string>

/// What this build of the game is.
struct BuildSettingsInfo {
    static BuildSettingsInfo& Instance() {
        // TODO(core)
        static BuildSettingsInfo info;
        return info;
    }

    std::string buildVersion = "1.0.0";
    int bundleVersion = 1000;
    bool isAmazonBuild = false;
};
