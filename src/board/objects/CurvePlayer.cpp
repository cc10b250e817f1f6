/*
 * Steps a pose function along a time axis, once per frame, in a routine. Play cancels the former
 * motion before storing the new callback, and arrival and cancelling both end in Finish.
 */
#include "board/objects/CurvePlayer.h"

#include <utility>

#include "engine/scene/Time.h"

void CurvePlayer::Play(float length, WrapMode wrap, Pose pose, Callback<bool> onFinished) {
    // What was waiting for the cancelled motion may end this player, or start another motion.
    const Lifetime life = Life();
    Cancel();
    if (!life.IsAlive()) return;
    _routine.Stop();

    _onFinished = std::move(onFinished);
    const RoutineHandle started = StartRoutine(this, Run(length, wrap, std::move(pose)));
    if (life.IsAlive() && started.IsRunning()) _routine = started;
}

Routine CurvePlayer::Run(float length, WrapMode wrap, Pose pose) {
    float direction = 1;
    float time = 0;
    while (time < length || wrap != WrapMode::Clamp) {
        // PingPong turns round at the end and at 0; Loop jumps back to 0.
        if (time >= length) {
            time = wrap == WrapMode::Loop ? 0 : length;
            direction = wrap == WrapMode::Loop ? 1 : -1;
        } else if (time < 0) {
            time = 0;
            direction = 1;
        }
        pose(time);
        co_await NextFrame();
        time += Time::Delta() * direction;
    }
    pose(length);
    Finish(true);
}

void CurvePlayer::Finish(bool reachedEnd) {
    _routine.Stop();
    // Emptied before the call, so a callback that starts another motion keeps the new motion's
    // callback intact.
    std::exchange(_onFinished, {})(reachedEnd);
}
