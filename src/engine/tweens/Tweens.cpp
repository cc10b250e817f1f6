/*
 * Builds the ready-made tweens for scene objects. `Jump` and `Path` call `Start` themselves, and
 * the others go through `Property`, `Shift` or `AlongAxis`. In each case the object's state is
 * read when the delay is over, and the resulting motion writes to the object at every step.
 * Objects are captured by reference, which relies on each object owning its tween: a timeline
 * checks its owners before it shows anything.
 */
#include "engine/tweens/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tweens/Spline.h"

namespace Tweens {
namespace {

// The values serve as indices into a vector.
enum Axis { X, Y };

// `auto` lets one setter serve both the `Vec2` and the `Vec3` forms.
constexpr auto SetPosition = [](SceneObject& object, auto position) { object.SetPosition(position); };
constexpr auto SetLocalPosition = [](SceneObject& object, auto position) { object.SetLocalPosition(position); };
constexpr auto SetLocalScale = [](SceneObject& object, Vec2 scale) { object.SetLocalScale(scale); };

/// Like `Property`, with an end that is measured from the start.
template <typename Get, typename Set, typename T>
Tween Shift(SceneObject& object, Get get, Set set, T amount, float seconds) {
    return Start(object, seconds, [=, &object]() -> Motion {
        const T from(std::invoke(get, object));
        // An ease that goes beyond 1 carries the shift past its amount: from 10 by 20, a progress
        // of 1.1 gives 32.
        return [=, &object](float t) { std::invoke(set, object, from + amount * t); };
    });
}

/// Like `Property`, for one axis of a vector.
template <typename Get, typename Set>
Tween AlongAxis(SceneObject& object, Get get, Set set, Axis axis, float to, float seconds) {
    const auto getAxis = [=](const SceneObject& target) { return std::invoke(get, target)[axis]; };
    const auto setAxis = [=](SceneObject& target, float value) {
        // The whole vector is read again at every step. A copy from the beginning would undo what
        // a tween of the other axis has done since.
        auto vector = std::invoke(get, target);
        vector[axis] = value;
        set(target, vector);
    };
    return Property(object, getAxis, setAxis, to, seconds);
}

}  // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::Position, SetPosition, to, seconds);
}

Tween Move(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::Position, SetPosition, to, seconds);
}

Tween MoveBy(SceneObject& object, Vec2 shift, float seconds) {
    return Shift(object, &SceneObject::Position, SetPosition, shift, seconds);
}

Tween MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, SetLocalPosition, to, seconds);
}

Tween MoveLocal(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::LocalPosition, SetLocalPosition, to, seconds);
}

Tween MoveLocalBy(SceneObject& object, Vec2 shift, float seconds) {
    return Shift(object, &SceneObject::LocalPosition, SetLocalPosition, shift, seconds);
}

Tween MoveLocalX(SceneObject& object, float to, float seconds) {
    return AlongAxis(object, &SceneObject::LocalPosition, SetLocalPosition, X, to, seconds);
}

Tween MoveLocalY(SceneObject& object, float to, float seconds) {
    return AlongAxis(object, &SceneObject::LocalPosition, SetLocalPosition, Y, to, seconds);
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
    return Property(object, &SceneObject::LocalScale, SetLocalScale, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec2(to), seconds);
}

Tween ScaleX(SceneObject& object, float to, float seconds) {
    return AlongAxis(object, &SceneObject::LocalScale, SetLocalScale, X, to, seconds);
}

Tween ScaleY(SceneObject& object, float to, float seconds) {
    return AlongAxis(object, &SceneObject::LocalScale, SetLocalScale, Y, to, seconds);
}

Tween Rotate(SceneObject& object, float to, float seconds) {
    // The angles are mixed as plain numbers, so going from 350 to 10 turns back through 180 and
    // does not cross 360.
    return Property(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween RotateBy(SceneObject& object, float degrees, float seconds) {
    return Shift(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

Tween Jump(SceneObject& object, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=, &object]() -> Motion {
        return [=, &object, from = object.Position()](float t) {
            // With 2 jumps, a progress of 0.25 gives 0.5, the middle of the first arc, and 0.5
            // gives 0, the landing between the two. The clamp keeps an ease that overshoots from
            // starting a further arc.
            const float ofArc = glm::fract(Maths::Clamp01(t) * static_cast<float>(std::max(jumps, 1)));
            // The factor 4x(1 - x) is 0 at both ends of an arc and 1 in its middle, so the object
            // lands exactly on the line.
            const float rise = height * 4 * ofArc * (1 - ofArc);
            object.SetPosition(Mix(from, to, t) + Vec3(0, rise, 0));
        };
    };
    return Start(object, seconds, begin).Ease(Ease::Linear);
}

Tween Path(SceneObject& object, std::vector<Vec3> points, float seconds) {
    return Start(object, seconds, [points = std::move(points), &object]() mutable -> Motion {
        // The line has to start where the object stands, or the object would leap at the first
        // step. A first point that is already there is not doubled, and an empty list still gets
        // the one point that `Spline` requires.
        if (points.empty() || points.front() != object.Position()) points.insert(points.begin(), object.Position());
        // The line is measured once, here. `At` holds its fraction between 0 and 1, so an ease
        // that overshoots waits at the end of the line.
        return [spline = Spline(points), &object](float t) { object.SetPosition(spline.At(t)); };
    });
}

}  // namespace Tweens
