/*
 * Splits the text at commas and keeps the pieces that parse, in order: "3,x,5" gives 3 and 5.
 */
#include "data/specs/SpecNumberList.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"

std::vector<int> ParseNumberList(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view piece : Text::SplitViews(text, ",")) {
        if (const auto number = Text::TryParse<int>(piece)) numbers.push_back(*number);
    }
    return numbers;
}
