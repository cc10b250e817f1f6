#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Geometry.h"

/// A command that could not be read or did not succeed.
struct DriveError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a command's name, taken one by one. Each operation throws a `DriveError` when its word is missing
/// or of the wrong kind.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }

    /// Double quotes hold a word with spaces together.
    std::string Word();
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    int Integer();
    double Number();
    /// Not negative.
    double Seconds();
    /// Two numbers in window pixels, from the top left as in a screenshot. Gives the screen point.
    Vec2 Point();
    /// All that is left, as it stands.
    std::string Rest();

private:
    std::string_view _rest;
};
