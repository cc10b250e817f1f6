#pragma once

#include <optional>

#include "base/Log.h"
#include "base/files/BoundedLogFile.h"

/// Writes the log to a file of bounded size, and the lines from some level up to standard error as well.
class FileLogSink : public LogSink {
public:
    FileLogSink(Path file, std::optional<LogLevel> echoFrom) : _file(std::move(file)), _echoFrom(echoFrom) {}

    void Write(LogLevel level, std::string_view line) override;

private:
    BoundedLogFile _file;
    std::optional<LogLevel> _echoFrom;
};
