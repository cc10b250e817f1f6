#include <gtest/gtest.h>

#include "tutorial/TutorialHand.h"

namespace {

struct Shown {
    const char* what;
    std::vector<Vec2Int> lit;
    std::pair<Vec2Int, Vec2Int> move;
};

TEST(TutorialHandTest, AmongLitObjectsTheHandShowsAMoveThatJoinsThree) {
    const Shown cases[] = {
        // Gathered in a row with the middle one listed first: carried off, it would leave two apart.
        {"a row, middle first", {{16, 15}, {15, 15}, {17, 15}}, {{15, 15}, {16, 15}}},
        {"a row, end first", {{15, 15}, {16, 15}, {17, 15}}, {{15, 15}, {16, 15}}},
        {"a corner", {{16, 15}, {16, 16}, {17, 16}}, {{16, 15}, {16, 16}}},
        {"two together and one apart", {{12, 10}, {16, 15}, {16, 16}}, {{12, 10}, {16, 15}}},
        {"all apart: the first onto the next", {{10, 10}, {14, 14}, {18, 18}}, {{10, 10}, {14, 14}}},
    };
    for (const Shown& shown : cases) {
        SCOPED_TRACE(shown.what);
        EXPECT_EQ(JoiningMove(shown.lit), shown.move);
    }
}

}  // namespace
