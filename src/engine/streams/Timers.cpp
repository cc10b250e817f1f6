#include "engine/streams/Timers.h"

#include <list>

#include "base/Guard.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace {

/// The clock is a sum of frames: without some slack, a tick would often come a frame late.
constexpr double Slack = 1e-6;

/// Runs the steps of all streams that wait for time.
class TimerSystem final : public WorldSystem {
public:
    TimerSystem() : WorldSystem(FramePhase::Timers) {}

    void Add(std::function<bool()> step) { _steps.push_back(std::move(step)); }

private:
    void Tick() override {
        // Steps that are added meanwhile wait for the next frame.
        auto step = _steps.begin();
        for (size_t left = _steps.size(); left > 0; --left) {
            bool goesOn = false;
            Guard("a timer", [&] { goesOn = (*step)(); });
            step = goesOn ? std::next(step) : _steps.erase(step);
        }
    }

    std::list<std::function<bool()>> _steps;
};

}  // namespace

namespace StreamDetail {

void Poll(std::function<bool()> step) {
    World::Current().System<TimerSystem>().Add(std::move(step));
}

double Now(TimeBase base) {
    return base == TimeBase::Real ? Time::RealNow() : Time::Now();
}

bool HasCome(double time, TimeBase base) {
    return Now(base) + Slack >= time;
}

}  // namespace StreamDetail

namespace Streams {

using namespace StreamDetail;

Stream<int> Interval(double seconds, FirstTick first, TimeBase base) {
    return Stream<int>([=](const Sink<int>& out) {
        int ticks = 0;
        if (first == FirstTick::AtOnce) out.Next(ticks++);
        Poll([=, due = Now(base) + seconds]() mutable {
            if (HasCome(due, base)) {
                due = HasCome(due + seconds, base) ? Now(base) + seconds : due + seconds;
                out.Next(ticks++);
            }
            return out.IsOpen();
        });
    });
}

Stream<> Timer(double seconds, TimeBase base) {
    return Stream<>([=](const Sink<Unit>& out) {
        Poll([=, due = Now(base) + seconds] {
            if (HasCome(due, base)) {
                out.Next({});
                out.Complete();
            }
            return out.IsOpen();
        });
    });
}

Stream<int> EveryFrame() {
    return Interval(0);
}

}  // namespace Streams
