/*
 * Two separate tests end a spell of play: a routine that watches for idleness on the game's clock,
 * and a comparison of UTC times on return from a pause. AppPause has to note the time before
 * Resume can judge the pause.
 */
#include "analytics/UserEngagementEvent.h"

#include "analytics/AppEventManager.h"
#include "analytics/UserInputSignal.h"
#include "core/ServiceSlot.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Time.h"

void UserEngagementEvent::SetPauseState() {
    CurrentPauseState = {DateTime::UtcNow(), ParameterAction, ParameterLocation};
}

void UserEngagementController::Initialize() {
    // `std::exchange` returns the old flag, so a repeated call leaves before it adds a second
    // touch handler.
    if (std::exchange(_isTracking, true)) return;
    SendStartEvent("fresh_start");
    ServiceSlot<UserInputSignal>::Require().OnTouch().Add(this, &UserEngagementController::OnTouch);
    _lastInputTime = DateTime::UtcNow();
    StartIdleDetection();
}

void UserEngagementController::AppPause() {
    UserEngagementEvent::SetPauseState();
}

void UserEngagementController::Resume() {
    double seconds = 0;
    // A shorter pause belongs to the same spell and sends nothing.
    if (!CheckEndTime(seconds)) return;
    if (UserInputSignal* input = ServiceSlot<UserInputSignal>::Get()) {
        input->Touch();
    } else {
        OnTouch();
    }
    SendEndEvent(seconds, "app_close");
    SendStartEvent("resume");
}

void UserEngagementController::SendStartEvent(std::string_view source) {
    AppEventManager::Instance().SendEngagementGameStart(source);
    _startTime = DateTime::UtcNow();
}

void UserEngagementController::SendEndEvent(double seconds, std::string_view reason) {
    AppEventManager::Instance().SendEngagementGameEnd(seconds, reason);
}

bool UserEngagementController::CheckEndTime(double& seconds) const {
    const DateTime pauseTime = UserEngagementEvent::CurrentPauseState.Get().PauseTime;
    // With no pause noted the result is 0, which fails the test below; 299 seconds fail too, and
    // 300 pass.
    seconds = pauseTime == DateTime::MinValue() ? 0 : (DateTime::UtcNow() - pauseTime).TotalSeconds();
    return seconds >= MaxPauseDurationInSec;
}

void UserEngagementController::OnTouch() {
    _lastInputTime = DateTime::UtcNow();
    _lastSignalAt = Time::Now();
    // While a detection is running, moving `_lastSignalAt` is enough to postpone its end. Only
    // after `UserIdle` has that routine finished, so a new one must start.
    if (!std::exchange(_isWaitingForTouch, false)) return;
    SendStartEvent("resume");
    StartIdleDetection();
}

void UserEngagementController::StartIdleDetection() {
    _idleSubscription.RenewLife();
    StartRoutine(_idleSubscription, DetectIdle());
}

Routine UserEngagementController::DetectIdle() {
    _lastSignalAt = Time::Now();
    co_await Until([this] { return Time::Now() - _lastSignalAt >= MaxPauseDurationInSec; });
    UserIdle();
}

void UserEngagementController::UserIdle() {
    // Measured up to the last touch, so the idle wait is left out: a last touch 100 seconds after
    // the start reports 100, not 400.
    SendEndEvent((_lastInputTime - _startTime).TotalSeconds(), "timeout");
    _isWaitingForTouch = true;
}
