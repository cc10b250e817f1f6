#pragma once

#include <cstdint>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/Geometry.h"

/// Where chance comes from; installed through `Ambient` and used through the `Random` functions.
class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// In [min, max), which is never empty.
    virtual std::int64_t NextInteger(std::int64_t min, std::int64_t max) = 0;
    /// In [0, 1).
    virtual float NextFraction() = 0;
};

/// A generator that gives the same draws for a seed on every machine (SplitMix64). Not for secrets.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    std::int64_t NextInteger(std::int64_t min, std::int64_t max) override;
    float NextFraction() override;

private:
    std::uint64_t NextBits();

    std::uint64_t _state;
};

namespace Random {

/// In [min, max); an empty range gives `min`.
int Range(int min, int max);
std::int64_t Range(std::int64_t min, std::int64_t max);
/// Between the two ends, in either order.
float Range(float min, float max);
/// In [0, 1).
float Value();
/// The same draw as `std::uniform_real_distribution<float>()(generator)`, from one number of the generator, without
/// the logarithms that the standard library works out again on every call.
float FractionOf(std::minstd_rand& generator);
Vec2 InsideUnitCircle();
/// A version 4 identifier, in lower case with hyphens.
std::string Uuid();

/// One of the items; throws when there are none.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> Pick(const Items& items) {
    if (std::ranges::empty(items)) throw std::out_of_range("There is nothing to pick from");
    return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::size(items)))];
}

template <std::ranges::random_access_range Items>
void Shuffle(Items& items) {
    const auto first = std::ranges::begin(items);
    for (int count = static_cast<int>(std::ranges::size(items)); count > 1; --count) {
        std::ranges::iter_swap(first + (count - 1), first + Range(0, count));
    }
}

}  // namespace Random
