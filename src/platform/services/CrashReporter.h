#pragma once

#include <string_view>

/// Collects what helps to explain a failure; installed through `Ambient`.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void AddBreadcrumb(std::string_view message) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// Records an error that the game survived.
    virtual void ReportError(std::string_view message, std::string_view stackTrace = {}) = 0;
};
