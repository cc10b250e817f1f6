/*
 * Feeds raw input events and places colliders in a test world, then checks what the input queries
 * and the picks answer. Events go in as a batch and the world's steps share them out over frames,
 * so the input tests step and read the state after each frame. The collider tests pick points in
 * the world before and after placements, shapes or parents change, which shows that nothing
 * remembered from an earlier pick is answered again.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/WorldTest.h"

namespace {

using enum FingerEvent::Action;
using testing::ElementsAre;

class InputTest : public WorldTest {
protected:
    // Hands the events over without stepping the world, so a whole gesture can be waiting before
    // the first frame sees any of it.
    void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) InputSystem::Current().Feed(event);
    }

    // Writes each frame as the pointer flags that hold in it, then its x: a press at 1 reads "down
    // held 1".
    std::vector<std::string> PointerFrames(int count) {
        std::vector<std::string> frames;
        for (int i = 0; i < count; ++i) {
            Step();
            frames.push_back(fmt::format("{}{}{}{}", Input::PointerDown() ? "down " : "",
                                         Input::PointerHeld() ? "held " : "", Input::PointerUp() ? "up " : "",
                                         Input::PointerPosition().x));
        }
        return frames;
    }
};

TEST_F(InputTest, EveryStageOfQuickTapsGetsAFrame) {
    Feed({FingerEvent{Press, {1, 0}}, FingerEvent{Move, {2, 0}}, FingerEvent{Release, {3, 0}},
          FingerEvent{Press, {4, 0}, 7}, FingerEvent{Release, {4, 0}, 7}, FingerEvent{Move, {5, 0}}});
    // Six events also take six frames, but not one each: the move to 2 and the release's position
    // share the second frame, which shows 3, and the release itself waits for the third. The last
    // move has no finger down and still moves the pointer.
    EXPECT_THAT(PointerFrames(6), ElementsAre("down held 1", "held 3", "up 3", "down held 4", "up 4", "5"));
}

TEST_F(InputTest, ASecondFingerPinchesAndNeverBecomesThePointer) {
    Feed({FingerEvent{Press, {100, 0}, 1}, FingerEvent{Press, {200, 0}, 2}, FingerEvent{Move, {300, 0}, 2}});
    Step(2);
    ASSERT_TRUE(Input::CurrentPinch());
    // The first finger stays at 100 while the second goes from 200 to 300, so the distance grows
    // from 100 to 200.
    EXPECT_EQ(Input::CurrentPinch()->previousDistance, 100);
    EXPECT_EQ(Input::CurrentPinch()->distance, 200);

    Feed({FingerEvent{Release, {100, 0}, 1}});
    // The second finger is still down at 300, yet the pointer stays at 100 where the first one
    // left it.
    EXPECT_THAT(PointerFrames(2), ElementsAre("up 100", "100"));
    EXPECT_FALSE(Input::CurrentPinch());
    EXPECT_EQ(Input::Touches().size(), 1u);

    Feed({ReleaseAllEvent{}});
    Step(2);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TextAndKeysKeepTheirOrderAndARepeatIsNoNewPress) {
    Feed({TextEvent{"ab"}, KeyEvent{Key::Backspace, true}, KeyEvent{Key::Backspace, true},
          KeyEvent{Key::Backspace, false}, TextEvent{"c"}});
    std::string log;
    int presses = 0;
    for (int i = 0; i < 4; ++i) {
        Step();
        // A repeated press counts as typed again but not as a new key down, hence two marks in the
        // log against one press.
        log += Input::TypedText() + (Input::KeyTyped(Key::Backspace) ? "<" : "");
        presses += Input::KeyDown(Key::Backspace);
    }
    EXPECT_EQ(log, "ab<<c");
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Input::KeyHeld(Key::Backspace));
}

TEST_F(InputTest, PickingFollowsPlacementAndGivesTheNearestFirst) {
    SceneObject& near = SceneObject::Create();
    // The smaller z is the nearer one.
    near.SetLocalPosition(Vec3(0, 0, -0.01f));
    near.SetLocalRotation(90);
    auto& box = near.AddComponent<BoxCollider>();
    box.SetSize({100, 10});
    // Unturned, the box covers x from 0 to 100 and y from -5 to 5. The quarter turn about the
    // object's origin stands it upright, with y from 0 to 100, so it holds the point (0, 60).
    box.SetOffset({50, 0});

    SceneObject& far = SceneObject::Create();
    far.SetTag("Far");
    auto& notched = far.AddComponent<PolygonCollider>();
    // An arrowhead with a notch below: at x 0 it is solid from y 40 to 90, so 60 hits and 20 falls
    // in the notch, though both lie within its bounds.
    notched.SetPoints({{-50, 0}, {0, 40}, {50, 0}, {0, 90}});

    EXPECT_THAT(Collider::PickAll({0, 60}), ElementsAre(Handle<Collider>(box), Handle<Collider>(notched)));
    EXPECT_EQ(Collider::Pick({0, 60}, "Far").Get(), &notched);
    EXPECT_FALSE(Collider::Pick({0, 20}, "Far"));

    // A box scaled to nothing cannot be hit, and a collider on an inactive object is passed over.
    near.SetLocalScale(0.0f);
    far.SetActive(false);
    EXPECT_FALSE(Collider::Pick({0, 60}));
}

TEST_F(InputTest, APickedColliderIsFoundWhereverItsShapeOrAnyParentMovesItNext) {
    SceneObject& holder = SceneObject::Create();
    SceneObject& other = SceneObject::Create();
    other.SetLocalPosition(Vec3(1000, 0, 0));
    SceneObject& child = SceneObject::Create();
    child.SetParent(&holder);
    auto& box = child.AddComponent<BoxCollider>();
    box.SetSize({10, 10});
    auto& disc = SceneObject::Create().AddComponent<CircleCollider>();
    disc.Object().SetLocalPosition(Vec3(0, -500, 0));
    disc.SetRadius(5);

    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 now;
        Vec2 before;
    };
    // The cases build on each other, so their order matters. After the first the holder is at
    // (100, 0); the turn carries the child's offset (0, 50) to (-50, 0), which puts it at (50, 0);
    // doubling the scale puts it at (0, 0). The new parent at (1000, 0) keeps the local offset,
    // giving (1000, 50).
    const std::vector<Case> cases{
        {"the parent moved", [&] { holder.SetLocalPosition(Vec3(100, 0, 0)); }, {100, 0}, {0, 0}},
        {"the parent turned about a point off the child",
         [&] {
             child.SetLocalPosition(Vec3(0, 50, 0));
             holder.SetLocalRotation(90);
         },
         {50, 0},
         {100, 50}},
        {"the parent scaled", [&] { holder.SetLocalScale(2.0f); }, {0, 0}, {50, 0}},
        {"given another parent", [&] { child.SetParent(&other); }, {1000, 50}, {0, 0}},
        {"the box grown", [&] { box.SetSize({300, 10}); }, {1140, 50}, {1000, 70}},
        {"the offset moved", [&] { box.SetOffset({0, 100}); }, {1000, 150}, {1000, 50}},
        {"the disc widened", [&] { disc.SetRadius(50); }, {0, -460}, {0, -400}},
    };
    for (const Case& test : cases) {
        // A pick on either side first, so that whatever is kept from it is kept.
        Collider::PickAll(test.now);
        Collider::PickAll(test.before);
        test.change();
        EXPECT_FALSE(Collider::PickAll(test.now).empty()) << test.what;
        // This point must be empty after the change. In some cases the shape has left it; in
        // others, such as the grown box, it lies just outside the new shape.
        EXPECT_TRUE(Collider::PickAll(test.before).empty()) << test.what;
    }
}

TEST_F(InputTest, CollidersLeftAfterMostAreGoneArePickedNewestFirstAndFollowTheirMoves) {
    std::vector<BoxCollider*> boxes(10);
    for (BoxCollider*& box : boxes) box = &SceneObject::Create().AddComponent<BoxCollider>();
    // Picks once while all ten exist, so that the removals meet whatever a pick sets up.
    Collider::PickAll({0, 0});
    // Leaves boxes 1, 4 and 7. They share one place and depth, so age alone decides their order.
    // The other pointers must not be used after this.
    for (const int gone : {0, 2, 3, 5, 6, 8, 9}) boxes[gone]->RemoveImmediate();

    EXPECT_THAT(Collider::PickAll({0, 0}),
                ElementsAre(Handle<Collider>(*boxes[7]), Handle<Collider>(*boxes[4]), Handle<Collider>(*boxes[1])));
    boxes[4]->Object().SetLocalPosition(Vec3(500, 0, 0));
    EXPECT_THAT(Collider::PickAll({500, 0}), ElementsAre(Handle<Collider>(*boxes[4])));
    auto& newest = SceneObject::Create().AddComponent<BoxCollider>();
    EXPECT_THAT(Collider::PickAll({0, 0}),
                ElementsAre(Handle<Collider>(newest), Handle<Collider>(*boxes[7]), Handle<Collider>(*boxes[1])));
}

}  // namespace
