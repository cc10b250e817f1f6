/*
 * Runs command scripts against a game and checks what the game hears, what state it reports and
 * how a failed command reads. Drive sends the script in, a Witness component appends each input
 * and lifecycle call to a string that the test owns, and the test compares that string or matches
 * the thrown DriveError. Options are set before the game first starts. The command-line test
 * stands apart: it calls RunProgram directly, with no game behind it.
 */
#include <gmock/gmock.h>

#include "app/CommandLine.h"
#include "engine/input/Input.h"
#include "support/CapturedLog.h"
#include "support/PlayTest.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down what reaches the game.
class Witness : public Component {
public:
    explicit Witness(std::string& log) : _log(log) {}

private:
    void Update() override {
        const Vec2 point = Input::PointerPosition();
        if (Input::PointerDown()) _log += fmt::format("down {},{} ", point.x, point.y);
        if (Input::PointerUp()) _log += fmt::format("up {},{} ", point.x, point.y);
        if (Input::KeyDown(Key::Escape)) World::Current().RequestQuit();
        // Runs on each update, so typed characters join the log in the order of their frames,
        // after a press or release of the same frame.
        _log += Input::TypedText();
    }
    void OnPause(bool paused) override { _log += paused ? "pause " : "resume "; }
    // The leading space parts the word from typed text, which is logged with no space after it.
    void OnQuit() override { _log += " quit"; }

    std::string& _log;
};

using DriverTest = PlayTest;

TEST_F(DriverTest, CommandsReachTheGameInOrderOnVirtualTime) {
    std::string log;
    options.desktop.startUtc = DateTime(2030, 1, 1);
    Game().LaunchBlank();
    SceneObject::Create().AddComponent<Witness>(log);

    // 2 + 3598 seconds make 3600, so the clock that started at midnight must read one o'clock. The
    // skip is virtual: no hour passes for whoever runs the test.
    Drive("wait 2\nskip 3598");
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 1, 1));
    Drive(R"(
        # Window pixels count from the top.
        tap 10 20
        drag 0 720 100 620
        type two words
        key escape
        expect running == false)");
    // Script points count from the top and game points from the bottom of a window 720 high: y 20
    // arrives as 720 - 20 = 700, and the drag from 720 to 620 arrives as 0 to 100.
    EXPECT_EQ(log, "pause resume down 10,700 up 10,700 down 0,0 up 100,100 two words quit");
}

// At 0.9 seconds the second condition (0.5) already holds, yet both still wait, because the one
// armed first needs 1 second. At 1.1 seconds the first has been met and neither is left.
TEST_F(DriverTest, ArmedQuitsComeInTurnAtTheFrameTheirStateHolds) {
    Game().LaunchBlank();
    Drive(R"(
        relaunch-when seconds >= 1
        relaunch-when seconds >= 0.5
        wait 0.9
        expect relaunchWaits == 2
        wait 0.2
        expect relaunchWaits == 0
        expect running == true)");
    EXPECT_THAT(output.str(), HasSubstr("relaunch-when: seconds >= 1\nrelaunch-when: seconds >= 0.5\n"));
}

TEST_F(DriverTest, AFailedCommandSaysWhereAndWhy) {
    Game().LaunchBlank();
    const std::pair<const char*, const char*> failures[] = {
        {"\nuntil seconds > 5 within 1", "script:2: until seconds > 5 within 1: seconds is 1"},
        {"expect scene == Lobby", "scene is \"\""},
        {"expect scnee == Lobby", "the state has no 'scnee'"},
        {"expect errors = 0", "'=' is not one of"},
        {"wait", "an argument is missing"},
        {"wait 0 0", "'0' is too much"},
        {"dance", "there is no such command"},
        {"mission 0", "levels count from 1"},
        {"bonus -1", "levels count from 1"},
    };
    for (const auto& [script, message] : failures) {
        EXPECT_THAT([&] { Drive(script); }, ThrowsMessage<DriveError>(HasSubstr(message)));
    }
}

TEST_F(DriverTest, ClickPressesAWidgetUnlessItIsHiddenOrCovered) {
    Game().LaunchBlank();
    Ambient<TemplateLibrary>::Get().Add(R"(
      <Template name="Switches">
        <Canvas>
          <Toggle name="light" anchor="top-left" size="200 80" with="Image" color="#FFFFFF">
            <Label name="on" text="Lit up"/>
          </Toggle>
          <Button name="under" with="Image" color="#FFFFFF"/>
          <Image name="lid" color="#000000"/>
          <FadeGroup name="fading" alpha="0.4" blocksHits="false" anchor="bottom-right" size="200 80">
            <Button name="faint" with="Image" color="#FFFFFF" anchor="stretch"/>
          </FadeGroup>
        </Canvas>
      </Template>)");
    Drive("scene Switches\nresize 1920 1200");

    // Has to come before the click on light: the label shows only while the toggle is on.
    EXPECT_THAT([&] { Drive("click on"); }, ThrowsMessage<DriveError>(HasSubstr("no such widget is visible")));
    EXPECT_THAT([&] { Drive("click under"); }, ThrowsMessage<DriveError>(HasSubstr("covered by Switches/lid")));
    // A button that shows but lets every touch through, as a board widget fading in from under the HUD does, is no
    // more tapped by the script than by a player.
    EXPECT_THAT([&] { Drive("click faint"); }, ThrowsMessage<DriveError>(HasSubstr("lets a press through")));
    Drive("click light\nexpect-text light Lit up");
}

TEST(CommandLineDriverTest, ABadOptionIsOneLineAndNothingRuns) {
    for (const char* option :
         {"--size=12", "--size=0x0", "--lang=?", "--now=noon", "--seed=-1", "--server=x", "--no"}) {
        // The first argument is the program's name, so the bad option is the only one read.
        const char* arguments[] = {"game", option};
        testing::internal::CaptureStderr();
        // The body would return 0, so a result of 2 also shows that it did not run.
        EXPECT_EQ(RunProgram(2, arguments, {.name = "game"}, [](const Options&) { return 0; }), 2) << option;
        // The pattern must match the whole capture, so a second line of output would fail it.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("game: [^\n]+\n"));
    }
}

// A start with no network knows no chest event: its state then asks the game about no package, where the game would log
// each one asked for as out of range.
TEST_F(DriverTest, TheChestStateAsksOnlyAboutThePackagesTheEventLists) {
    options.desktop.isOffline = true;
    Drive("lobby\nwait 3");
    // Installed only after the lobby is up, so that the count covers the State call and not the
    // start.
    const Installed<LogSink, CapturedLog> log;
    const Json chest = State("chest");
    EXPECT_EQ(chest["offered"].AsInt(), 0);
    EXPECT_EQ(chest["packages"].Elements().size(), 0U);
    EXPECT_EQ(log.Count("Purchase List Index Out of Range"), 0);
}

}  // namespace
