/*
 * Reads and sets the `FrameTime` of whichever world is current, so each world keeps a time of its
 * own.
 */
#include "engine/scene/Time.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace {

FrameTime& Current() {
    return World::Current().Timing();
}

}  // namespace

std::int64_t Time::Frame() {
    return Current().frame;
}

double Time::Now() {
    return Current().now;
}

float Time::Delta() {
    return Current().delta;
}

double Time::RealNow() {
    return Current().realNow;
}

float Time::RealDelta() {
    return Current().realDelta;
}

float Time::FixedDelta() {
    return Current().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // Negated so that NaN is refused too. `World::RunFixedSteps` subtracts this step until less is
    // owed, and with zero it would never finish.
    if (!(seconds > 0)) throw std::invalid_argument("The fixed step must be longer than zero");
    Current().fixedDelta = seconds;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    Current().scale = scale;
}
