/*
 * Passes time for the game, restarts it and changes its window or scenes, each through the Driver.
 * Both restarts take the same steps, quit, skip, relaunch: one takes them at once, the other
 * leaves them to the driver as a frame watch that runs after its command has returned.
 */
#include <memory>

#include "driver/Condition.h"
#include "driver/Driver.h"

namespace {

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Seconds());
}

void Skip(Driver& driver, Arguments& arguments) {
    driver.Skip(arguments.Seconds());
}

void Relaunch(Driver& driver, Arguments& arguments) {
    // The skip falls between quit and start, so the seconds pass while the game is down: "relaunch
    // 60" quits, lets 60 seconds go by and starts again.
    driver.Quit();
    if (!arguments.IsEmpty()) driver.Skip(arguments.Seconds());
    driver.Relaunch();
}

/// The player quits the moment it is so, in the middle of whatever the script does then. Each waits for the one
/// given before it to have quit.
void RelaunchWhen(Driver& driver, Arguments& arguments) {
    // The condition takes its words first, so whatever is left is the optional delay. Both
    // callbacks share it, as they outlive this call and its arguments.
    const auto condition = std::make_shared<Condition>(arguments);
    const double seconds = arguments.IsEmpty() ? 0 : arguments.Seconds();
    driver.AtFrameWhen([&driver, condition] { return condition->Holds(driver); },
                       [&driver, condition, seconds] {
                           driver.Output() << "relaunch-when: " << condition->Text() << '\n';
                           driver.Quit();
                           driver.Skip(seconds);
                           driver.Relaunch();
                       });
}

void Resize(Driver& driver, Arguments& arguments) {
    // W is taken before H, because each Integer() call takes the next word.
    const int width = arguments.Integer();
    driver.App().GetWorld().SetScreenSize({width, arguments.Integer()});
    driver.Step();
}

void LoadScene(Driver& driver, Arguments& arguments) {
    driver.App().GetWorld().Scenes().Load(Template::Get(arguments.Word()).Name());
    driver.Step();
}

const Register<Command> WaitCommand("wait", {"S", "play S seconds", Wait});
const Register<Command> SkipCommand("skip", {"S", "stay in the background for S seconds", Skip});
const Register<Command> RelaunchCommand("relaunch", {"[S]", "quit, and start again S seconds later", Relaunch});
const Register<Command> RelaunchWhenCommand(
    "relaunch-when", {"KEY OP VALUE [S]", "quit as soon as it is so, and start again S seconds later", RelaunchWhen});
const Register<StateKey> RelaunchWaitsKey("relaunchWaits",
                                          {[](Driver& driver) { return driver.WaitingFrameWatches(); }});
const Register<Command> ResizeCommand("resize", {"W H", "change the window's size", Resize});
const Register<Command> SceneCommand("scene", {"NAME", "replace all scenes with a template", LoadScene});

}  // namespace
