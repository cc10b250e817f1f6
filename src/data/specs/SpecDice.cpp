#include "data/specs/SpecDice.h"

#include <stdexcept>

#include "core/SRLog.h"

std::optional<Dice> TryParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat,
                                     int id) {
    try {
        if (std::optional<Dice> dice = Dice::TryParse(text)) return dice;
    } catch (const std::invalid_argument&) {
        // A face that is no number is reported like any other malformed text.
    }
    SRLog::LogErrorFormat(errorFormat, id, text);
    return std::nullopt;
}

Dice ParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat, int id) {
    return TryParseSpecDice(text, errorFormat, id).value_or(Dice());
}
