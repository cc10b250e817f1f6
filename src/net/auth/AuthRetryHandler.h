#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "net/packets/ServerError.h"

class Component;

/// Decides whether a failed login is tried again: twice, and only when the server was not heard from. Each series of
/// attempts needs a new one. A retry that is still to come ends with it.
class AuthRetryHandler : public Owner {
public:
    static constexpr int MAX_RETRY_COUNT = 2;
    static constexpr double RETRY_DELAY_SECONDS = 2;

    /// Either action may destroy this handler.
    AuthRetryHandler(Callback<> retryAction, Callback<ServerError> finalFailAction, bool showPopup);

    void OnSuccess() { CloseNotice(); }
    void HandleError(ServerError error);

private:
    void CloseNotice();

    int _retryCount = 0;
    Callback<> _retryAction;
    Callback<ServerError> _finalFailAction;
    bool _showPopup;
    Handle<Component> _systemPopup;
};
