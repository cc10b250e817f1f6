#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// A mistake in a recipe. The reader adds the file and the line.
struct RecipeError : std::runtime_error {
    template <typename... Args>
    explicit RecipeError(fmt::format_string<Args...> format, Args&&... args)
        : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

struct Glide {
    double from = 0;
    double to = 0;
};

/// A note, a chord, a rest (no pitches) or a bar line.
struct Figure {
    std::vector<Glide> pitches;
    double steps = 1;
    bool isBarLine = false;
};

using Phrase = std::vector<Figure>;
using Phrases = std::map<std::string, Phrase, std::less<>>;

std::vector<std::string_view> Split(std::string_view text, char separator);

/// Reads "0.25" or "1/4", which must lie between the two bounds.
double ParseNumber(std::string_view text, double lowest, double highest);

/// Reads words such as `C5`, `C4+E4+G4:2`, `C4>C6`, `.`, `|` and `$theme`.
Phrase ParsePhrase(std::span<const std::string> words, const Phrases& known);
