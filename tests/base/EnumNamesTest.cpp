/*
 * Checks that enums declared through NAMED_ENUM can be listed, formatted and parsed back, with
 * gaps, computed values and an alias among them.
 */
#include <gmock/gmock.h>

#include "base/EnumNames.h"

namespace {

// WATER_MELON follows 10 and so is 11. DEFAULT shares APPLE's value 0: it is not listed a second
// time and is written as APPLE, yet its name still parses.
NAMED_ENUM(Fruit, NONE = -1, APPLE, PEAR, BLOOD_ORANGE = 10, WATER_MELON, PASSION_FRUIT = 0x20, DRAGON_FRUIT = 1 << 8,
           DEFAULT = APPLE, STAR_FRUIT = 1000);

struct Basket {
    NAMED_ENUM(State, Empty, Full);
};

enum class Plain { One };
NAMED_ENUM(NeverAsked, One);

static_assert(NamedEnum<Fruit> && NamedEnum<Basket::State> && !NamedEnum<Plain> && !NamedEnum<int>);

TEST(EnumNamesTest, NamesFollowTheCompilersValues) {
    using enum Fruit;
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(NONE, APPLE, PEAR, BLOOD_ORANGE, WATER_MELON, PASSION_FRUIT,
                                                          DRAGON_FRUIT, STAR_FRUIT));
    // 7 has no name, so it is written as its number.
    EXPECT_EQ(fmt::format("{} {} {} {}", WATER_MELON, DEFAULT, Fruit{7}, Basket::State::Full),
              "WATER_MELON APPLE 7 Full");
    EXPECT_FALSE(IsEnumDefined(Fruit{7}));
}

TEST(EnumNamesTest, ParsesNamesAndNumbers) {
    EXPECT_EQ(TryParseEnum<Fruit>(" PEAR "), Fruit::PEAR);
    EXPECT_EQ(TryParseEnum<Fruit>("DEFAULT"), Fruit::APPLE);
    EXPECT_EQ(TryParseEnum<Fruit>("10"), Fruit::BLOOD_ORANGE);
    // Case has to match unless the second argument is true; blanks around a name are ignored
    // either way.
    EXPECT_EQ(TryParseEnum<Fruit>("pear"), std::nullopt);
    EXPECT_EQ(TryParseEnum<Fruit>("pear", true), Fruit::PEAR);
    EXPECT_THROW(ParseEnum<Basket::State>(""), std::invalid_argument);
}

}  // namespace
