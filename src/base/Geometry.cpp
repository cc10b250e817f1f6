/*
 * Builds, bounds and inverts mappings of the plane that are held as two axis vectors and an
 * origin.
 */
#include "base/Geometry.h"

#include <cmath>

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 halfSize = rect.Size() / 2.0f;
    // Absolute values let mirrored and turned axes add up: a 2 by 2 square turned by 45 degrees
    // reaches about 1.41 each way.
    const Vec2 reach = glm::abs(xAxis * halfSize.x) + glm::abs(yAxis * halfSize.y);
    const Vec2 centre = Apply(rect.Centre());
    return {centre - reach, centre + reach};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The inverse has to take the old origin back to zero.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}
