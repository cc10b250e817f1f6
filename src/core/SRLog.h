#pragma once

#include <exception>
#include <string_view>

#include "base/text/Format.h"

/// The developer log. An error here is one that the game has dealt with; it does not count as unhandled.
namespace SRLog {

void LogError(std::string_view message);

template <typename... Args>
void LogErrorFormat(std::string_view format, const Args&... args) {
    LogError(Text::Format(format, args...));
}

void TagError(std::string_view tag, std::string_view message);
/// Also reports it to the crash reporter, as not fatal.
void LogException(const std::exception& error);

/// Assertions are switched off.
inline void Assert(bool /*condition*/, std::string_view /*message*/ = {}) {}

}  // namespace SRLog
