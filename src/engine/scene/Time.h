#pragma once

#include <cstdint>

/// The time of the current frame. For the date, ask the `Clock`.
namespace Time {

/// How many frames have begun.
std::int64_t Frame();

/// Seconds of game time since the start. Game time is scaled, and does not catch up after a stall or a pause.
double Now();
float Delta();

/// Seconds of real time since the start.
double RealNow();
float RealDelta();

float FixedDelta();
void SetFixedDelta(float seconds);

float Scale();
void SetScale(float scale);

}  // namespace Time
