#pragma once

#include <functional>

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Curve.h"

/// Runs one motion at a time along the time axis of a designed curve. It stops, silently, when it is destroyed.
class CurvePlayer : public Owner {
public:
    using Pose = std::function<void(float time)>;

    /// Cancels the running motion, and poses at time 0 at once. `onFinished` hears true at the end, which a
    /// repeating motion never reaches, and false when the motion is cancelled.
    void Play(float length, WrapMode wrap, Pose pose, Callback<bool> onFinished);
    void Cancel() { Finish(false); }

private:
    Routine Run(float length, WrapMode wrap, Pose pose);
    void Finish(bool reachedEnd);

    RoutineHandle _routine;
    Callback<bool> _onFinished;
};
