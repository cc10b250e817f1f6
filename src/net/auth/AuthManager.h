#pragma once

#include <memory>

#include "core/Singleton.h"
#include "net/auth/AuthRetryHandler.h"

/// Logs in at start-up, and keeps the user id.
class AuthManager : public Singleton<AuthManager> {
public:
    /// Calls exactly one of the two. Offline, the user id becomes 0 and `onFail` is called at once.
    void Initialize(Callback<> onComplete, Callback<> onFail);
    void SetQXID(int uid);

private:
    void LogIn();
    void Finish(Callback<>& outcome);
    void ReportMissingId(int uid) const;

    Callback<> _onInitComplete;
    Callback<> _onInitFail;
    int _curQXID = 0;
    std::unique_ptr<AuthRetryHandler> _authRetryHandler;
};
