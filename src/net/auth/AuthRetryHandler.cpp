/*
 * Turns a failed login into a delayed retry or a final failure, with `_retryCount` carried from
 * one failure to the next.
 */
#include "net/auth/AuthRetryHandler.h"

#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/popups/SystemNotices.h"

namespace {

Routine RetryLater(Callback<> retry) {
    co_await Seconds(AuthRetryHandler::RETRY_DELAY_SECONDS);
    retry();
}

}  // namespace

AuthRetryHandler::AuthRetryHandler(Callback<> retryAction, Callback<ServerError> finalFailAction, bool showPopup)
    : _retryAction(std::move(retryAction)), _finalFailAction(std::move(finalFailAction)), _showPopup(showPopup) {}

void AuthRetryHandler::HandleError(ServerError error) {
    const bool mayPass = error == ServerError::MALFORMED_RESPONSE || error == ServerError::BAD_CONNECTION;
    // With a limit of 2, the first two connection failures are retried and the third is final.
    if (!mayPass || _retryCount >= MAX_RETRY_COUNT) {
        // The notice is closed first, because the final action may destroy this handler.
        CloseNotice();
        _finalFailAction(error);
        return;
    }

    ++_retryCount;
    // Bound to this handler, so the waiting retry is dropped when it is destroyed.
    Global::StartCoroutine(RetryLater({this, _retryAction}));
    if (_showPopup) {
        using enum E_SYSTEMNOTICE_TYPE;
        _systemPopup = ServiceSlot<SystemNotices>::Require().Open(_retryCount == 1 ? RETRY : RETRY_SECOND);
    }
}

void AuthRetryHandler::CloseNotice() {
    if (const Handle<Component> notice = std::exchange(_systemPopup, nullptr)) {
        ServiceSlot<SystemNotices>::Require().Hide(notice);
    }
}
