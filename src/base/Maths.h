#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

/// Arithmetic that is defined for every input: what does not fit stops at the type's limit.
namespace Maths {

/// Drops the fraction. Not-a-number gives 0.
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): true for not-a-number alone
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

constexpr int TruncateToInt(double value) {
    return SaturatingCast<int>(value);
}

inline int FloorToInt(double value) {
    return SaturatingCast<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return SaturatingCast<int>(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return SaturatingCast<int>(std::nearbyint(value));
}

/// Rounds to a number of decimals; halves go to the even neighbour.
inline double Round(double value, int decimals = 0) {
    const double scale = std::pow(10.0, decimals);
    return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

/// Unlike `std::clamp`, allows crossed limits; the lower is tested first.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    if (value < low) return low;
    return value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// `t` is held between 0 and 1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far the value lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

}  // namespace Maths
