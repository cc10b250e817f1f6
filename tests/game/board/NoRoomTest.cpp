#include <gtest/gtest.h>

#include "support/PlayTest.h"

namespace {

/// A new player's board past the lessons, every open cell taken.
class NoRoomTest : public PlayTest {
protected:
    NoRoomTest() { Drive("until scene == Lobby within 60\nskip-lessons\nwait 5\nfill 1110401"); }
};

// The warning sign alone does not say why a bubble stays shut when free cells show elsewhere: words beside it do.
TEST_F(NoRoomTest, ABubbleOverFullLandStaysAndTheBoardSaysWhy) {
    Drive(R"(bubble 1110401 1
move 640 360
wheel 12
wait 1
tap-floating
wait 0.5
expect bubbles == 1
expect-text screenToastMessage No free cell on this land: merge or sell something to make room.
expect errors == 0)");
}

}  // namespace
