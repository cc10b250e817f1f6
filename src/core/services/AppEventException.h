#pragma once

#include <optional>
#include <stdexcept>
#include <string>

/// An error that the game has survived, for the crash reporter. Its message names the report, and its trace puts one
/// frame of that name above the calls that led to it, so that reports of one kind group together.
class AppEventException : public std::runtime_error {
public:
    explicit AppEventException(const std::string& message) : std::runtime_error(message) {}
    AppEventException(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), _oldStackTrace(std::move(stackTrace)) {}

    std::string StackTrace() const {
        const std::string message = what();
        return "Non-fatal Exception: java.lang.Exception: AppEventException : " + message +
               "\n       at AppEventException." + message + "()\n" + _oldStackTrace.value_or("");
    }

private:
    std::optional<std::string> _oldStackTrace;
};
