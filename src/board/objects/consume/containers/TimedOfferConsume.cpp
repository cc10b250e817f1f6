#include "board/objects/consume/containers/TimedOfferConsume.h"

#include "base/time/DateTime.h"
#include "core/SRLog.h"
#include "core/app/Lobby.h"
#include "engine/scene/Time.h"
#include "ui/world/UIRemainTimer.h"

void TimedOfferConsume::Initialize(CampObjectBase& host) {
    ConsumeBehaviour::Initialize(host);
    uiRemainTimer = SkinPart<UIPotRemainTimer>("pivotUI/uiPotRemainTimer");
}

void TimedOfferConsume::ShowTimer(bool show) {
    if (uiRemainTimer) uiRemainTimer->Object().SetActive(show);
}

void TimedOfferConsume::CheckTimer(std::int64_t& spawnTime, float duration) {
    const DateTime now = DateTime::Now();
    const double elapsed = (now - DateTime(spawnTime)).TotalSeconds();
    if (elapsed < 0) {
        SRLog::LogError("시간 조작!");
        spawnTime = now.Ticks();
        remainSec = duration;
    } else {
        remainSec = static_cast<float>(duration - elapsed);
        if (remainSec < 0) {
            if (Lobby::IsSceneStarted) return TimeOver();
            SRLog::LogError("씬 시작 대기!");
            StartRoutine(WaitForLobby());
            return;
        }
    }
    OnTimerStarted();
    StartRoutine(Countdown());
}

Routine TimedOfferConsume::WaitForLobby() {
    co_await Until([] { return Lobby::IsSceneStarted.Get(); });
    TimeOver();
}

Routine TimedOfferConsume::Countdown() {
    ShowTimer(true);
    while (true) {
        if (remainSec < 0) {
            if (IsTimeLimited()) TimeOver();
            co_return;
        }
        if (uiRemainTimer) uiRemainTimer->UpdateTimer(static_cast<int>(remainSec));
        co_await NextFrame();
        remainSec -= Time::Delta();
    }
}

void TimedOfferConsume::TimeOver() {
    if (isShowPurchasePopup) {
        pendingTimeOver = true;
        return;
    }
    OnTimeOver();
}

void TimedOfferConsume::OnPurchasePopupClosed() {
    isShowPurchasePopup = false;
    if (std::exchange(pendingTimeOver, false)) TimeOver();
}

void TimedOfferConsume::OnPause(bool paused) {
    if (paused) {
        pauseStart = static_cast<float>(Time::RealNow());
    } else {
        remainSec -= static_cast<float>(Time::RealNow()) - pauseStart;
    }
}
