/*
 * Compares a value of the driver's state with the text of a condition. The constructor takes three
 * words, and Holds looks the key up afresh through Driver::State at each call, so one condition
 * can be asked again as frames pass.
 */
#include "driver/Condition.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Text.h"
#include "driver/Driver.h"

namespace {

bool AreEqual(const Json& a, const Json& b) {
    // An integer 3 and a double 3.0 count as equal; two integers are not passed through double.
    const bool isMixed = a.IsNumber() && b.IsNumber() && a.IsInteger() != b.IsInteger();
    return isMixed ? a.AsDouble() == b.AsDouble() : a == b;
}

}  // namespace

Condition::Condition(Arguments& arguments)
    : _key(arguments.Word()), _operator(arguments.Word()), _text(arguments.Word()) {}

bool Condition::Holds(Driver& driver) const {
    const Json actual = driver.State(_key);
    // A state text "12" is compared with the text 12, a state number with the parsed number 12.
    const Json expected = actual.IsString() ? Json(_text) : Json::TryParse(_text).value_or(Json(_text));
    // Unless both sides are numbers, all four orderings are false.
    const bool areNumbers = actual.IsNumber() && expected.IsNumber();
    if (_operator == "==") return AreEqual(actual, expected);
    if (_operator == "!=") return !AreEqual(actual, expected);
    if (_operator == "<") return areNumbers && actual.AsDouble() < expected.AsDouble();
    if (_operator == "<=") return areNumbers && actual.AsDouble() <= expected.AsDouble();
    if (_operator == ">") return areNumbers && actual.AsDouble() > expected.AsDouble();
    if (_operator == ">=") return areNumbers && actual.AsDouble() >= expected.AsDouble();
    if (_operator != "has" && _operator != "lacks") {
        throw DriveError(fmt::format("'{}' is not one of == != < <= > >= has lacks", _operator));
    }
    const bool has =
        actual.IsString()
            ? Text::Contains(actual.AsString(), _text)
            : std::ranges::any_of(actual.Elements(), [&](const Json& item) { return AreEqual(item, expected); });
    return has == (_operator == "has");
}

void Condition::Fail(Driver& driver) const {
    throw DriveError(fmt::format("{} is {}", _key, driver.State(_key).Dump()));
}
