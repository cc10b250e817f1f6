#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/Log.h"

namespace Velmora::CrossPromotion {

/// The switch for the client's informational messages; callers test it before they build one.
struct CrossPromotionLogHandler {
    static inline bool DebugLog = true;
};

/// The client's log. Each line goes out as it is given: the callers write their own bracketed prefix.
namespace CrossPromotionLog {

inline void Info(std::string_view message) {
    ::Log::Write(LogLevel::Info, message);
}
template <typename... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    ::Log::Write(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
inline void Warning(std::string_view message) {
    ::Log::Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    ::Log::Write(LogLevel::Error, message);
}
template <typename... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    ::Log::Write(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}
inline void Error(const std::exception& error) {
    ::Log::Write(LogLevel::Error, error.what());
}

}  // namespace CrossPromotionLog

/// The SDK key as it may appear in the log: all but its last four characters hidden.
std::string MaskKey(std::string_view key);

}  // namespace Velmora::CrossPromotion
