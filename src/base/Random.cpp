/*
 * Turns raw draws into ranges, fractions, points and identifiers. The functions in `Random` draw
 * from the installed `RandomSource`, except `FractionOf`, which uses the generator it is given.
 * `SeededRandom` derives its results from a single 64-bit state that moves on with each draw, so
 * the order of calls decides what each caller gets.
 */
#include "base/Random.h"

#include <cmath>
#include <numbers>

#include "base/Ambient.h"

std::int64_t SeededRandom::NextInteger(std::int64_t min, std::int64_t max) {
    // Unsigned, because the distance between two signed ends may not fit a signed number. It must
    // not be zero, as the remainders below divide by it.
    const std::uint64_t width = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    // The lowest draws would make small results slightly more likely.
    const std::uint64_t firstFair = -width % width;
    // For a width of 10, 2^64 leaves a remainder of 6, so draws 0 to 5 are repeated.
    std::uint64_t bits = NextBits();
    while (bits < firstFair) bits = NextBits();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + bits % width);
}

float SeededRandom::NextFraction() {
    constexpr int Precision = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(NextBits() >> (64 - Precision)) / (1 << Precision);
}

std::uint64_t SeededRandom::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    return max > min ? Ambient<RandomSource>::Get().NextInteger(min, max) : min;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return Ambient<RandomSource>::Get().NextFraction();
}

float Random::FractionOf(std::minstd_rand& generator) {
    // The generator's whole range, rounded to a float as the standard library rounds it.
    constexpr auto Width =
        static_cast<float>(static_cast<long double>(std::minstd_rand::max() - std::minstd_rand::min()) + 1.0L);
    const float fraction = static_cast<float>(generator() - std::minstd_rand::min()) / Width;
    // A draw near the top can round up to exactly 1, which is outside the range.
    return fraction < 1 ? fraction : std::nextafter(1.0f, 0.0f);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    // The square root spreads points evenly by area: a quarter of them fall within radius 0.5.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

std::string Random::Uuid() {
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr std::string_view Variants = "89ab";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : id) {
        if (place == 'x') place = Pick(Digits);
        if (place == 'y') place = Pick(Variants);
    }
    return id;
}
