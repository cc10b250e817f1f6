#pragma once

#include <cstdint>
#include <functional>

#include "board/objects/consume/ConsumeBehaviour.h"

class UIPotRemainTimer;

/// A kind that is on offer for a limited time from its saved spawn time, and leaves the board when the time is up.
/// The countdown goes on across a quit; while the purchase popup is open for it, the end of the time waits for the
/// popup's answer.
class TimedOfferConsume : public ConsumeBehaviour {
public:
    void Initialize(CampObjectBase& host) override;

    float RemainSec() const;
    void ShowTimer(bool show);
    /// Shows the whole seconds.
    void UpdateTimer(float seconds);

protected:
    /// Starts the countdown of `duration` seconds from `spawnTime` (local ticks); a clock set back resets it to now
    /// through `resetSpawnTime`. One found over waits for the lobby scene before it ends.
    void CheckTimer(std::int64_t spawnTime, float duration, const std::function<void(std::int64_t)>& resetSpawnTime);
    /// The time is up, and no purchase popup is open for it.
    virtual void OnTimeOver() = 0;
    /// Whether the end of the countdown still matters.
    virtual bool IsTimeLimited() const { return true; }
    virtual void OnTimerStarted() {}

    /// Ends the offer now, or once the purchase popup has answered.
    void TimeOver();
    /// The purchase popup has answered without a purchase.
    void OnPurchasePopupClosed();
    void OnPause(bool paused) override;

    Handle<UIPotRemainTimer> _uiRemainTimer;
    float _remainSec = 0;
    double _pauseStart = 0;
    bool _isShowPurchasePopup = false;
    bool _pendingTimeOver = false;

    void StartTimer();

private:
    /// Takes the game time since `_countedAt` off the time left.
    void CountOn();
    Routine Countdown();
    Routine CountingDown();
    /// The countdown again after the background, from the next frame on, as the countdown would have gone on then.
    Routine CountdownAfterPause();
    Routine WaitForLobby();

    RoutineHandle _countdown;
    /// The game time at which `_remainSec` was last brought up to date, while the countdown runs.
    double _countedAt = 0;
};
