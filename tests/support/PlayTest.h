#pragma once

#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "driver/Driver.h"

/// A test of the whole game, in this process. It drives the game with the play driver's commands, and in between may
/// reach into it like any game code. The game is launched on first use, so a test can change `options` before.
class PlayTest : public testing::Test {
protected:
    Driver& Game() { return _driver ? *_driver : _driver.emplace(options, output); }

    /// One command a line. One that fails ends the test.
    void Drive(std::string_view script) { Game().Run(script); }
    Json State(std::string_view key) { return Game().State(key); }

    void TearDown() override {
        if (_driver) _driver->Quit();
        _driver.reset();
    }

    Options options;
    /// What the commands print.
    std::ostringstream output;

private:
    std::optional<Driver> _driver;
};
