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
    bool IsUsedUp() const { return _integers.empty(); }

    std::int64_t NextInteger(std::int64_t min, std::int64_t max) override {
        if (_integers.empty()) return SeededRandom::NextInteger(min, max);
        const std::int64_t value = std::clamp(_integers.front(), min, max - 1);
        _integers.pop_front();
        return value;
    }

private:
    std::deque<std::int64_t> _integers;
};
