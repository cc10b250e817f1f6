#include "data/specs/SpecDice.h"

#include <stdexcept>

#include "core/SRLog.h"

namespace {

/// A face that is no number makes the text as malformed as any other fault does.
std::optional<Dice> TryParseWhole(std::string_view text) {
    try {
        return Dice::TryParse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<Dice> TryParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat,
                                     int id) {
    if (std::optional<Dice> dice = TryParseWhole(text)) return dice;
    SRLog::LogErrorFormat(errorFormat, id, text);
    return std::nullopt;
}

Dice ParseSpecDice(std::string_view text, fmt::format_string<int, std::string_view> errorFormat, int id) {
    return TryParseSpecDice(text, errorFormat, id).value_or(Dice());
}
