/*
 * Feeds finger and wheel events through the input system and checks where the camera ends up after
 * TouchCameraController has handled them. A drag pans the view against the finger, two fingers or
 * the wheel zoom about a fixed world point, and the boundary and zoom range limit the result.
 * Widgets and things dragged on the board can keep a gesture from the view. At the starting size a
 * pixel is one world unit, so the expected pan positions follow directly from the finger's moves.
 */
#include <gtest/gtest.h>

#include "base/Ambient.h"
#include "board/engine/camera/TouchCameraController.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Widget.h"
#include "support/WorldTest.h"

namespace {

using enum FingerEvent::Action;

/// The controller on a camera at (1000, 1000) of size 360: one world unit a screen pixel, on a 1280 x 720 screen.
class TouchCameraTest : public WorldTest {
protected:
    TouchCameraTest() {
        SceneObject& object = SceneObject::Create();
        camera = object.AddComponent<Camera>();
        camera->SetOrthographicSize(360);
        object.SetPosition(Vec3(1000, 1000, 0));
        controller = object.AddComponent<TouchCameraController>();
        controller->SetCamera(camera);
        // The boundary holds the camera's centre, not the edges of the view: with the centre at x
        // 0, the view still reaches 640 units beyond it.
        controller->SetBoundary({0, 0}, {2000, 2000});
        controller->SetZoomRange(200, 1500);
        Step();
    }

    // Each event gets a frame of its own, so the controller sees every move of a gesture in turn
    // and not just the last.
    void Feed(InputEvent event) {
        InputSystem::Current().Feed(std::move(event));
        Step();
    }

    Vec2 Position() const { return Vec2(camera->Object().Position()); }
    float Size() const { return camera->OrthographicSize(); }
    Vec2 WorldUnder(Vec2 screenPoint) const { return camera->ScreenToWorld(screenPoint); }

    Handle<Camera> camera;
    Handle<TouchCameraController> controller;
};

TEST_F(TouchCameraTest, ATapAndASmallWobbleLeaveTheViewExactlyStill) {
    Feed(FingerEvent{Press, {640, 360}});
    // The finger strays about 6.4 and then 7 pixels from the press, which must still count as a
    // tap.
    Feed(FingerEvent{Move, {645, 364}});
    Feed(FingerEvent{Move, {640, 367}});
    Feed(FingerEvent{Release, {640, 367}});
    EXPECT_EQ(Position(), Vec2(1000, 1000));
}

TEST_F(TouchCameraTest, APanKeepsTheGrabbedPointUnderTheFinger) {
    const Vec2 grabbed = WorldUnder({640, 360});
    Feed(FingerEvent{Press, {640, 360}});
    Feed(FingerEvent{Move, {700, 400}});
    // The whole move counts once the pan begins: the distance covered before it was recognised as
    // a drag is not lost, or the point would trail the finger.
    EXPECT_EQ(WorldUnder({700, 400}), grabbed);
    Feed(FingerEvent{Move, {500, 300}});
    EXPECT_EQ(WorldUnder({500, 300}), grabbed);
    Feed(FingerEvent{Release, {500, 300}});
    // The finger went 140 left and 60 down in all, so the view went 140 right and 60 up.
    EXPECT_EQ(Position(), Vec2(1140, 1060));
}

TEST_F(TouchCameraTest, TheCentreStopsAtTheBoundaryWithoutOverdrag) {
    Feed(FingerEvent{Press, {100, 100}});
    Feed(FingerEvent{Move, {1200, 700}});  // the view would go 1100 left and 600 down
    EXPECT_EQ(Position(), Vec2(0, 400));
    // Back the other way, the view follows at once: nothing was stored beyond the edge.
    Feed(FingerEvent{Move, {1100, 700}});
    // Counted from the press, the finger is 1000 to the right, which would leave x at 0. It is 100
    // because the pan goes on from where the edge stopped it.
    EXPECT_EQ(Position(), Vec2(100, 400));
}

TEST_F(TouchCameraTest, APinchZoomsAboutItsCentreDownToTheSmallestSize) {
    // Fingers 100 apart around (900, 500) move to 200 apart: twice as near, but held at the smallest size.
    const Vec2 held = WorldUnder({900, 500});
    Feed(FingerEvent{Press, {850, 500}, 1});
    Feed(FingerEvent{Press, {950, 500}, 2});
    // The fingers move one at a time: after this they are 150 apart around (875, 500), and the
    // next move brings their centre back to (900, 500). Half of 360 would be 180, below the limit
    // of 200.
    Feed(FingerEvent{Move, {800, 500}, 1});
    Feed(FingerEvent{Move, {1000, 500}, 2});
    EXPECT_FLOAT_EQ(Size(), 200);
    EXPECT_NEAR(WorldUnder({900, 500}).x, held.x, 0.01f);
    EXPECT_NEAR(WorldUnder({900, 500}).y, held.y, 0.01f);

    // Lifting one finger does not turn the other into a pan.
    const Vec2 zoomed = Position();
    Feed(FingerEvent{Release, {800, 500}, 1});
    Feed(FingerEvent{Move, {1100, 600}, 2});
    EXPECT_EQ(Position(), zoomed);
}

TEST_F(TouchCameraTest, TheWheelZoomsAboutThePointerWithinTheLimits) {
    // A move without a press only places the pointer, which the wheel then zooms about.
    Feed(FingerEvent{Move, {300, 200}});
    const Vec2 pointed = WorldUnder({300, 200});
    Feed(WheelEvent{1});
    EXPECT_NEAR(Size(), 360 / TouchCameraController::WheelZoomStep, 0.01f);
    EXPECT_NEAR(WorldUnder({300, 200}).x, pointed.x, 0.01f);
    EXPECT_NEAR(WorldUnder({300, 200}).y, pointed.y, 0.01f);
    // Forty notches either way overshoot the range, so the size must land exactly on its limits.
    Feed(WheelEvent{-40});
    EXPECT_EQ(Size(), 1500);
    Feed(WheelEvent{40});
    EXPECT_EQ(Size(), 200);
}

// What a widget takes does not reach the view: a press on it pans nothing, and a turn of the wheel over it zooms
// nothing. Off it, both move the view as ever.
TEST_F(TouchCameraTest, APressOrATurnOfTheWheelOnAWidgetLeavesTheViewAlone) {
    TemplateLibrary templates;
    // Declared after the library, so the scope ends before the library it installed is destroyed.
    const Ambient<TemplateLibrary>::Scope installed{templates};
    templates.Add("<Template name='Screen'><Canvas><Image name='panel' size='300 300'/></Canvas></Template>");
    const SceneObject& screen = Template::Get("Screen").Instantiate();
    Step();
    const Vec2 on = screen.FindDescendant("panel")->GetComponent<Widget>()->WorldRect().Centre();
    Feed(FingerEvent{Press, on});
    Feed(FingerEvent{Move, on + Vec2(60, 0)});
    Feed(FingerEvent{Release, on + Vec2(60, 0)});
    // Brings the pointer back over the panel, since the wheel goes by where the pointer is.
    Feed(FingerEvent{Move, on});
    Feed(WheelEvent{1});
    EXPECT_EQ(Position(), Vec2(1000, 1000));
    EXPECT_EQ(Size(), 360);

    const Vec2 off{100, 100};
    Feed(FingerEvent{Move, off});
    Feed(WheelEvent{1});
    EXPECT_LT(Size(), 360);
    Feed(FingerEvent{Press, off});
    Feed(FingerEvent{Move, off + Vec2(60, 0)});
    EXPECT_NE(Position(), Vec2(1000, 1000));
}

// Code may set a size beyond the zoom range, and a pan must not pull it back. The first wheel step
// does, even one that zooms out: from 2000 to 1500.
TEST_F(TouchCameraTest, ASizeAboveTheLimitLastsUntilThePlayerZooms) {
    camera->SetOrthographicSize(2000);
    Feed(FingerEvent{Press, {640, 360}});
    Feed(FingerEvent{Move, {700, 360}});
    Feed(FingerEvent{Release, {700, 360}});
    EXPECT_EQ(Size(), 2000);
    Feed(WheelEvent{-1});
    EXPECT_EQ(Size(), 1500);
}

TEST_F(TouchCameraTest, ADragOnTheBoardStopsThePanUntilTheNextPress) {
    Feed(FingerEvent{Press, {640, 360}});
    Feed(FingerEvent{Move, {700, 360}});
    const Vec2 panned = Position();
    controller->SetTouchEnabled(false);
    // This ends the pan under way. Enabling touch again with the finger still down must not resume
    // it, or the view would jump by the distance moved meanwhile.
    controller->OnSceneObjectDragged();
    Feed(FingerEvent{Move, {800, 360}});
    controller->SetTouchEnabled(true);
    Feed(FingerEvent{Move, {900, 360}});
    EXPECT_EQ(Position(), panned);
    // Comes after the position check, because zooming about a pointer away from the middle of the
    // screen moves the view as well. The wheel works even while the pan is stopped.
    Feed(WheelEvent{1});
    EXPECT_LT(Size(), 360);

    Feed(FingerEvent{Release, {900, 360}});
    Feed(FingerEvent{Press, {900, 360}});
    Feed(FingerEvent{Move, {1000, 360}});
    EXPECT_NE(Position(), panned);
}

}  // namespace
