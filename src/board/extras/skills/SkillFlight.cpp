/*
 * Gives flying skills their geometry and their motion: HeadingOf finds direction and sideways
 * normal, FlyAlong starts a tween along a spline.
 */
#include "board/extras/skills/SkillFlight.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/tweens/Curve.h"
#include "engine/tweens/Spline.h"
#include "engine/tweens/Tweens.h"

namespace {

/// Closer than this, two points give no direction.
constexpr float Coincident = 1e-5f;

}  // namespace

// From (0, 0) to (3, 4) the length is 5, `dir` is (0.6, 0.8) and `normal`, a quarter turn from it,
// is (-0.8, 0.6).
Heading HeadingOf(Vec2 from, Vec2 to) {
    const Vec2 v = to - from;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= Coincident) return {.length = length};
    return {.length = length, .dir = v / length, .normal = Vec2(-v.y, v.x) / length};
}

Tween FlyAlong(SceneObject& object, std::vector<Vec3> path, float seconds, std::shared_ptr<const Curve> ease) {
    return Tweens::Start(object, seconds,
                         [&object, path = std::move(path), ease]() -> Tweens::Motion {
                             const auto line = std::make_shared<Spline>(path);
                             return [&object, line, ease](float t) {
                                 // The tween itself runs linearly, so the curve alone shapes
                                 // progress: with a length of 2, t = 0.5 reads it at 1.
                                 object.SetPosition(line->At(ease ? ease->Evaluate(t * ease->Length()) : t));
                             };
                         })
        .Ease(Ease::Linear);
}
