#include "platform/FileLogSink.h"

#include <cstdio>

#include "base/time/DateTime.h"

namespace {

std::string_view NameOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

}  // namespace

void FileLogSink::Write(LogLevel level, std::string_view line) {
    _file.Append(fmt::format("{} {}: {}", DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"), NameOf(level), line));
    if (_echoFrom && level >= *_echoFrom) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
