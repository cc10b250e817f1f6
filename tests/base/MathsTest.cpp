#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "base/Maths.h"
#include "base/OrderedMap.h"
#include "support/ScriptedRandom.h"

namespace {

TEST(MathsTest, StopsAtTheLimits) {
    EXPECT_EQ(Maths::SaturatingCast<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(Maths::SaturatingCast<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Maths::FloorToInt(NAN), 0);
    EXPECT_EQ(Maths::RoundToInt(2.5), 2);
    EXPECT_EQ(Maths::SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(Maths::SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(RandomMathsTest, ASeedGivesTheSameDrawsEverywhere) {
    SeededRandom random(0);
    EXPECT_EQ(random.NextInteger(0, std::int64_t{1} << 32), 0x7B1DCDAF);
}

TEST(RandomMathsTest, KeepsToItsRanges) {
    Installed<RandomSource, ScriptedRandom> random;
    random.QueueIntegers({99});
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(0, 10), 9);

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Random::Range(-2, 2));
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));

    std::vector items = {1, 2, 3};
    random.QueueIntegers({0, 0});
    Random::Shuffle(items);
    EXPECT_EQ(items, (std::vector{2, 3, 1}));
}

TEST(OrderedMapMathsTest, ValuesCanBeChangedInPlace) {
    OrderedMap<int, int> map = {{9, 1}, {2, 2}, {5, 3}};
    map.erase(9);
    *FindValue(map, 2) = 7;
    EXPECT_EQ(map.front(), std::pair(2, 7));
    EXPECT_EQ(ValueOr(map, 9, -1), -1);
}

}  // namespace
