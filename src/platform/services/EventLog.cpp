/*
 * Stores each event as one line of JSON stamped with the UTC time; reading skips a line that does
 * not parse, so the others still come back.
 */
#include "platform/services/EventLog.h"

void EventLog::Append(std::string_view name, Json::Object parameters) {
    const Json event = Json::Object{
        {"time", DateTime::UtcNow().ToIso(TimeSpan::Zero())}, {"name", name}, {"parameters", std::move(parameters)}};
    _file.Append(event.Dump());
}

std::vector<Json> EventLog::Read() const {
    std::vector<Json> events;
    for (const std::string& line : _file.ReadLines()) {
        if (std::optional<Json> event = Json::TryParse(line)) events.push_back(std::move(*event));
    }
    return events;
}
