#pragma once

// A tween changes something over time. Make one with the functions of `Tweens.h`, and set it up in the same frame:
//
//     Tweens::Scale(*_badge, 1.2f, 0.4f).Ease(Ease::OutBack).Yoyo();
//     co_await Tweens::Sequence(this).Append(Tweens::Fade(*_toast, 1, 0.2f)).AppendInterval(2);
//
// It plays by itself, and reads its starting value when its delay is over. It goes on while its target is inactive,
// and ends without completing when its target or owner is destroyed or pooled, or when one of its callbacks throws.

#include <memory>

#include "base/Callback.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Ease.h"

class Curve;
class Timeline;

/// A started tween. Dropping the handle leaves it playing; every call on an empty or finished one is harmless.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// `OutQuad` unless told otherwise; a sequence is `Linear`.
    Tween Ease(::Ease ease) const;
    /// The curve's whole length is fitted to the tween's.
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Plays this often, each time from the start.
    Tween Loops(int passes = Forever) const;
    /// Plays this often, every second time backwards.
    Tween Yoyo(int passes = Forever) const;
    /// Ignores the time scale, and counts time spent in the background.
    Tween InRealTime() const;
    /// Also ends with this owner.
    Tween TiedTo(OwnedBy owner) const;

    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Waits until it has ended in any way.
    Wait operator co_await() const;

protected:
    std::shared_ptr<Timeline> Lock() const { return _timeline.lock(); }

private:
    friend class TweenSequence;

    template <typename Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

/// Tweens and calls on one time line. It takes over the tweens that it is given; one that loops forever plays once.
/// Its calls are made on every forward pass.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(Callback<> callback) const;
    /// Together with what was last appended.
    TweenSequence Join(const Tween& tween) const;
    TweenSequence Insert(float atSeconds, const Tween& tween) const;
    TweenSequence InsertCallback(float atSeconds, Callback<> callback) const;
};
