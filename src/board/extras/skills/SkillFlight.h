#pragma once

#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "engine/tweens/Tween.h"

class Curve;
class SceneObject;

/// Which way a flight from one point to another heads, and to which side it may bend.
struct Heading {
    float length = 0;
    /// Both zero when the two points (nearly) coincide, so that such a flight does not bend.
    Vec2 dir{0};
    Vec2 normal{0};
};

Heading HeadingOf(Vec2 from, Vec2 to);

/// Moves `object` along a smooth line through `path`, its progress shaped by `ease` over the curve's length when there
/// is one, and even otherwise.
Tween FlyAlong(SceneObject& object, std::vector<Vec3> path, float seconds, std::shared_ptr<const Curve> ease = nullptr);
