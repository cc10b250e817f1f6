/*
 * Plays tweens and sequences through a test world and compares the object's x and the letters that
 * callbacks add to `notes`; easings and curves are evaluated directly. Tweens move only as frames
 * pass, so a test sets them up and then calls `Play` or `Step`.
 */
#include "base/Guard.h"
#include "engine/scene/Properties.h"
#include "engine/tweens/Curve.h"
#include "engine/tweens/Tweens.h"
#include "support/WorldTest.h"

namespace {

class TweenTest : public WorldTest {
protected:
    Callback<> Note(char letter) {
        return {owner, [this, letter] { notes += letter; }};
    }

    float X() const { return object.LocalPosition().x; }

    Owner owner;
    SceneObject& object = SceneObject::Create();
    std::string notes;
};

Curve CurveOf(std::string keys, std::string wrap = "Clamp") {
    Properties properties("Curve", "curves.xml:1");
    properties.Set("keys", std::move(keys));
    properties.Set("wrap", std::move(wrap));
    return Curve::Read(properties);
}

TEST(EaseTweenTest, EveryEaseIsContinuousFromZeroToOne) {
    constexpr int Steps = 2000;
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < Steps; ++i) {
            const float step = Eased(ease, (i + 1.0f) / Steps) - Eased(ease, static_cast<float>(i) / Steps);
            ASSERT_LT(std::abs(step), 0.04f) << EnumName(ease) << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4);
}

TEST(CurveTweenTest, FollowsKeysTangentsAndWrap) {
    // The keys give a time, a value and a slope: a straight line from 0 to 4 over a time of 2.
    // Time 2.5 loops to 0.5, giving 1, or turns back to 1.5, giving 3.
    EXPECT_FLOAT_EQ(CurveOf("0: 0 2, 2: 4 2").Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(CurveOf("0: 0 2, 2: 4 2").Evaluate(9), 4);
    EXPECT_FLOAT_EQ(CurveOf("0: 0 2, 2: 4 2", "Loop").Evaluate(2.5f), 1);
    EXPECT_FLOAT_EQ(CurveOf("0: 0 2, 2: 4 2", "PingPong").Evaluate(2.5f), 3);
    EXPECT_LE(CurveOf("0: 0, 0.1: 0.99, 1: 1").Evaluate(0.4f), 1);
    for (const char* bad : {"", "0 1", "1: 0, 0: 1", "0: x", "0: 1 2 3 4"}) EXPECT_THROW(CurveOf(bad), ContentError);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    const Tween tween = Tweens::MoveLocalX(object, 20, 0.4f).Delay(0.2f).OnComplete(Note('c'));
    object.SetLocalPosition(Vec2(10, 0));
    object.SetActive(false);
    // Halfway through the 0.4 that follow the delay of 0.2. The start read is 10, not 0, and the
    // default easing gives 0.75 there: 10 + 10 * 0.75 = 17.5. Being inactive does not stop the
    // tween.
    Play(0.4);
    EXPECT_NEAR(X(), 17.5f, 1e-3);
    Play(0.2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrOrphaned) {
    SceneObject& pooled = SceneObject::Create();
    SceneObject& doomed = SceneObject::Create();
    Tweens::Scale(pooled, 2, 0.2f).OnComplete(Note('p'));
    Tweens::Scale(doomed, 2, 0.2f).OnUpdate({owner, [&] { doomed.DestroyImmediate(); }}).OnComplete(Note('d'));
    Tweens::Scale(object, 2, 0).OnComplete(Note('h')).Kill();
    // Killing the object's tweens ends this move before 5, but the sequence belongs to `owner` and
    // goes on to its callback.
    Tweens::Sequence(owner).Append(Tweens::MoveLocalX(object, 5, 0.2f)).AppendCallback(Note('s'));
    Step();
    pooled.Recycle();
    Tweens::Kill(object);
    Play(1);
    EXPECT_EQ(notes, "s");
    EXPECT_LT(X(), 5);

    Tweens::DelayedCall(0, Note('a'));
    Tweens::KillAll();
    Step();
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, SequenceKeepsItsOrderWhenOneFrameCoversSeveralPasses) {
    Tweens::Sequence(owner)
        .AppendCallback(Note('a'))
        .Append(Tweens::MoveLocalBy(object, {10, 0}, 0.05f).OnComplete(Note('c')))
        .Join(Tweens::Scale(object, 2, 0.02f).OnComplete(Note('b')))
        .Append(Tweens::MoveLocalBy(object, {5, 0}, 0.05f))
        .InsertCallback(0.1f, Note('d'))
        .Loops(2)
        .OnComplete(Note('!'));
    // One frame covers both passes of 0.1. `c` precedes `b` although the scale is shorter, since
    // they start together and the move was added first. Each pass starts again from 0, so x ends
    // at 10 + 5 = 15, not 30.
    world.Step(0.3);
    EXPECT_EQ(notes, "acbdacbd!");
    EXPECT_EQ(X(), 15);
}

TEST_F(TweenTest, YoyoSequenceRetracesItsSteps) {
    Tweens::Sequence(owner)
        .Append(Tweens::MoveLocalX(object, 9, 0.2f).Ease(Ease::Linear))
        .Append(Tweens::MoveLocalX(object, 99, 0.2f).Ease(Ease::Linear))
        .Yoyo();
    // Six frames are 2/15 of a second: 9 * 2/3 = 6, then 9 + 90 / 3 = 39, then 99 at 0.4, and the
    // same values on the way back.
    for (const float expected : {6, 39, 99, 39, 6, 0, 6, 39}) {
        Step(6);
        EXPECT_NEAR(X(), expected, 1e-2);
    }
}

TEST_F(TweenTest, CallbackMayKillItsSequenceAndAnErrorEndsOnlyItsTween) {
    const TweenSequence sequence = Tweens::Sequence(owner);
    sequence.AppendCallback({owner, [&] { sequence.Kill(); }}).AppendCallback(Note('x'));
    // The throw ends this tween, so one error is counted however long the test plays on.
    Tweens::Value(owner, 0, 10, 1, [](int) { throw std::runtime_error("expected"); });
    Tweens::Pause(owner, 0.1f).OnComplete(Note('y'));
    Play(1);
    EXPECT_EQ(notes, "y");
    EXPECT_EQ(CountedErrors::Take(), 1);
}

TEST_F(TweenTest, DelayedCallRunsOnRealTimeAndCanBeAwaited) {
    Time::SetScale(0);
    StartRoutine(owner, Routine::From([this]() -> Routine {
                     co_await Tweens::DelayedCall(60, Note('a'));
                     notes += 'b';
                 }));
    world.Step(59);
    EXPECT_EQ(notes, "");
    world.Step(1);
    // The call is due at 60; one more frame leaves room for the waiting routine to go on.
    Step();
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, PathKeepsAnEvenSpeedAndJumpArcs) {
    Tweens::Path(object, {{10, 0, 0}, {100, 0, 0}}, 0.4f).Ease(Ease::Linear);
    Play(0.2);
    // Half the time covers half the length of 100, not half the points, which would give 10.
    EXPECT_NEAR(X(), 50, 2);
    Play(0.2);
    Tweens::Jump(object, {0, 0, 0}, 30, 1, 0.4f);
    Play(0.2);
    EXPECT_NEAR(object.Position().y, 30, 1e-2);
    Play(0.2);
    EXPECT_EQ(object.Position(), Vec3(0));
}

}  // namespace
