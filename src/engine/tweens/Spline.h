#pragma once

#include <vector>

#include "base/Geometry.h"

/// A smooth Catmull-Rom line through points, measured so that it can be travelled at an even speed.
class Spline {
public:
    /// There must be at least one point.
    explicit Spline(std::vector<Vec3> points);

    /// The place after this fraction of the line's length, which is held between 0 and 1.
    Vec3 At(float fraction) const;

private:
    /// Whole numbers are the points themselves.
    Vec3 AtParameter(float parameter) const;

    std::vector<Vec3> _points;
    std::vector<float> _lengthAtSample;
};
