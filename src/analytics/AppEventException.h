#pragma once

#include <stdexcept>

/// An error that the game has survived, for the crash reporter. Its message names the report.
class AppEventException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // TODO(analytics): the stack trace.
};
