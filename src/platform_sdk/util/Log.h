#pragma once

#include <exception>
#include <string_view>

#include "base/Log.h"
#include "base/text/Format.h"

/// The platform libraries' log. Given arguments, a message is a pattern with "{0}" places.
namespace Velmora::Log {

/// One level of the log, called like a function.
struct Channel {
    void operator()(std::string_view message) const { ::Log::Write(level, message); }
    void operator()(const std::exception& error) const { ::Log::Write(level, error.what()); }

    template <typename First, typename... Rest>
    void operator()(std::string_view pattern, const First& first, const Rest&... rest) const {
        ::Log::Write(level, Text::Format(pattern, first, rest...));
    }

    LogLevel level;
};

inline constexpr Channel Info{LogLevel::Info};
inline constexpr Channel Warning{LogLevel::Warning};
inline constexpr Channel Error{LogLevel::Error};

inline constexpr Channel DebugInfo = Info;
inline constexpr Channel DebugWarning = Warning;
inline constexpr Channel DebugError = Error;

}  // namespace Velmora::Log
