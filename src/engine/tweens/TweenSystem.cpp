/*
 * Keeps a world's tweens and moves them on at each tick. `Play` takes ownership of a new timeline
 * and gives back a weak handle. `Tick` seeks the timelines to their age, then drops those that are
 * complete, dead or taken over by a sequence. The functions in `Tweens` build timelines and pass
 * them to the current world's system.
 */
#include <algorithm>

#include "base/Guard.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tweens/Timeline.h"
#include "engine/tweens/Tweens.h"

namespace {

/// Plays a world's tweens, in the order in which they were made.
class TweenSystem final : public WorldSystem {
public:
    TweenSystem() : WorldSystem(FramePhase::Tweens) {}

    static TweenSystem& Current() { return World::Current().System<TweenSystem>(); }

    std::weak_ptr<Timeline> Play(std::shared_ptr<Timeline> timeline) {
        _all.push_back(timeline);
        // Both clocks are noted, because `InRealTime` can only be called after this.
        return _playing.emplace_back(Playing{std::move(timeline), Time::Now(), Time::RealNow()}).timeline;
    }

    int LiveCount() const {
        return static_cast<int>(std::ranges::count_if(_all, [](const auto& known) { return !known.expired(); }));
    }

    template <typename Condition>
    void KillIf(Condition condition) {
        for (const auto& known : _all) {
            const auto timeline = known.lock();
            // Killing sets a flag and leaves both lists as they are, so a callback may do it in
            // the middle of `Tick`.
            if (timeline && condition(*timeline)) timeline->Kill();
        }
    }

private:
    struct Playing {
        std::shared_ptr<Timeline> timeline;
        double madeAt;
        double madeAtReal;
    };

    void Tick() override {
        // By index, and only as far as now: tweens that callbacks make wait for the next frame.
        for (size_t i = 0, count = _playing.size(); i < count; ++i) Advance(_playing[i]);

        std::erase_if(_playing, [](const Playing& playing) {
            return playing.timeline->IsNested() || playing.timeline->IsComplete() || !playing.timeline->IsAlive();
        });
        // This comes last, because dropping the owners above is what lets these expire.
        std::erase_if(_all, [](const auto& known) { return known.expired(); });
    }

    static void Advance(const Playing& playing) {
        Timeline& timeline = *playing.timeline;
        // A tween is listed here before it can join a sequence. From then on its parent seeks it,
        // and a second clock would pull it to another time.
        if (timeline.IsNested()) return;
        // `playing` is not used after this, as a callback that makes a tween may grow `_playing`
        // and move its entries.
        const double age =
            timeline.settings.isRealTime ? Time::RealNow() - playing.madeAtReal : Time::Now() - playing.madeAt;
        if (!Guard("a tween", [&] { timeline.Seek(age); })) timeline.Kill();
    }

    std::vector<Playing> _playing;
    /// Also those inside sequences.
    std::vector<std::weak_ptr<Timeline>> _all;
};

}  // namespace

namespace Tweens {

Tween Start(OwnedBy owner, float seconds, std::function<Motion()> begin) {
    auto timeline = std::make_shared<MotionTimeline>(std::move(owner), seconds, std::move(begin));
    return Tween(TweenSystem::Current().Play(std::move(timeline)));
}

TweenSequence Sequence(OwnedBy owner) {
    return TweenSequence(TweenSystem::Current().Play(std::make_shared<SequenceTimeline>(std::move(owner))));
}

Tween Pause(OwnedBy owner, float seconds) {
    // The motion does nothing but has to exist, since calling an empty `std::function` throws.
    return Start(std::move(owner), seconds, []() -> Motion { return [](float) {}; });
}

Tween DelayedCall(float seconds, Callback<> callback) {
    // The callback's life is read before the callback is moved away.
    const Tween pause = Pause(callback.Life(), seconds).InRealTime();
    return pause.OnComplete(std::move(callback));
}

void Kill(OwnedBy target) {
    TweenSystem::Current().KillIf(
        [&](const Timeline& timeline) { return std::ranges::count(timeline.settings.owners, Lifetime(target)) > 0; });
}

void KillAll() {
    TweenSystem::Current().KillIf([](const Timeline&) { return true; });
}

int LiveCount() {
    return TweenSystem::Current().LiveCount();
}

}  // namespace Tweens
