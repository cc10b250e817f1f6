#include <gtest/gtest.h>

#include "support/PlayTest.h"

namespace {

/// The fair's layout shows no prize track in the top bar: the line sends the player to the list behind Time left.
constexpr char EventCampLine[] =
    "Merge and heal the dead land to earn points; tap Time left to see the gifts they win. Three alike merge into one "
    "better thing.";

/// A player past the lessons, just come into a new event camp, where no creature has hatched yet.
class EventCampWordsTest : public PlayTest {
protected:
    EventCampWordsTest() {
        Drive(
            "lobby\nskip-lessons\nwait 3\ncamp EVENT\nuntil camp == EVENT within 10\nwait 3\nset-value "
            "consume_confirm 0\nlook-at-cell 23 23 700\nwait 1");
    }
};

// The camp is played for its prizes, which the main island's lines never mention; back home they return. The line
// names only what this layout shows: the button it names is on screen and opens the list of gifts.
TEST_F(EventCampWordsTest, TheBarSaysWhatTheCampIsPlayedFor) {
    EXPECT_EQ(State("barLine").AsString(), EventCampLine);
    Drive("click progressButton\nwait 1\nexpect popup == Event_PopupProgress2\nkey Escape\nwait 1");
    Drive("camp MAIN\nuntil camp == MAIN within 10\nwait 2");
    EXPECT_NE(State("barLine").AsString(), EventCampLine);
}

// With no creature on the board yet, neither "each one is busy or needs a rest" nor "tap twice quickly to send a
// creature" holds: a double tap and a late second tap both say to hatch one.
TEST_F(EventCampWordsTest, TapsOnAStallBeforeAnyCreatureHatchesSayToHatchOne) {
    Drive(R"(expect creatures == 0
tap-cell 23 24
wait 0.1
tap-cell 23 24
wait 0.3
expect-text screenToastMessage No creature lives here yet: hatch one from an egg, and it will harvest this.
until toast == null within 8
tap-cell 23 24
wait 0.8
tap-cell 23 24
wait 0.8
expect-text screenToastMessage No creature lives here yet: hatch one from an egg, and it will harvest this.
expect errors == 0)");
}

// A purr heals the grey land and pays no point, so the track stays at nought: until the first point, the words say
// so. Once points have come, the track has shown what fills it and a purr goes quietly.
TEST_F(EventCampWordsTest, APurrSaysItHealedRatherThanScoredUntilTheFirstPoint) {
    Drive(R"(put 22 22 310600201
wait 1
tap-cell 22 22
wait 0.5
expect eventCurrency == 0
expect-text screenToastMessage That healed the dead land. Only things that give points fill the prize track.
until toast == null within 8
put 24 22 310600301
wait 1
tap-cell 24 22
wait 2
expect eventCurrency == 1
until toast == null within 8
put 22 22 310600201
wait 1
tap-cell 22 22
wait 0.5
expect-cell 22 22 0
expect toast == null
expect errors == 0)");
}

}  // namespace
