/*
 * Cuts a command line into words from the front. Word does the cutting, and the typed readers
 * convert what it returns or throw a DriveError. What is left is kept as a view, so the text
 * passed in must outlive the object.
 */
#include "driver/Arguments.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "engine/scene/World.h"

namespace {

template <typename T>
T ParseWord(const std::string& word, std::string_view kind) {
    if (const auto value = Text::TryParse<T>(word)) return *value;
    throw DriveError(fmt::format("'{}' is not {}", word, kind));
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Text::TrimView(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw DriveError("an argument is missing");
    const bool isQuoted = _rest.front() == '"';
    if (isQuoted) _rest.remove_prefix(1);
    // With "a b" 3 the opening quote is already gone, so end is 3, the word is a b, and 3 is left.
    const size_t end = _rest.find_first_of(isQuoted ? "\"" : " \t");
    if (isQuoted && end == _rest.npos) throw DriveError("a quote is not closed");

    const std::string word(_rest.substr(0, end));
    _rest = end == _rest.npos ? "" : Text::TrimView(_rest.substr(end + 1));
    return word;
}

bool Arguments::Accept(std::string_view word) {
    // Reads from a copy, so a word that does not match stays for the next reader.
    if (IsEmpty() || Arguments(*this).Word() != word) return false;
    Word();
    return true;
}

int Arguments::Integer() {
    return ParseWord<int>(Word(), "a whole number");
}

double Arguments::Number() {
    return ParseWord<double>(Word(), "a number");
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw DriveError("time cannot run backwards");
    return seconds;
}

Vec2 Arguments::Point() {
    const double x = Number();
    const double y = Number();
    // Flips y: at a screen height of 720, a y of 100 becomes 620.
    return {x, World::Current().ScreenSize().y - y};
}

std::string Arguments::Rest() {
    return std::string(std::exchange(_rest, {}));
}
