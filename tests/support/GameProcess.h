#pragma once

#include <deque>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>

#include "base/codec/Json.h"
#include "support/ChildProcess.h"

/// The game in a process of its own, played by the driver one batch of commands at a time, as a second device.
class GameProcess {
public:
    GameProcess(const Path& dataFolder, std::vector<std::string> options) : _errorFile(dataFolder.string() + ".log") {
        std::filesystem::create_directories(dataFolder);
        options.insert(options.begin(), {"--data-dir", dataFolder});
        _process.emplace(ChildProcess::Program("drive"), std::move(options), _errorFile);
    }

    /// Runs driver commands, one a line, and then gives the state. Throws with the driver's complaint when a command
    /// fails.
    Json Run(std::string_view commands) {
        _process->Write(std::string(commands) + "\nstate\n");
        return Json::Parse(NextLine());
    }

    /// What a visible label says.
    std::string TextOf(std::string_view widget) {
        _process->Write(fmt::format("print-text {}\n", widget));
        return NextLine();
    }

    /// Ends the script, so that the game quits as a player would. Gives the driver's exit status.
    int Quit() {
        _process->CloseInput();
        return _process->Wait();
    }

    /// The last lines of its log, where the driver names a command that failed.
    std::string LastLines() const {
        std::ifstream errors(_errorFile);
        std::deque<std::string> tail;
        for (std::string line; std::getline(errors, line);) {
            tail.push_back(line);
            if (tail.size() > LinesShown) tail.pop_front();
        }
        return fmt::format("{}", fmt::join(tail, "\n"));
    }

private:
    static constexpr std::size_t LinesShown = 12;

    std::string NextLine() {
        if (std::optional<std::string> line = _process->ReadLine()) return *line;
        _process->CloseInput();
        _process->Wait();
        throw std::runtime_error("The game stopped:\n" + LastLines());
    }

    Path _errorFile;
    std::optional<ChildProcess> _process;
};
