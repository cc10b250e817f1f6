#pragma once

#include <string_view>
#include <vector>

#include "base/codec/Json.h"
#include "base/files/BoundedLogFile.h"

/// What stands in for an outside service on the desktop: a file of bounded size with one line for each event,
/// `{"time":"...","name":"...","parameters":{...}}`. Nothing leaves the machine.
class EventLog {
public:
    explicit EventLog(Path file) : _file(std::move(file)) {}

    void Append(std::string_view name, Json::Object parameters = {});
    /// Oldest first, without any line that a crash cut short.
    std::vector<Json> Read() const;

private:
    BoundedLogFile _file;
};
