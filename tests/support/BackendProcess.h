#pragma once

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/FileSystem.h"

/// The program `quillmara-backend`, listening on a free port while this lives.
class BackendProcess {
public:
    explicit BackendProcess(const Path& dataFolder, std::vector<std::string> arguments = {}) {
        const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillmara-backend";
        arguments.insert(arguments.begin(), {program, "--port", "0", "--data-dir", dataFolder});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        // It prints its address once it listens.
        for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) _url += letter;
        close(output[0]);
        if (error != 0 || _url.empty()) throw std::runtime_error("The backend did not start");
    }

    ~BackendProcess() {
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    const std::string& Url() const { return _url; }

private:
    pid_t _process = 0;
    std::string _url;
};
