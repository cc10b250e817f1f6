#pragma once

#include <vector>

#include "base/EnumNames.h"

class Properties;

/// What a curve does after its last key.
NAMED_ENUM(WrapMode, Clamp, Loop, PingPong);

/// A point of a curve. The tangents are the slopes on its left and right, in value per unit of time.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time that passes smoothly through its keys.
class Curve {
public:
    /// Zero everywhere.
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys, WrapMode postWrap = WrapMode::Clamp);

    /// Reads `keys="0: 0, 0.2: 1.3, 0.5: 1"` and an optional `wrap`. A value may be followed by its tangent, or by its
    /// in and out tangents. Without any, the curve is level at peaks and at its ends, and never overshoots a key.
    static Curve Read(const Properties& properties);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }
    WrapMode PostWrapMode() const { return _postWrap; }
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    float Wrap(float time) const;

    std::vector<Keyframe> _keys;
    WrapMode _postWrap = WrapMode::Clamp;
};
