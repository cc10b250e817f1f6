#include "board/objects/consume/containers/TimedOfferConsume.h"

#include <cmath>

#include "base/Ambient.h"
#include "base/time/Clock.h"
#include "base/time/DateTime.h"
#include "board/world/UIRemainTimer.h"
#include "core/LobbySession.h"
#include "core/SRLog.h"
#include "engine/scene/Time.h"

void TimedOfferConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    _uiRemainTimer = SkinPart<UIPotRemainTimer>("pivotUI/uiPotRemainTimer");
}

void TimedOfferConsume::ShowTimer(bool show) {
    if (_uiRemainTimer) _uiRemainTimer->Object().SetActive(show);
}

void TimedOfferConsume::CheckTimer(std::int64_t spawnTime, float duration,
                                   const std::function<void(std::int64_t)>& resetSpawnTime) {
    const DateTime now = DateTime::Now();
    const double elapsed = (now - DateTime(spawnTime)).TotalSeconds();
    if (elapsed < 0) {
        SRLog::LogError("시간 조작!");
        resetSpawnTime(now.Ticks());
        _remainSec = duration;
    } else {
        _remainSec = static_cast<float>(duration - elapsed);
        if (_remainSec < 0) {
            if (LobbySession::IsSceneStarted) return TimeOver();
            SRLog::LogError("씬 시작 대기!");
            StartRoutine(WaitForLobby());
            return;
        }
    }
    StartTimer();
}

void TimedOfferConsume::StartTimer() {
    OnTimerStarted();
    _countdown = StartRoutine(Countdown());
}

void TimedOfferConsume::UpdateTimer(float seconds) {
    if (_uiRemainTimer) _uiRemainTimer->UpdateTimer(static_cast<int>(seconds));
}

float TimedOfferConsume::RemainSec() const {
    // Between two whole seconds the countdown sleeps; what it has slept is taken off here.
    return _countdown.IsRunning() ? _remainSec - static_cast<float>(Time::Now() - _countedAt) : _remainSec;
}

void TimedOfferConsume::CountOn() {
    const double now = Time::Now();
    _remainSec -= static_cast<float>(now - _countedAt);
    _countedAt = now;
}

Routine TimedOfferConsume::Countdown() {
    ShowTimer(true);
    co_await CountingDown();
}

Routine TimedOfferConsume::CountingDown() {
    _countedAt = Time::Now();
    while (_remainSec >= 0) {
        UpdateTimer(_remainSec);
        // The whole seconds shown change only as the time left passes a whole number, so the countdown sleeps until
        // then rather than waking in every frame: a pot that no camera sees costs nothing in between.
        co_await Seconds(_remainSec - std::floor(_remainSec));
        CountOn();
    }
    if (IsTimeLimited()) TimeOver();
}

Routine TimedOfferConsume::CountdownAfterPause() {
    _countedAt = Time::Now();
    co_await NextFrame();
    CountOn();
    co_await CountingDown();
}

Routine TimedOfferConsume::WaitForLobby() {
    co_await Until([] { return LobbySession::IsSceneStarted.Get(); });
    TimeOver();
}

void TimedOfferConsume::TimeOver() {
    if (_isShowPurchasePopup) {
        _pendingTimeOver = true;
        return;
    }
    OnTimeOver();
}

void TimedOfferConsume::OnPurchasePopupClosed() {
    _isShowPurchasePopup = false;
    if (std::exchange(_pendingTimeOver, false)) TimeOver();
}

void TimedOfferConsume::OnPause(bool paused) {
    // The device's steady clock, which counts the time in the background and ignores changes of the date.
    const double now = Ambient<Clock>::Get().Monotonic().TotalSeconds();
    if (paused) {
        _pauseStart = now;
    } else {
        // The countdown's sleep was set by the time left before the background, so it starts again from there.
        const bool isCounting = _countdown.IsRunning();
        if (isCounting) {
            CountOn();
            _countdown.Stop();
        }
        _remainSec -= static_cast<float>(now - _pauseStart);
        if (isCounting) _countdown = StartRoutine(CountdownAfterPause());
    }
}
