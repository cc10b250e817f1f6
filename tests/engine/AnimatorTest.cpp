/*
 * Plays small clips on a "Seal" built from templates and checks the events, the poses and the
 * state changes that follow. The fixture loads the templates, instantiates the seal and writes
 * each event's argument to a text. Tests then set triggers or play states by name, advance the
 * world's time and look at the body and spark parts. Clips pose a part relative to its own rest,
 * which is restored when the state is left.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/templates/TemplateLibrary.h"
#include "support/WorldTest.h"

namespace {

// Hop lists its events in reverse order of time, and its tail track is optional because the Seal
// has no such part. Pop goes back to Rest at its end, while Hop goes there only once "hopping" is
// false.
constexpr std::string_view Content = R"(
<Template name="Hop">
  <SharedClip loop="true" length="0.4">
    <position part="body" keys="0: 0 0, 0.4: 0 18" ease="Linear"/>
    <rotation part="tail" optional="true" keys="0: 5"/>
    <event time="0.4" string="land"/>
    <event time="0" string="leap"/>
  </SharedClip>
</Template>
<Template name="SealMoves">
  <SharedController>
    <state name="Rest"/>
    <state name="Hop" clip="Hop"/>
    <state name="Pop">
      <alpha part="body" keys="0: 1, 0.2: 0"/>
      <active part="spark" keys="0: false, 0.1: true"/>
      <event time="0.1" int="1"/>
      <event time="0.2" int="2"/>
    </state>
    <state name="Open">
      <scale part="body" keys="0: 0.5, 0.2: 1"/>
      <position part="body" keys="0: 0 -20, 0.2: 0 0"/>
    </state>
    <transition from="Rest" to="Pop" trigger="pop"/>
    <transition from="Pop" to="Rest"/>
    <transition to="Hop" bool="hopping"/>
    <transition from="Hop" to="Rest" bool="hopping" is="false" atEnd="true"/>
  </SharedController>
</Template>
<Template name="Seal">
  <Animator controller="SealMoves">
    <SpriteRenderer name="body" position="0 100"/>
    <Object name="spark" active="false"/>
  </Animator>
</Template>
<Template name="Bodiless"><Animator><state name="Hop" clip="Hop"/></Animator></Template>)";

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        library.Add(Content, "seal.xml");
        animator = Template::Get("Seal").Instantiate<Animator>();
        body = animator->Object().Find("body");
        // An event carries either a number or a string; both are written out with a blank after
        // them.
        animator->OnEvent.Add(owner, [this](const AnimationEvent& event) {
            const int* number = std::get_if<int>(&event.argument);
            events += (number ? std::to_string(*number) : std::get<std::string>(event.argument)) + ' ';
        });
    }

    // Declared first, so the templates are in place while the animator exists; the handles below
    // only refer to objects.
    Installed<TemplateLibrary> library;
    Owner owner;
    Handle<Animator> animator;
    Handle<SceneObject> body;
    std::string events;
};

TEST_F(AnimatorTest, LongFramesSendEachEventOnceAndInOrder) {
    animator->SetTrigger("pop");
    // Pop lasts 0.2 s, so this one frame passes both of its events and the end. Playing on for a
    // second must not send them again.
    world.Step(0.3);
    Play(1);
    EXPECT_EQ(std::exchange(events, ""), "1 2 ");

    animator->SetBool("hopping", true);
    Time::SetScale(3);
    world.Step(0.3);
    // At triple speed 0.3 s is 0.9 s of a 0.4 s loop, or 2.25 rounds: a leap at 0, 0.4 and 0.8,
    // and a land at the end of each full round.
    EXPECT_EQ(events, "leap land leap land leap ");
    EXPECT_NEAR(animator->NormalizedTime(), 2.25f, 1e-3);
}

TEST_F(AnimatorTest, EndOfAClipCanBeSeenButNotWhileATriggerWaits) {
    Step();
    // Neither an unknown trigger nor an unknown state changes anything; Rest has no clip and reads
    // as being at its end.
    animator->SetTrigger("unknown");
    animator->Play("unknown");
    EXPECT_GE(animator->NormalizedTime(), 1);
    animator->SetTrigger("pop");
    // A waiting trigger will still start something, so code that polls for the end must not take
    // the animator for finished.
    EXPECT_LT(animator->NormalizedTime(), 1);
    Play(0.2);
    EXPECT_EQ(animator->StateName(), "Pop");
    // The end of Pop stays visible for a frame; the move to Rest comes with the next step.
    EXPECT_GE(animator->NormalizedTime(), 1);
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->Alpha(), 0);
    EXPECT_TRUE(animator->Object().Find("spark")->IsActive());

    Step();
    EXPECT_EQ(animator->StateName(), "Rest");
    // Pop's last keys left alpha at 0 and the spark active; leaving the state puts both back as
    // they were.
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->Alpha(), 1);
    EXPECT_FALSE(animator->Object().Find("spark")->IsActive());
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateCanUseIt) {
    animator->Play("Hop");
    // No transition leads from Hop on "pop", so the trigger is kept while Hop runs out and goes to
    // Rest, where it can be used.
    animator->SetTrigger("pop");
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        EXPECT_LT(animator->NormalizedTime(), 1);
    }
    EXPECT_EQ(animator->StateName(), "Pop");
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingResets) {
    animator->Play("Hop");
    Step(5);
    animator->SetEnabled(false);
    Step(5);
    animator->SetEnabled(true);
    Step();
    // The hop has risen 6 of its 18 units above the rest at 100; the five disabled frames added
    // nothing.
    EXPECT_NEAR(body->LocalPosition().y, 106, 1e-2);

    SceneObject& clone = animator->Object().Clone();
    clone.GetComponent<Animator>()->Play("Rest");
    // The clone is made in mid-hop, with its body at about 106. It must still know the rest at 100
    // and not take the copied pose for it.
    EXPECT_EQ(clone.Find("body")->LocalPosition().y, 100);

    animator->Object().SetActive(false);
    animator->Object().SetActive(true);
    EXPECT_EQ(animator->StateName(), "Rest");
    EXPECT_EQ(body->LocalPosition().y, 100);
}

TEST_F(AnimatorTest, ListenerMayPoolTheObjectWhichThenPlaysAgain) {
    SceneObject& seal = animator->Object();
    animator->OnEvent.Add(seal, [&](const AnimationEvent&) { seal.Recycle(); });
    animator->SetTrigger("pop");
    world.Step(0.3);
    // The listener pools the seal at the first event, so the second one, due in the same step, is
    // not sent.
    EXPECT_EQ(events, "1 ");

    seal.SetActive(true);
    seal.GetComponent<Animator>()->SetTrigger("pop");
    world.Step(0.3);
    EXPECT_EQ(seal.Find("body")->GetComponent<SpriteRenderer>()->Alpha(), 0);
}

// A layout that rescales or moves a part while a clip holds it, for a resized screen, has the clip take that up when it
// says so: the held end pose keeps it, one in mid-motion ends on it, and leaving the state leaves it. A change it does
// not speak of is posed over, as a clip always has.
TEST_F(AnimatorTest, AChangeTakenUpMovesThePartsRest) {
    animator->Play("Open");
    Play(0.5);
    body->SetLocalScale(Vec2(1.36f));
    body->SetLocalPosition(Vec2(0, 140));
    animator->TakeUpChangeTo(*body);
    Play(0.1);
    // Open ends on scale 1 and offset 0, so its held pose equals the rest, which is now the
    // changed one.
    EXPECT_EQ(body->LocalScale(), Vec2(1.36f));
    EXPECT_EQ(Vec2(body->LocalPosition()), Vec2(0, 140));
    animator->Play("Rest");
    EXPECT_EQ(body->LocalScale(), Vec2(1.36f));

    animator->Play("Open");
    Play(0.1);
    // In mid-motion the scale is a fraction of the rest, so the change counts as a ratio: twice
    // 1.36 makes the new rest 2.72.
    body->SetLocalScale(body->LocalScale() * 2.0f);
    animator->TakeUpChangeTo(*body);
    Play(0.5);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 2.72f);

    body->SetLocalScale(Vec2(3));
    // The change is announced for another part, so the body's scale of 3 is posed over and returns
    // to 2.72.
    animator->TakeUpChangeTo(*animator->Object().Find("spark"));
    Play(0.1);
    EXPECT_FLOAT_EQ(body->LocalScale().x, 2.72f);
}

TEST_F(AnimatorTest, MissingPartNamesTheTrack) {
    EXPECT_THAT([] { Template::Get("Bodiless").Instantiate(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("seal.xml:4")));
}

}  // namespace
