/*
 * Joins points with cubic curves and tabulates the distance along them once, so that `At` can turn
 * a share of the length into a curve parameter.
 */
#include "engine/tweens/Spline.h"

#include <algorithm>

#include "base/Maths.h"

namespace {

constexpr int SamplesPerSegment = 10;

}  // namespace

Spline::Spline(std::vector<Vec3> points) : _points(std::move(points)), _lengthAtSample{0} {
    // Three points make two segments and 20 samples, so with the leading 0 the table holds 21
    // lengths; a single point leaves just that 0.
    const int samples = (static_cast<int>(_points.size()) - 1) * SamplesPerSegment;
    Vec3 previous = _points.at(0);
    for (int sample = 1; sample <= samples; ++sample) {
        const Vec3 place = AtParameter(static_cast<float>(sample) / SamplesPerSegment);
        _lengthAtSample.push_back(_lengthAtSample.back() + glm::distance(previous, place));
        previous = place;
    }
}

Vec3 Spline::At(float fraction) const {
    const float length = Maths::Clamp01(fraction) * _lengthAtSample.back();
    // The table starts with 0, so `next` is never its first entry. Looking for a strictly greater
    // length skips the equal ones that repeated points leave, which keeps `*previous` and `*next`
    // apart.
    const auto next = std::ranges::upper_bound(_lengthAtSample, length);
    if (next == _lengthAtSample.end()) return _points.back();

    const auto previous = std::prev(next);
    const auto sample = static_cast<float>(previous - _lengthAtSample.begin());
    return AtParameter((sample + Maths::InverseLerp(*previous, *next, length)) / SamplesPerSegment);
}

Vec3 Spline::AtParameter(float parameter) const {
    const int segment = static_cast<int>(parameter);
    const auto point = [&](int offset) {
        // Repeating the end points gives the outer segments their missing neighbours, and keeps
        // the last parameter in range.
        return _points[std::clamp(segment + offset, 0, static_cast<int>(_points.size()) - 1)];
    };
    const Vec3 leaving = (point(1) - point(-1)) / 2.0f;
    const Vec3 arriving = (point(2) - point(0)) / 2.0f;

    const float t = parameter - static_cast<float>(segment);
    const float rest = 1 - t;
    return glm::mix(point(0), point(1), t * t * (3 - 2 * t)) + t * rest * (leaving * rest - arriving * t);
}
