#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

inline constexpr int SampleRate = 44100;
inline constexpr double Tau = 2 * std::numbers::pi;

/// The level at which something that dies away counts as gone: -60 dB.
inline constexpr double Inaudible = 0.001;

struct Frame {
    float left = 0;
    float right = 0;

    Frame& operator+=(Frame other) {
        left += other.left;
        right += other.right;
        return *this;
    }
    Frame operator*(double gain) const { return {static_cast<float>(left * gain), static_cast<float>(right * gain)}; }
    Frame operator*(Frame gains) const { return {left * gains.left, right * gains.right}; }
};

using Samples = std::vector<Frame>;

inline std::size_t FrameCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// The gains of the two sides for a place from -1 (left) to 1 (right), at constant power.
inline Frame PanGains(double pan) {
    return {static_cast<float>(std::sqrt(1 - pan)), static_cast<float>(std::sqrt(1 + pan))};
}

/// Rises from 0 to 1 without a corner at either end.
inline double Ramp(double progress) {
    if (progress >= 1) return 1;
    return progress <= 0 ? 0 : progress * progress * (3 - 2 * progress);
}

/// Random numbers in [-1, 1) that are the same on every machine, so that builds can be repeated.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint64_t seed) : _state(seed) { Next(); }

    double Next() {
        _state = _state * 6364136223846793005u + 1442695040888963407u;
        return std::ldexp(static_cast<std::int32_t>(_state >> 32), -31);
    }

private:
    std::uint64_t _state;
};
