#include <gtest/gtest.h>

#include "board/engine/services/EventCampPopups.h"
#include "core/ServiceSlot.h"

namespace {

// The board finds the event's popups from the start, without any scene: a lost binding would silently keep the
// rewards of a diorama, and the balloon's notice, from the player.
TEST(EventCampServicesTest, TheEventCampProvidesItsPopupsToTheBoardFromTheStart) {
    EXPECT_NE(ServiceSlot<EventCampPopups>::Get(), nullptr);
}

}  // namespace
