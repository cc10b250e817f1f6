#include "base/Log.h"

#include <cstdio>

#include "base/Ambient.h"

void Log::Write(LogLevel level, std::string_view line) {
    if (LogSink* sink = Ambient<LogSink>::TryGet()) {
        sink->Write(level, line);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}
