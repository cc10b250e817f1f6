/*
 * Checks how XML templates turn into scene objects, and what is reported when they cannot. The
 * small components below are registered by name, so that elements can name them; templates are
 * added to a library, found there and instantiated into the test world. `Outline` flattens a
 * result into a string to compare, and mistakes are compared by the place and message of their
 * `ContentError`. `Template::Get` looks in the library installed at the time, which the fixture
 * sets to its own.
 */
#include <gmock/gmock.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/templates/Xml.h"
#include "support/CapturedLog.h"
#include "support/WorldTest.h"

namespace {

class Note : public Component {
public:
    std::string text = "-";
    bool isAwake = false;

private:
    // Takes the text, then adds `+` and the `is` of each child, so `Dear` with a word `me` becomes
    // `Dear+me`. Without a text the `-` stays.
    void Configure(const Properties& properties) override {
        properties.Read("text", text);
        for (const Properties& word : properties.Children()) text += "+" + word.Require<std::string>("is");
    }
    void Awake() override { isAwake = true; }
};
REGISTER_COMPONENT(Note);

class Letter : public Component {
public:
    Handle<Note> body;

private:
    // Fails with an error when no such note is found, where `Postcard` only logs and goes on.
    void Bind() override { body = Require<Note>("body"); }
};
REGISTER_COMPONENT(Letter);

/// Goes on without its stamp.
class Postcard : public Component {
private:
    void Bind() override { ExpectPart<Note>(*this, "stamp"); }
};
REGISTER_COMPONENT(Postcard);

/// Looks for its part only when asked, long after it was made.
class Seeker : public Component {
public:
    void Seek() const { Require<Note>("lost"); }
};
REGISTER_COMPONENT(Seeker);

// The `<Object>` must stay on the second line, as a test expects a mistake in it at `kit:2`. No
// parameter is called `0`, and `{0}` comes out as it stands.
constexpr const char* Frame = R"(<Template name="Frame" title="Untitled" stamp="">
  <Object scale="2">
    <Note name="title" text="{title} {0}"/>
    <Note name="stamp" text="{stamp}" if="{stamp}"/>
    <Object name="inside"><Slot/></Object>
    <Slot name="foot"><Note name="blank"/></Slot>
  </Object>
</Template>)";

// Gives name, `=` and note text, then each child in brackets, depth first: `a=x(b)(c)`.
std::string Outline(const SceneObject& object) {
    std::string outline = object.Name();
    if (const auto note = object.GetComponent<Note>()) outline += "=" + note->text;
    for (const SceneObject* child : object.Children()) outline += "(" + Outline(*child) + ")";
    return outline;
}

class TemplateTest : public WorldTest {
protected:
    TemplateTest() { library.Add(Frame, "kit"); }

    TemplateLibrary library;
    // Declared after the library it refers to, so that it is taken down first.
    Ambient<TemplateLibrary>::Scope installed{library};
};

TEST_F(TemplateTest, ResolvesParametersSlotsAndRepeatsThroughSeveralLevels) {
    library.Add(R"(
      <Template name="Letter" to="you">
        <Frame title="To {to}" with="Letter" position="3 4">
          <Note name="body">Dear<word is="{to}"/></Note>
          <Slot/>
          <With.Note text="own"/>
        </Frame>
      </Template>
      <Template name="Reply">
        <Letter to="me" scale="3">
          <Note name="line{number}" text="{index}" repeat="2" active="false"/>
          <With.Note text="changed"/>
        </Letter>
      </Template>
      <Template name="Stamped"><Frame stamp="1p"><Object name="sign" slot="foot"/></Frame></Template>)");

    // Three templates act in turn: `Reply` fills `Letter`, which fills `Frame`. The outermost
    // setting wins, so the note reads `changed` and the scale is 3, while the position 3 4 comes
    // from `Letter`. The repeat counts `{number}` from 1 and `{index}` from 0, and the unfilled
    // `foot` keeps its blank note.
    const Letter& reply = Template::Get("Reply").Instantiate<Letter>();
    EXPECT_EQ(Outline(reply.Object()),
              "Reply=changed(title=To me {0})(inside(body=Dear+me)(line1=0)(line2=1))(blank=-)");
    EXPECT_EQ(reply.Object().LocalScale(), Vec2(3));
    EXPECT_EQ(reply.Object().LocalPosition(), Vec3(3, 4, 0));
    EXPECT_TRUE(reply.body->isAwake);
    EXPECT_FALSE(reply.Object().FindDescendant("line1")->GetComponent<Note>()->isAwake);

    // Filling `foot` replaces the blank note.
    EXPECT_EQ(Outline(Template::Get("Stamped").Instantiate()), "Stamped(title=Untitled {0})(stamp=1p)(inside)(sign)");
    // Parts are bound even while inactive, but the note has not woken.
    EXPECT_FALSE(Template::Get("Letter").InstantiateInactive().GetComponent<Letter>()->body->isAwake);
}

TEST_F(TemplateTest, AMistakeNamesItsLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Note text=hello/>", "Error parsing element attribute"},
        {"<Nute/>", "<Nute> is neither a component nor a template"},
        {"<Note txet='a'/>", "<Note> has no property 'txet'"},
        {"<Object><With.Note txet='a'/></Object>", "<Note> has no property 'txet'"},
        {"<Note><word/></Note>", "<word> needs 'is'"},
        {"<Note text='a' text='b'/>", "<Note> is given 'text' twice"},
        {"<Note text='{who}'/>", "there is no parameter 'who'"},
        {"<Note scale='big'/>", "'big' is not a valid scale for <Note>"},
        {"<Object with='Leter'/>", "there is no component named 'Leter'"},
        {"<Letter/>", "Note named 'body'"},
        {"<Frame titel='a'/>", "in <Frame>, kit:2: <Object> has no property 'titel'"},
        {"<Frame><Note slot='head'/></Frame>", "<Frame> has no slot 'head'"},
        {"<Loop/>", "in <Loop>, loop:1: 'Wrong' contains itself"},
    };
    for (const auto& [xml, message] : mistakes) {
        const auto make = [&] {
            TemplateLibrary wrong;
            wrong.Add(Frame, "kit");
            wrong.Add("<Template name='Loop'><Wrong/></Template>", "loop");
            wrong.Add(fmt::format("<Template name='Wrong'>\n{}\n</Template>", xml), "test");
            wrong.Find("Wrong")->Instantiate();
        };
        EXPECT_THAT(make, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::StartsWith("test:2: "), testing::EndsWith(message))));
        // Objects already made when the mistake came up are gone too.
        EXPECT_TRUE(world.Scenes().Active().Roots().empty());
    }
}

// Downloaded templates are read like shipped ones; one nested far deeper than any template used up the stack.
TEST_F(TemplateTest, ElementsNestedFarDeeperThanAnyTemplateAreRefused) {
    const auto nested = [](int depth) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += "<Object>";
        for (int level = 0; level < depth; ++level) text += "</Object>";
        return text;
    };
    EXPECT_EQ(Xml::Parse(nested(64), "test").size(), 1U);
    // 65 is the first depth refused; the million shows that the reader stops at the limit rather
    // than going all the way down first.
    for (const int depth : {65, 1'000'000}) {
        EXPECT_THAT([&] { Xml::Parse(nested(depth), "test"); },
                    testing::ThrowsMessage<ContentError>(testing::EndsWith("elements are nested more than 64 deep")))
            << depth;
    }
}

// A component keeps the place it was made at: a mistake found late still names it after its templates are released
// and others have been read in their room.
TEST_F(TemplateTest, APlaceOutlivesTheTemplatesItWasMadeFrom) {
    const Seeker* seeker = nullptr;
    {
        TemplateLibrary gone;
        gone.Add("<Template name='Gone'>\n<Seeker/>\n</Template>", "gone");
        // The object lives in the world, so the pointer outlives the library.
        seeker = &gone.Find("Gone")->Instantiate<Seeker>();
    }
    TemplateLibrary next;
    next.Add("<Template name='Next'>\n<Note/>\n</Template>", "next");
    next.Find("Next")->Instantiate();
    EXPECT_THAT([&] { seeker->Seek(); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                             testing::StartsWith("gone:2: "), testing::EndsWith("Note named 'lost'"))));
}

// A part that a template lacks is told of once, however much is made from it; templates installed anew are told of
// anew.
TEST_F(TemplateTest, AMissingPartIsToldOfOncePerInstalledTemplates) {
    // Hides the class of the same name within this test.
    constexpr const char* Postcard = "<Template name='Postcard'><Postcard/></Template>";
    library.Add(Postcard);
    const Installed<LogSink, CapturedLog> log;
    Template::Get("Postcard").Instantiate();
    Template::Get("Postcard").Instantiate();
    EXPECT_EQ(log.Count("named 'stamp'; it goes on without"), 1);
    TemplateLibrary other;
    other.Add(Postcard);
    // Installed over the fixture's library until the test ends; the log is not emptied, so the
    // count goes from 1 to 2.
    const Ambient<TemplateLibrary>::Scope again{other};
    Template::Get("Postcard").Instantiate();
    EXPECT_EQ(log.Count("named 'stamp'; it goes on without"), 2);
}

}  // namespace
