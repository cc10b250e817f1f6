/*
 * Pins down saturating arithmetic, random draws and an ordered map by exact values. Random numbers
 * are tried over real generators, whose draws must equal known ones, and over a ScriptedRandom
 * whose queued integers settle the outcome.
 */
#include <climits>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "base/Maths.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "support/ScriptedRandom.h"

namespace {

TEST(MathsTest, StopsAtTheLimits) {
    // This float is one above INT_MAX, where a plain cast would be undefined.
    EXPECT_EQ(Maths::SaturatingCast<int>(2147483648.0f), INT_MAX);
    EXPECT_EQ(Maths::SaturatingCast<std::int64_t>(-INFINITY), INT64_MIN);
    EXPECT_EQ(Maths::FloorToInt(NAN), 0);
    // Halves go to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(Maths::RoundToInt(2.5), 2);
    EXPECT_EQ(Maths::SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(Maths::SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(RandomMathsTest, ASeedGivesTheSameDrawsEverywhere) {
    SeededRandom random(0);
    EXPECT_EQ(random.NextInteger(0, std::int64_t{1} << 32), 0x7B1DCDAF);
}

TEST(RandomMathsTest, AFractionOfAGeneratorIsTheStandardDistributionsDraw) {
    // A particle's every number comes this way: any difference would move what an effect throws.
    for (const unsigned seed : {1u, 2654435761u, 0x7FFFFFFEu}) {
        // Two generators from one seed run side by side: besides giving equal fractions, both
        // sides must take equally many numbers per draw, or they would drift apart.
        std::minstd_rand standard(seed);
        std::minstd_rand ours(seed);
        std::uniform_real_distribution<float> fraction;
        for (int draw = 0; draw < 200000; ++draw) ASSERT_EQ(Random::FractionOf(ours), fraction(standard)) << draw;
    }
    // A seed whose first number is the generator's largest: in floats that is a whole range, kept below 1 as the
    // standard does.
    std::minstd_rand top(247665088);
    std::minstd_rand topStandard = top;
    const float largest = Random::FractionOf(top);
    EXPECT_LT(largest, 1.0f);
    EXPECT_EQ(largest, std::uniform_real_distribution<float>()(topStandard));
}

TEST(RandomMathsTest, KeepsToItsRanges) {
    Installed<RandomSource, ScriptedRandom> random;
    random.QueueIntegers({99});
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    // The upper end is exclusive, so even a queued 99 gives no more than 9.
    EXPECT_EQ(Random::Range(0, 10), 9);

    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Random::Range(-2, 2));
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));

    std::vector items = {1, 2, 3};
    // Two draws shuffle three items from the back: swapping the last with index 0 gives 3, 2, 1,
    // then swapping the middle one with index 0 gives 2, 3, 1.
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
