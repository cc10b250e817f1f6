#pragma once

#include "platform/services/CrashReporter.h"
#include "platform/services/EventLog.h"
#include "platform/services/EventServices.h"

/// The desktop form of a service that takes events: each becomes a line of an `EventLog`.
template <std::derived_from<EventSink> Service>
class LoggedService : public Service {
public:
    explicit LoggedService(Path file) : _log(std::move(file)) {}

    void LogEvent(std::string_view name, Json::Object parameters = {}) override {
        _log.Append(name, std::move(parameters));
    }
    std::vector<Json> Events() const { return _log.Read(); }

private:
    EventLog _log;
};

/// Analytics that are always available, and collect until told not to.
class LoggedAnalytics : public LoggedService<AnalyticsService> {
public:
    using LoggedService::LoggedService;

    void CheckDependencies(Callback<bool> onChecked) override { onChecked(true); }
    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void LogEvent(std::string_view name, Json::Object parameters = {}) override;

private:
    bool _isCollecting = true;
};

/// Attribution that adds the global properties to each event's own parameters.
class LoggedAttribution : public LoggedService<AttributionService> {
public:
    using LoggedService::LoggedService;

    void Initialize() override {}
    void SetGlobalProperty(std::string_view key, std::string_view value, bool overrideExisting) override;
    void LogEvent(std::string_view name, Json::Object parameters = {}) override;

private:
    Json _globalProperties;
};

/// A social platform that counts as initialised from the start, since most app events are dropped until it is.
class LoggedSocial : public LoggedService<SocialService> {
public:
    using LoggedService::LoggedService;

    bool IsInitialized() const override { return _isInitialized; }
    void SetInitialized(bool isInitialized) { _isInitialized = isInitialized; }
    void Initialize(Callback<> onDone) override;
    void ReportActivation() override { LogEvent("activate_app"); }

private:
    bool _isInitialized = true;
};

/// Writes each call as it comes, as the event "breadcrumb", "key", "user" or "error", so the trail survives a crash.
class LoggedCrashReporter : public CrashReporter {
public:
    explicit LoggedCrashReporter(Path file) : _log(std::move(file)) {}

    void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }
    void AddBreadcrumb(std::string_view message) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view id) override;
    void ReportError(std::string_view message, std::string_view stackTrace = {}) override;

    std::vector<Json> Events() const { return _log.Read(); }

private:
    void Record(std::string_view name, Json::Object parameters);

    EventLog _log;
    bool _isCollecting = true;
};
