#pragma once

#include <functional>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Maths.h"
#include "engine/tweens/Tween.h"

class SceneObject;

/// Makes tweens; `Tween.h` has their rules. A tween of a target is owned by that target.
namespace Tweens {

/// Shows one moment. The progress goes from 0 to 1, and with some eases a little beyond.
using Motion = std::function<void(float progress)>;

/// The general form: `begin` is called when the delay is over, and gives the motion from there.
Tween Start(OwnedBy owner, float seconds, std::function<Motion()> begin);
TweenSequence Sequence(OwnedBy owner);
/// Changes nothing, and completes after a while of game time.
Tween Pause(OwnedBy owner, float seconds);
/// Calls back after a while of real time, unless the callback's owner has gone; never inside this call.
Tween DelayedCall(float seconds, Callback<> callback);

/// Kills the tweens and delayed calls of one target or owner. An object and its components are separate targets.
void Kill(OwnedBy target);
void KillAll();
/// The tweens and delayed calls that are known and not yet over, also those inside sequences.
int LiveCount();

/// Not held between the two ends, but exact at both.
template <typename T>
T Mix(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::integral<T>) {
        return Maths::SaturatingCast<T>(std::round(Mix<double>(from, to, progress)));
    } else if constexpr (std::same_as<T, Color>) {
        return Lerp(from, to, progress);
    } else {
        return from + (to - from) * progress;
    }
}

/// A number, vector or colour, handed to `update` in every frame.
template <typename T, std::invocable<T> Update>
Tween Value(OwnedBy owner, T from, std::type_identity_t<T> to, float seconds, Update update) {
    return Start(std::move(owner), seconds,
                 [=, update = std::move(update)]() -> Motion { return [=](float t) { update(Mix(from, to, t)); }; });
}

/// A property of `target`, from whatever it is then: `Property(*camera, &Camera::Size, &Camera::SetSize, 500.f, 1)`.
template <typename Target, typename Get, typename Set, typename T>
Tween Property(Target& target, Get get, Set set, T to, float seconds) {
    return Start(target, seconds, [=, &target]() -> Motion {
        const T from = std::invoke(get, target);
        return [=, &target](float t) { std::invoke(set, target, Mix(from, to, t)); };
    });
}

/// In the world. The forms with a `Vec2` leave z alone.
Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveBy(SceneObject& object, Vec2 shift, float seconds);
Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
Tween MoveLocal(SceneObject& object, Vec2 to, float seconds);
Tween MoveLocalBy(SceneObject& object, Vec2 shift, float seconds);
/// These leave the other axis to other tweens.
Tween MoveLocalX(SceneObject& object, float to, float seconds);
Tween MoveLocalY(SceneObject& object, float to, float seconds);

Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
Tween ScaleY(SceneObject& object, float to, float seconds);

/// Local degrees, anticlockwise, the whole way: 720 is two turns.
Tween Rotate(SceneObject& object, float to, float seconds);
Tween RotateBy(SceneObject& object, float degrees, float seconds);

/// To a place in the world, in arcs that rise `height` above the straight line. `Linear` unless told otherwise.
Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds);
/// From where the object is through places in the world, on a Catmull-Rom line.
Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds);

/// For sprite renderers and widgets: whatever has the property.
template <typename Target>
Tween Fade(Target& target, float alpha, float seconds) {
    return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
}

template <typename Target>
Tween Tint(Target& target, Color color, float seconds) {
    return Property(target, &Target::GetColor, &Target::SetColor, color, seconds);
}

template <typename Target>
Tween Resize(Target& target, Vec2 size, float seconds) {
    return Property(target, &Target::Size, &Target::SetSize, size, seconds);
}

template <typename Target>
Tween Fill(Target& target, float amount, float seconds) {
    return Property(target, &Target::FillAmount, &Target::SetFillAmount, amount, seconds);
}

}  // namespace Tweens
