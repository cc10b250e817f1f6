/*
 * Forwards the fluent calls to the timeline behind the handle. A setter locks the weak pointer,
 * changes the settings if the timeline still exists, and returns a copy of the handle for the next
 * call. The sequence calls hand their tweens to a `SequenceTimeline`, which supplies their time
 * from then on.
 */
#include "engine/tweens/Tween.h"

#include "engine/tweens/Curve.h"
#include "engine/tweens/Timeline.h"
#include "engine/tweens/Tweens.h"

namespace {

// Null for an expired handle and for a timeline of another kind; the callers then do nothing.
SequenceTimeline* AsSequence(const std::shared_ptr<Timeline>& timeline) {
    return dynamic_cast<SequenceTimeline*>(timeline.get());
}

// A pause without length completes at the first `Seek` that reaches its start, and that is when
// the callback runs.
Tween Call(Callback<> callback) {
    return Tweens::Pause(Lifetime::Forever(), 0).OnComplete(std::move(callback));
}

}  // namespace

template <typename Change>
Tween Tween::With(Change change) const {
    if (const auto timeline = Lock()) change(timeline->settings);
    return *this;
}

Tween Tween::Ease(::Ease ease) const {
    return With([&](TweenSettings& settings) { settings.ease = std::bind_front(Eased, ease); });
}

Tween Tween::Ease(const Curve& curve) const {
    return With([&](TweenSettings& settings) {
        // The curve is captured by value, since the easing is used long after this call.
        settings.ease = [curve](float fraction) { return curve.Evaluate(fraction * curve.Length()); };
    });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenSettings& settings) { settings.delay = seconds; });
}

Tween Tween::Loops(int passes) const {
    // Any negative count becomes `Forever`, and 0 becomes 1.
    return With([&](TweenSettings& settings) { settings.passes = passes < 0 ? Forever : std::max(passes, 1); });
}

Tween Tween::Yoyo(int passes) const {
    // Each direction counts as a pass: `Yoyo(2)` goes there and back once.
    return Loops(passes).With([](TweenSettings& settings) { settings.isYoyo = true; });
}

Tween Tween::InRealTime() const {
    // This matters for a timeline that plays by itself; inside a sequence, the parent sets the
    // time.
    return With([](TweenSettings& settings) { settings.isRealTime = true; });
}

Tween Tween::TiedTo(OwnedBy owner) const {
    return With([&](TweenSettings& settings) { settings.owners.push_back(std::move(owner)); });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](TweenSettings& settings) { settings.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](TweenSettings& settings) { settings.onComplete = std::move(callback); });
}

bool Tween::IsPlaying() const {
    const auto timeline = Lock();
    return timeline && timeline->IsAlive() && !timeline->IsComplete();
}

void Tween::Kill() const {
    if (const auto timeline = Lock()) timeline->Kill();
}

Wait Tween::operator co_await() const {
    // The copied handle is weak, so waiting does not keep the timeline alive.
    return While([tween = *this] { return tween.IsPlaying(); });
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Append(tween.Lock());
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return Append(Tweens::Pause(Lifetime::Forever(), seconds));
}

TweenSequence TweenSequence::AppendCallback(Callback<> callback) const {
    // `Call` makes a tween that is already playing. Without this check, a sequence that is gone
    // would not take it over, and the callback would run on its own.
    return IsPlaying() ? Append(Call(std::move(callback))) : *this;
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Join(tween.Lock());
    return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
    if (auto* sequence = AsSequence(Lock())) sequence->Insert(atSeconds, tween.Lock());
    return *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Callback<> callback) const {
    return IsPlaying() ? Insert(atSeconds, Call(std::move(callback))) : *this;
}
