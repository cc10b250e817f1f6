/*
 * Stores a content element as keys with text, and turns the text into a typed value only when it
 * is asked for. `Find`, `Require` and `Read` go through `FindText`, which marks the value as read,
 * and then through a `Parse` overload. `RejectUnread` depends on those marks, so it must come
 * after the readers have taken their values. Failures found here end in `Fail`, which puts the
 * location before the reason.
 */
#include "engine/scene/Properties.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text/Parse.h"

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const std::optional<Number> number = Text::TryParse<Number>(text);
    if (number) value = *number;
    return number.has_value();
}

// A lone number fills every part, so "2" makes a `Vec3` of 2, 2, 2, while "1 2" fails for it with
// a count of 2. Blank text fails with a count of 0.
template <typename Vector>
bool ParseVector(std::string_view text, Vector& value) {
    int count = 0;
    for (size_t start = text.find_first_not_of(' '); start != text.npos; ++count) {
        const size_t end = text.find(' ', start);
        // The count is checked first, so a surplus number is refused before `value[count]` could
        // reach past the vector.
        if (count == Vector::length() || !ParseNumber(text.substr(start, end - start), value[count])) return false;
        // After the last piece `end` is npos, and a search from there gives npos again, which ends
        // the loop.
        start = text.find_first_not_of(' ', end);
    }
    if (count == 1) value = Vector(value[0]);
    return count == 1 || count == Vector::length();
}

}  // namespace

void Properties::Set(std::string_view key, std::string text) {
    if (const auto known = std::ranges::find(_values, key, &Value::key); known != _values.end()) {
        // A repeated key keeps its place in the order and takes the later text.
        known->text = std::move(text);
    } else {
        _values.push_back({std::string(key), std::move(text)});
    }
}

void Properties::AddChild(Properties child) {
    child.Shrink();
    _children.push_back(std::move(child));
}

void Properties::Shrink() {
    // Values and children come one at a time, so each list would keep up to twice the room it needs.
    _values.shrink_to_fit();
    _children.shrink_to_fit();
}

const std::string* Properties::FindText(std::string_view key) const {
    const auto value = std::ranges::find(_values, key, &Value::key);
    if (value == _values.end()) return nullptr;
    value->wasRead = true;
    return &value->text;
}

void Properties::RejectUnread() const {
    for (const Value& value : _values) {
        if (!value.wasRead) Fail(fmt::format("<{}> has no property '{}'", _name, value.key));
    }
    for (const Properties& child : _children) child.RejectUnread();
}

std::string Properties::Location() const {
    if (!_place) return {};
    return _line > 0 ? fmt::format("{}:{}", *_place, _line) : *_place;
}

void Properties::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", Location(), reason));
}

void Properties::FailOnValue(std::string_view key, std::string_view text) const {
    Fail(fmt::format("'{}' is not a valid {} for <{}>", text, key, _name));
}

void Properties::FailOnMissing(std::string_view key) const {
    Fail(fmt::format("<{}> needs '{}'", _name, key));
}

bool Properties::Parse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool Properties::Parse(std::string_view text, bool& value) {
    // Only these exact words pass; other text leaves `value` false and fails.
    value = text == "true";
    return value || text == "false";
}

bool Properties::Parse(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool Properties::Parse(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool Properties::Parse(std::string_view text, Vec2& value) {
    return ParseVector(text, value);
}

bool Properties::Parse(std::string_view text, Vec3& value) {
    return ParseVector(text, value);
}

bool Properties::Parse(std::string_view text, Vec4& value) {
    return ParseVector(text, value);
}

bool Properties::Parse(std::string_view text, Color& value) {
    const auto color = Color::TryParse(text);
    if (color) value = *color;
    return color.has_value();
}
