#pragma once

#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The developer log. A handled error is written here with `Log::Error` by `base`, `engine` and `platform`, the backend
/// and the tools, and by `platform_sdk` through its own `Velmora::Log` and `CrossPromotionLog`. The game's code, `core`
/// and every floor from `data` up, writes it through `SRLog` (`core/SRLog.h`) instead, which marks it as the game's.
/// Information and warnings come here from every floor.
enum class LogLevel { Info, Warning, Error };

/// Where log lines go; installed through `Ambient`. With none, warnings and errors go to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {

void Write(LogLevel level, std::string_view line);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
