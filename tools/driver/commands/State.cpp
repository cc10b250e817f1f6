/*
 * Gives scripts their view of the running game: commands that assert, await or print state, and
 * some of the keys they read. The registrations are constants at namespace scope, so constructing
 * them is what makes each command and key known by name.
 */
#include "base/Guard.h"
#include "driver/Condition.h"
#include "driver/Driver.h"

namespace {

constexpr double DefaultPatienceSeconds = 60;

void Expect(Driver& driver, Arguments& arguments) {
    const Condition condition(arguments);
    if (!condition.Holds(driver)) condition.Fail(driver);
}

void Until(Driver& driver, Arguments& arguments) {
    // The condition takes its words from the arguments first, so that "within" is next in line if
    // the script gave it.
    const Condition condition(arguments);
    const double seconds = arguments.Accept("within") ? arguments.Seconds() : DefaultPatienceSeconds;
    if (!driver.WaitUntil([&] { return condition.Holds(driver); }, seconds)) condition.Fail(driver);
}

void PrintState(Driver& driver, Arguments& arguments) {
    Json state;
    // Without names every registered key is read, and the loop below then has nothing to do. A
    // name given twice is written to the same entry.
    if (arguments.IsEmpty()) {
        for (const auto& [name, key] : Register<StateKey>::All()) state[name] = key.read(driver);
    }
    while (!arguments.IsEmpty()) {
        const std::string name = arguments.Word();
        state[name] = driver.State(name);
    }
    driver.Output() << state.Dump() << '\n' << std::flush;
}

const Register<Command> ExpectCommand("expect",
                                      {"KEY OP VALUE", "assert a value; OP is == != < <= > >= has lacks", Expect});
const Register<Command> UntilCommand("until", {"KEY OP VALUE [within S]", "play until it is so (within 60)", Until});
const Register<Command> StateCommand("state",
                                     {"[KEY ...]", "print these keys, or every key, as one line of JSON", PrintState});

const Register<StateKey> SceneKey("scene", {[](Driver&) { return World::Current().Scenes().Active().Name(); }});
// Spender compares its due times with this key, which works only while the value does not run
// backwards.
const Register<StateKey> SecondsKey("seconds",
                                    {[](Driver& driver) { return driver.GetClock().Monotonic().TotalSeconds(); }});
const Register<StateKey> UtcKey("utc",
                                {[](Driver& driver) { return driver.GetClock().UtcNow().ToIso(TimeSpan::Zero()); }});
const Register<StateKey> ErrorsKey("errors", {[](Driver&) { return CountedErrors::Count(); }});
const Register<StateKey> RunningKey("running", {[](Driver& driver) { return driver.IsRunning(); }});

}  // namespace
