#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "engine/drawing/Camera.h"
#include "support/MainCampTest.h"

namespace {

using CameraFlightTest = MainCampTest;

TEST_F(CameraFlightTest, AMoveAndZoomEndsALittleAboveItsTarget) {
    // The new player's first island and its lesson have their own looks, which are over by then.
    Play(20);
    const Vec3 target = CampEngine::CellPositionToWorldPosition(12, 14);
    bool isDone = false;
    CampEngine::PlayMoveAndZoomCamera(target, 0, {&CampEngine::Instance(), [&] { isDone = true; }});

    // Zoom out, move and zoom in take a second each, after a second's wait.
    Play(4.5);
    ASSERT_TRUE(isDone);
    const Vec3 at = CampEngine::WorldCamera().Object().Position();
    EXPECT_FLOAT_EQ(at.x, target.x);
    EXPECT_FLOAT_EQ(at.y, target.y + 100) << "it looks a hundred units above";
    // As close as a lesson looks, where the timer and its button over a house still show.
    EXPECT_FLOAT_EQ(CampEngine::WorldCamera().OrthographicSize(), 500);
}

}  // namespace
