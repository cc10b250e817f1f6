#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/FileSystem.h"

/// A program of the build, run beside the test with pipes to its standard input and output. What it writes to its
/// standard error goes to a file. It is ended when this is destroyed.
class ChildProcess {
public:
    /// A program that the build puts beside the test's own.
    static Path Program(std::string_view name) {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    }

    ChildProcess(const Path& program, std::vector<std::string> arguments, const Path& errorFile) {
        arguments.insert(arguments.begin(), program);
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("No pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
        if (error != 0) {
            _process = 0;
            throw std::runtime_error("Cannot start " + program.string());
        }
    }

    ~ChildProcess() {
        CloseInput();
        if (_process != 0) kill(_process, SIGTERM);
        Wait();
        if (_output >= 0) close(_output);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(std::string_view text) {
        while (!text.empty()) {
            const ssize_t written = write(_input, text.data(), text.size());
            if (written <= 0) throw std::runtime_error("The program no longer reads");
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// A line of its output, without the line break. None when it closes its output or stays silent for so long.
    std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (;;) {
            if (const std::size_t end = _buffered.find('\n'); end != std::string::npos) {
                std::string line = _buffered.substr(0, end);
                _buffered.erase(0, end + 1);
                return line;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd waiting{.fd = _output, .events = POLLIN, .revents = 0};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t count = read(_output, chunk, sizeof chunk);
            if (count <= 0) return std::nullopt;
            _buffered.append(chunk, static_cast<std::size_t>(count));
        }
    }

    /// Tells it that no more input comes.
    void CloseInput() {
        if (_input >= 0) close(std::exchange(_input, -1));
    }

    /// Waits for it to end, and gives its exit status; -1 when a signal ended it.
    int Wait() {
        if (_process == 0) return _status;
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return _status;
    }

private:
    pid_t _process = 0;
    int _input = -1;
    int _output = -1;
    int _status = -1;
    std::string _buffered;
};
