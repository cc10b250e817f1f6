/*
 * Turns script lines into raw pointer, wheel, key and text input for the driver. Each command
 * reads its arguments and passes them straight on, without looking at what lies under the point.
 * Press, move and release are separate commands, so a script can build gestures that tap and drag
 * do not cover.
 */
#include <fmt/format.h>

#include "driver/Driver.h"

namespace {

void Tap(Driver& driver, Arguments& arguments) {
    driver.Tap(arguments.Point());
}

void Drag(Driver& driver, Arguments& arguments) {
    // Two statements, because the order in which a call's arguments are evaluated is not fixed and
    // the points could swap.
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    // Without a duration, the driver's own default applies.
    arguments.IsEmpty() ? driver.Drag(from, to) : driver.Drag(from, to, arguments.Seconds());
}

void Wheel(Driver& driver, Arguments& arguments) {
    driver.Send(WheelEvent{static_cast<float>(arguments.Number())});
}

void PressKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = TryParseEnum<Key>(name, true);
    if (!key) throw DriveError(fmt::format("there is no key named '{}'", name));
    driver.Press(*key);
}

void Type(Driver& driver, Arguments& arguments) {
    driver.Send(TextEvent{arguments.Rest()});
}

// The action is a template argument, so each instance is a plain function that Register can take.
template <FingerEvent::Action Action>
void Pointer(Driver& driver, Arguments& arguments) {
    driver.Send(FingerEvent{Action, arguments.Point()});
}

using enum FingerEvent::Action;

const Register<Command> TapCommand("tap", {"X Y", "press and release", Tap});
const Register<Command> DragCommand("drag", {"X Y X Y [S]", "press, move and release", Drag});
const Register<Command> PressCommand("press", {"X Y", "put the pointer down and keep it there", Pointer<Press>});
const Register<Command> MoveCommand("move", {"X Y", "move the pointer", Pointer<Move>});
const Register<Command> ReleaseCommand("release", {"X Y", "lift the pointer", Pointer<Release>});
const Register<Command> WheelCommand("wheel", {"N", "turn the wheel N notches away from the player", Wheel});
const Register<Command> KeyCommand("key", {"NAME", "press and release a key, such as Escape", PressKey});
const Register<Command> TypeCommand("type", {"TEXT", "type the rest of the line", Type});

}  // namespace
