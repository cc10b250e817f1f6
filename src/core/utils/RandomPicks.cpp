/*
 * Makes the random choices: a weighted index, distinct numbers and percentage rolls, with
 * `Random::Range` leaving out its upper bound.
 */
#include "core/utils/RandomPicks.h"

#include <cstdint>
#include <numeric>

#include "core/config/GameConst.h"

namespace {

constexpr int Percent = 100;

}  // namespace

int Utils::GetRandomIndexFromWeightedList(std::span<const int> weights) {
    // Summed in 64 bits, so that large weights do not overflow an `int`.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    const std::int64_t roll = Random::Range(std::int64_t{0}, total);
    const int count = static_cast<int>(weights.size());
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        // With weights {2, 0, 3}, rolls 0 and 1 give index 0 and rolls 2 to 4 give index 2; the
        // strict comparison skips the zero weight.
        if (sum > roll) return i;
    }
    return count - 1;
}

bool Utils::IsRollMysteriousSeal() {
    return Random::Range(0, Percent) < GameConst::RATE_MYSTERIOUS_SEAL;
}

std::vector<int> Utils::GetDistinctRandom(int length, int min, int max) {
    std::vector<int> drawn;
    // Without this cap the redrawing would never end once the range is used up.
    length = std::min(length, max - min);
    drawn.reserve(std::max(length, 0));
    while (static_cast<int>(drawn.size()) < length) {
        int next = Random::Range(min, max);
        while (std::ranges::find(drawn, next) != drawn.end()) next = Random::Range(min, max);
        drawn.push_back(next);
    }
    return drawn;
}

int Utility::GetProbability100() {
    return Random::Range(0, Percent + 1);
}
