#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/Notation.h"
#include "sound/Score.h"

/// The instruments and phrases that recipes can name.
struct Kit {
    std::map<std::string, std::shared_ptr<Instrument>, std::less<>> instruments;
    Phrases phrases;
};

/// Reads one file: adds its instruments and phrases to `kit`, and its sounds to `scores`. A mistake is thrown as
/// "file:line: reason".
void ReadRecipes(std::istream& text, const std::filesystem::path& file, Kit& kit, std::vector<Score>& scores);
