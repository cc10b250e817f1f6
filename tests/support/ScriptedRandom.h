#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>

#include "base/Random.h"

/// Gives the draws that a test has queued, and seeded ones when it runs out.
class ScriptedRandom : public SeededRandom {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : SeededRandom(seed) {}

    /// The results of the next integer draws, each held within the range that is asked for.
    void QueueIntegers(std::initializer_list<std::int64_t> values) { _integers.insert(_integers.end(), values); }
    /// The next fractions: 0 gives the first end of a float range, 0.5 its middle.
    void QueueFractions(std::initializer_list<float> values) { _fractions.insert(_fractions.end(), values); }
    bool IsUsedUp() const { return _integers.empty() && _fractions.empty(); }

    std::int64_t NextInteger(std::int64_t min, std::int64_t max) override {
        return _integers.empty() ? SeededRandom::NextInteger(min, max) : std::clamp(Take(_integers), min, max - 1);
    }

    float NextFraction() override { return _fractions.empty() ? SeededRandom::NextFraction() : Take(_fractions); }

private:
    template <typename T>
    static T Take(std::deque<T>& queue) {
        const T value = queue.front();
        queue.pop_front();
        return value;
    }

    std::deque<std::int64_t> _integers;
    std::deque<float> _fractions;
};
