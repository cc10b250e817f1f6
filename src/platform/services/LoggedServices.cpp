/*
 * Passes the calls of the desktop services on to their event logs. Analytics and crash records go
 * through a collecting switch first, and what comes while it is off is dropped, not kept for
 * later.
 */
#include "platform/services/LoggedServices.h"

void LoggedAnalytics::LogEvent(std::string_view name, Json::Object parameters) {
    if (_isCollecting) LoggedService::LogEvent(name, std::move(parameters));
}

void LoggedAttribution::SetGlobalProperty(std::string_view key, std::string_view value, bool overrideExisting) {
    if (overrideExisting || !_globalProperties.Contains(key)) _globalProperties[key] = value;
}

void LoggedAttribution::LogEvent(std::string_view name, Json::Object parameters) {
    Json merged = _globalProperties;
    // The event's own parameters go in second and win: a global "level" of 1 and an event's
    // "level" of 2 log 2.
    for (auto& [key, value] : parameters) merged[key] = std::move(value);
    LoggedService::LogEvent(name, merged.Members());
}

void LoggedSocial::Initialize(Callback<> onDone) {
    _isInitialized = true;
    // Runs before this method returns; the flag is set first, so the callback already sees the
    // service as initialised.
    onDone();
}

void LoggedCrashReporter::AddBreadcrumb(std::string_view message) {
    Record("breadcrumb", {{"message", message}});
}

void LoggedCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    Record("key", {{"key", key}, {"value", value}});
}

void LoggedCrashReporter::SetUserId(std::string_view id) {
    Record("user", {{"id", id}});
}

void LoggedCrashReporter::ReportError(std::string_view message, std::string_view stackTrace) {
    Record("error", {{"message", message}, {"stackTrace", stackTrace}});
}

void LoggedCrashReporter::Record(std::string_view name, Json::Object parameters) {
    if (_isCollecting) _log.Append(name, std::move(parameters));
}
