#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"

/// The platform libraries' log. Given arguments, a message is a fmt pattern.
namespace Velmora::Log {

/// One level of the log, called like a function.
struct Channel {
    void operator()(std::string_view message) const { ::Log::Write(level, message); }
    void operator()(const std::exception& error) const { ::Log::Write(level, error.what()); }

    template <typename First, typename... Rest>
    void operator()(fmt::format_string<First, Rest...> pattern, First&& first, Rest&&... rest) const {
        ::Log::Write(level, fmt::format(pattern, std::forward<First>(first), std::forward<Rest>(rest)...));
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
