#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

/// The program `quillmara-backend`, listening on a free port while this lives. Its database is `backend.db` in the
/// data folder.
class BackendProcess {
public:
    explicit BackendProcess(const Path& dataFolder, std::vector<std::string> arguments = {}) {
        std::filesystem::create_directories(dataFolder);
        arguments.insert(arguments.begin(), {"--port", "0", "--data-dir", dataFolder});
        _process.emplace(ChildProcess::Program("quillmara-backend"), std::move(arguments), dataFolder / "backend.log");
        // It prints its address once it listens.
        _url = _process->ReadLine().value_or("");
        if (_url.empty()) throw std::runtime_error("The backend did not start");
    }

    const std::string& Url() const { return _url; }

private:
    std::optional<ChildProcess> _process;
    std::string _url;
};
