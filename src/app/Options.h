#pragma once

#include <optional>
#include <string>

#include "platform/DesktopServices.h"
#include "platform/store/DesktopStore.h"

/// How one run of the game is set up: by the command line, and then by the window or the play driver.
struct Options {
    DesktopOptions desktop{.terminalLogLevel = LogLevel::Error};
    Vec2Int size{1280, 720};
    bool isFullscreen = false;
    bool isMuted = false;
    /// The play driver, which is otherwise silent and as fast as it can be, plays sound at the speed of real time.
    bool isAloud = false;
    /// Replaces the setting "server.url" when it is not empty.
    std::string serverUrl;
    /// The window asks the player on the test store's sheet; the play driver and the tests script its answers.
    DesktopStoreForm storeForm = DesktopStoreForm::Scripted;
};
