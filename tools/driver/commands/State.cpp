#include <algorithm>

#include <fmt/format.h>

#include "base/Guard.h"
#include "base/text/Text.h"
#include "driver/Driver.h"

namespace {

constexpr double DefaultPatienceSeconds = 60;

bool AreEqual(const Json& a, const Json& b) {
    const bool isMixed = a.IsNumber() && b.IsNumber() && a.IsInteger() != b.IsInteger();
    return isMixed ? a.AsDouble() == b.AsDouble() : a == b;
}

/// "KEY OP VALUE". The value is read as JSON, or as plain text when it is none or the key holds a text.
class Condition {
public:
    explicit Condition(Arguments& arguments)
        : _key(arguments.Word()), _operator(arguments.Word()), _text(arguments.Word()) {}

    bool Holds(Driver& driver) const {
        const Json actual = driver.State(_key);
        const Json expected = actual.IsString() ? Json(_text) : Json::TryParse(_text).value_or(Json(_text));
        const bool areNumbers = actual.IsNumber() && expected.IsNumber();
        if (_operator == "==") return AreEqual(actual, expected);
        if (_operator == "!=") return !AreEqual(actual, expected);
        if (_operator == "<") return areNumbers && actual.AsDouble() < expected.AsDouble();
        if (_operator == "<=") return areNumbers && actual.AsDouble() <= expected.AsDouble();
        if (_operator == ">") return areNumbers && actual.AsDouble() > expected.AsDouble();
        if (_operator == ">=") return areNumbers && actual.AsDouble() >= expected.AsDouble();
        if (_operator != "has") throw DriveError(fmt::format("'{}' is not one of == != < <= > >= has", _operator));
        if (actual.IsString()) return Text::Contains(actual.AsString(), _text);
        return std::ranges::any_of(actual.Elements(), [&](const Json& item) { return AreEqual(item, expected); });
    }

    [[noreturn]] void Fail(Driver& driver) const {
        throw DriveError(fmt::format("{} is {}", _key, driver.State(_key).Dump()));
    }

private:
    std::string _key;
    std::string _operator;
    std::string _text;
};

void Expect(Driver& driver, Arguments& arguments) {
    const Condition condition(arguments);
    if (!condition.Holds(driver)) condition.Fail(driver);
}

void Until(Driver& driver, Arguments& arguments) {
    const Condition condition(arguments);
    const double seconds = arguments.Accept("within") ? arguments.Seconds() : DefaultPatienceSeconds;
    if (!driver.WaitUntil([&] { return condition.Holds(driver); }, seconds)) condition.Fail(driver);
}

void PrintState(Driver& driver, Arguments& arguments) {
    if (!arguments.IsEmpty()) {
        driver.Output() << driver.State(arguments.Word()).Dump() << std::endl;
        return;
    }
    Json state;
    for (const auto& [name, key] : Register<StateKey>::All()) state[name] = key.read(driver);
    driver.Output() << state.Dump() << std::endl;
}

const Register<Command> ExpectCommand("expect", {"KEY OP VALUE", "assert a value; OP is == != < <= > >= has", Expect});
const Register<Command> UntilCommand("until", {"KEY OP VALUE [within S]", "play until it is so (within 60)", Until});
const Register<Command> StateCommand("state", {"[KEY]", "print every key, or one, as one line of JSON", PrintState});

const Register<StateKey> SceneKey("scene", {[](Driver&) { return World::Current().Scenes().Active().Name(); }});
const Register<StateKey> SecondsKey("seconds",
                                    {[](Driver& driver) { return driver.GetClock().Monotonic().TotalSeconds(); }});
const Register<StateKey> ErrorsKey("errors", {[](Driver&) { return CountedErrors::Count(); }});
const Register<StateKey> RunningKey("running", {[](Driver& driver) { return driver.IsRunning(); }});

}  // namespace
