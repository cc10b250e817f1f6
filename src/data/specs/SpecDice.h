#pragma once

#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "core/Dice.h"

/// Reads a row's dice. A malformed text gives nothing and logs `errorFormat`, with the row's id as {0} and the text
/// as {1}: one bad row must not stop the build.
std::optional<Dice> TryParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat,
                                     int id);

/// As `TryParseSpecDice`, but a malformed text gives an empty die.
Dice ParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat, int id);
