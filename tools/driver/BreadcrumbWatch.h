#pragma once

#include <string_view>

#include "base/Ambient.h"
#include "platform/services/CrashReporter.h"

/// Sees each breadcrumb that the game leaves, and passes every report on to the reporter that was there before it,
/// for as long as it lives.
class BreadcrumbWatch : public CrashReporter {
public:
    BreadcrumbWatch() : _next(Ambient<CrashReporter>::Get()) {}

    void SetCollectionEnabled(bool isEnabled) override { _next.SetCollectionEnabled(isEnabled); }
    void AddBreadcrumb(std::string_view message) override {
        Before(message);
        _next.AddBreadcrumb(message);
        After(message);
    }
    void SetCustomKey(std::string_view key, std::string_view value) override { _next.SetCustomKey(key, value); }
    void SetUserId(std::string_view id) override { _next.SetUserId(id); }
    void ReportError(std::string_view message, std::string_view stackTrace) override {
        _next.ReportError(message, stackTrace);
    }

protected:
    /// Before the watches made earlier have seen the breadcrumb, and after.
    virtual void Before(std::string_view) {}
    virtual void After(std::string_view) {}

private:
    CrashReporter& _next;
    Ambient<CrashReporter>::Scope _scope{*this};
};

/// The breadcrumbs that `DataManager::SaveAll` leaves before it writes anything and once every container is written.
constexpr std::string_view SaveBegins = "SaveAllUserDataOnce Start";
constexpr std::string_view SaveEnds = "SaveAllUserDataOnce Finish";
