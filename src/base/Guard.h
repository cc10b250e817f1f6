#pragma once

#include <exception>
#include <string_view>
#include <utility>

/// Errors that nobody handled. Each is a bug: the loop survives it, but tests and the play driver fail on it.
namespace CountedErrors {

/// Logs the error and counts it.
void Report(std::string_view where, std::string_view what);
int Count();
/// Gives the count and sets it back to zero.
int Take();

}  // namespace CountedErrors

/// Runs one hook, step or callback. An exception ends only that: it is logged and counted, and `Guard` gives false.
template <typename Action>
bool Guard(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& error) {
        CountedErrors::Report(where, error.what());
        return false;
    }
}
