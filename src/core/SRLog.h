#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "base/text/Format.h"

/// The game's error log: the game's code, `core` and every floor from `data` up, writes each error it has dealt with
/// here rather than straight to `Log::Error`, which is for the floors below, `platform_sdk`, the backend and the tools
/// (`base/Log.h`). An error here does not count as unhandled.
namespace SRLog {

void LogError(std::string_view message);

/// A fmt pattern, checked when built. A pattern kept for later is a `fmt::format_string` of the argument types.
template <typename... Args>
void LogErrorFormat(fmt::format_string<Args...> format, const Args&... args) {
    LogError(fmt::vformat(format, fmt::make_format_args(args...)));
}

void TagError(std::string_view tag, std::string_view message);
/// Also reports it to the crash reporter, as not fatal.
void LogException(const std::exception& error);

/// Assertions are switched off.
inline void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}

}  // namespace SRLog
