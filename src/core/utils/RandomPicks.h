#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "base/Random.h"

namespace Utils {

/// An index, as likely as its weight. The last one when all weights are 0, and -1 when there are none.
int GetRandomIndexFromWeightedList(std::span<const int> weights);

/// The default value when there are no items.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> GetRandomItem(const Items& items) {
    return std::ranges::empty(items) ? std::ranges::range_value_t<Items>{} : Random::Pick(items);
}

bool IsRollMysteriousSeal();

/// `length` distinct numbers from `min` up to, not including, `max`, each drawn again while it repeats; never more
/// than the range holds.
std::vector<int> GetDistinctRandom(int length, int min, int max);

}  // namespace Utils

namespace Utility {

/// From 0 to 100, both included.
int GetProbability100();

/// Shuffles the first `length` items among themselves.
template <std::ranges::random_access_range Items>
void ShuffleList(Items& items, int length) {
    const auto first = std::ranges::begin(items);
    const int count = std::min(length, static_cast<int>(std::ranges::size(items)));
    for (int i = 0; i < count; ++i) std::ranges::iter_swap(first + i, first + Random::Range(i, count));
}

template <std::ranges::random_access_range Items>
void ShuffleList(Items& items) {
    ShuffleList(items, static_cast<int>(std::ranges::size(items)));
}

template <std::ranges::random_access_range Items, std::integral... Length>
void ShuffleArray(Items& items, Length... length) {
    ShuffleList(items, length...);
}

}  // namespace Utility

namespace TUtils {

template <typename T>
std::vector<T> CreateShuffleList(std::vector<T> items) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i + 1 < count; ++i) std::iter_swap(items.begin() + i, items.begin() + Random::Range(i, count));
    return items;
}

}  // namespace TUtils
