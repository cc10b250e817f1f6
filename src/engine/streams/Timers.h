#pragma once

#include "engine/streams/Stream.h"

enum class FirstTick { AfterOnePeriod, AtOnce };

/// Streams of time, which is counted from the moment of subscribing.
namespace Streams {

/// Ticks 0, 1, 2 and so on, at most once a frame: ticks that a long frame jumps over are not made up for.
Stream<int> Interval(double seconds, FirstTick first = FirstTick::AfterOnePeriod, TimeBase base = TimeBase::Game);
/// Ticks once, never inside `Subscribe`, and completes.
Stream<> Timer(double seconds, TimeBase base = TimeBase::Game);
/// Ticks after the components' `Update`.
Stream<int> EveryFrame();

}  // namespace Streams
