#include "board/objects/consume/containers/TimedOfferConsume.h"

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
    StartRoutine(Countdown());
}

void TimedOfferConsume::UpdateTimer(float seconds) {
    if (_uiRemainTimer) _uiRemainTimer->UpdateTimer(static_cast<int>(seconds));
}

Routine TimedOfferConsume::WaitForLobby() {
    co_await Until([] { return LobbySession::IsSceneStarted.Get(); });
    TimeOver();
}

Routine TimedOfferConsume::Countdown() {
    ShowTimer(true);
    while (true) {
        if (_remainSec < 0) {
            if (IsTimeLimited()) TimeOver();
            co_return;
        }
        UpdateTimer(_remainSec);
        co_await NextFrame();
        _remainSec -= Time::Delta();
    }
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
        _remainSec -= static_cast<float>(now - _pauseStart);
    }
}
