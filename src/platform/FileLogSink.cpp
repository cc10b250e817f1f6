#include "platform/FileLogSink.h"

#include <cstdio>

#include "base/time/DateTime.h"
#include "engine/text/Markup.h"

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
    // Some lines carry the tags that colour them on a screen; a log file and a terminal show them as they are, so
    // only the words are kept.
    const std::string plain = ParseMarkup(line).plain;
    // A message of several lines keeps its later lines indented under its stamp, so each entry starts with one.
    std::string entry;
    for (const char letter : plain) entry += letter == '\n' ? std::string_view("\n    ") : std::string_view(&letter, 1);
    _file.Append(fmt::format("{} {}: {}", DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff"), NameOf(level), entry));
    if (_echoFrom && level >= *_echoFrom) std::fprintf(stderr, "%.*s\n", static_cast<int>(plain.size()), plain.data());
}
