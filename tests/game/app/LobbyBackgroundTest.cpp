/*
 * Checks the lobby's sky: that it fills the view, turns between times of day, and keeps its
 * clouds, sun flare and glints moving. The fixture instantiates the sky's template, runs a frame
 * and initializes it for the main camp, so each test starts from the daytime sky. Tests then
 * change the camera, the rotator or a part's position, let frames run with Step or Play where the
 * effect needs time, and read the parts back by path.
 */
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/templates/Template.h"
#include "scenes/background/LobbyBGController.h"
#include "scenes/background/LobbyBGRotator.h"
#include "scenes/background/LobbyClouds.h"
#include "scenes/background/ObjectActiveIntervalMaker.h"
#include "support/GameTest.h"

namespace {

using BackgroundType = LobbyBGRotator::BackgroundType;

/// The lobby's sky as the scene has it, without a board behind it.
class LobbyBackgroundTest : public GameTest {
protected:
    LobbyBackgroundTest() : controller(Template::Get("LobbyBackground").Instantiate<LobbyBGController>()) {
        Step();
        controller.Initialize(eCampType::MAIN);
    }

    // The path starts below the controller's object and must name a part that exists, as the
    // result is dereferenced at once. Inactive parts are found too, which lets tests ask about
    // hidden skies.
    SceneObject& Part(std::string_view path) const { return *controller.Object().FindDescendant(path); }
    LobbyBGRotator& Rotator() const { return *Part("rotator").GetComponent<LobbyBGRotator>(); }

    LobbyBGController& controller;
};

TEST_F(LobbyBackgroundTest, TheSkyReachesBothSidesOfEveryScreen) {
    Camera& camera = SceneObject::Create("WorldCamera").AddComponent<Camera>();
    // Width over height runs from 1.33 (960 x 720) to about 2.37 (2560 x 1080), so both narrow and
    // very wide views are covered.
    const Vec2Int screens[] = {{960, 720}, {1280, 720}, {1680, 720}, {2560, 1080}};
    for (const Vec2Int screen : screens) {
        World::Current().SetScreenSize(screen);
        for (const float size : {360.0f, 2000.0f}) {
            camera.SetOrthographicSize(size);
            // The bounds are read only after a frame has run with the new screen and camera size.
            Step();
            const Rect sky = *Part("Normal_Day").GetComponent<SpriteRenderer>()->Bounds();
            const Rect view = camera.ViewRect();
            // Within a unit: a screen as wide as the picture meets its edges exactly.
            EXPECT_LE(sky.min.x, view.min.x + 1) << screen.x << " x " << screen.y << " at " << size;
            EXPECT_GE(sky.max.x, view.max.x - 1) << screen.x << " x " << screen.y << " at " << size;
            // The lower edge gets no such allowance.
            EXPECT_LE(sky.min.y, view.min.y) << screen.x << " x " << screen.y << " at " << size;
        }
    }
}

TEST_F(LobbyBackgroundTest, TheSkyTurnsOnlyToAnotherTime) {
    LobbyBGRotator& rotator = Rotator();
    ASSERT_TRUE(rotator.IsValid());
    EXPECT_TRUE(Part("Normal_Day").IsActiveSelf());
    EXPECT_FALSE(Part("Stella_Night").IsActiveSelf());

    rotator.FlipTo(BackgroundType::Normal_Day);
    EXPECT_EQ(Part("Normal_Day").LocalRotation(), 0) << "no turn to the time shown";

    rotator.FlipTo(BackgroundType::Stella_Night);
    EXPECT_TRUE(Part("Stella_Night").IsActiveSelf());
    EXPECT_FALSE(Part("Normal_Day").IsActiveSelf());
    // No frame has run since FlipTo, so this is the angle at which the turn starts.
    EXPECT_EQ(Part("Stella_Night").LocalRotation(), 180) << "it comes in upside down, and the turn brings it up";

    // Called while the turn to Stella_Night is still at its start; the new sky must show upright
    // at once, without a turn of its own.
    rotator.SetBackgroundImmediate(BackgroundType::Love_Night);
    EXPECT_TRUE(Part("Love_Night").IsActiveSelf());
    EXPECT_EQ(Part("Love_Night").LocalRotation(), 0);
}

TEST_F(LobbyBackgroundTest, ACloudThatLeavesOnTheRightComesBackOnTheLeft) {
    SceneObject& cloud = Part("clouds/cloud2");
    ASSERT_TRUE(Part("clouds").IsActive());
    EXPECT_FALSE(Part("weatherClouds").IsActive());
    // Far past the right side, so a single frame is enough to send the cloud back; its height must
    // survive the move.
    cloud.SetLocalPosition(Vec3{2000, 123, 1});
    Step();
    EXPECT_LT(cloud.LocalPosition().x, -640);
    EXPECT_EQ(cloud.LocalPosition().y, 123);
    const float back = cloud.LocalPosition().x;
    Play(1);
    EXPECT_GT(cloud.LocalPosition().x, back) << "and drifts on to the right";

    // Initialize may be called again on the same controller, and for this camp it hides both
    // groups of clouds.
    controller.Initialize(eCampType::SUB_CREATURE);
    EXPECT_FALSE(Part("clouds").IsActive());
    EXPECT_FALSE(Part("weatherClouds").IsActive());
}

TEST_F(LobbyBackgroundTest, TheSunFlareSwingsBetweenItsLimits) {
    // The angle rises one degree per unit from -25 to 15 over 40 units, then falls back over the
    // next 40. So 60 gives 15 - 20 = -5, and 120 is 40 into the second round of 80, which gives 15
    // again.
    const struct {
        double swing;
        float degrees;
    } points[] = {{0, -25}, {20, -5}, {40, 15}, {60, -5}, {80, -25}, {120, 15}};
    for (const auto& [swing, degrees] : points) {
        EXPECT_FLOAT_EQ(LobbyWeatherCloudCell::SunFlareAngle(swing), degrees) << swing;
    }
}

TEST_F(LobbyBackgroundTest, AGlintBlinksHiddenFirst) {
    SceneObject& glint = Part("glints/glint1");
    EXPECT_FALSE(glint.IsActiveSelf());
    // The glint must be showing at 6.2 seconds and hidden again 1.2 seconds later, at 7.4.
    Play(6.2);
    EXPECT_TRUE(glint.IsActiveSelf());
    Play(1.2);
    EXPECT_FALSE(glint.IsActiveSelf());
}

}  // namespace
