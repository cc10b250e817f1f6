#include "driver/Driver.h"

namespace {

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Seconds());
}

void Skip(Driver& driver, Arguments& arguments) {
    driver.Skip(arguments.Seconds());
}

void Relaunch(Driver& driver, Arguments& arguments) {
    driver.Quit();
    if (!arguments.IsEmpty()) driver.Skip(arguments.Seconds());
    driver.Relaunch();
}

void Resize(Driver& driver, Arguments& arguments) {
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
const Register<Command> ResizeCommand("resize", {"W H", "change the window's size", Resize});
const Register<Command> SceneCommand("scene", {"NAME", "replace all scenes with a template", LoadScene});

}  // namespace
