/*
 * Turns the words of a recipe into numbers and figures. ParsePhrase cuts each word at its colon;
 * ParseWord reads the front as a bar line, a known phrase or a chord, and ParseNumber reads the
 * stretch behind it. No state is kept: known phrases come in as an argument, and a word that
 * cannot be read is thrown as a RecipeError.
 */
#include "sound/Notation.h"

#include <cctype>
#include <charconv>
#include <ranges>

namespace {

double ParseDecimal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) throw RecipeError("'{}' is not a number", text);
    return value;
}

double ParsePitch(std::string_view text) {
    // A letter's index is its semitone above C and the spaces stand for the black keys, so the
    // length must stay 12. C4 is 12 * (4 + 1) + 0 = 60, and Bb3 is 12 * 4 + 11 - 1 = 58.
    constexpr std::string_view Octave = "C D EF G A B";
    const bool isSharp = text.size() == 3 && text[1] == '#';
    const bool isFlat = text.size() == 3 && text[1] == 'b';
    // The size is tested first, so an empty text never reaches text[0] or back().
    const bool isWellFormed = (text.size() == 2 || isSharp || isFlat) && Octave.find(text[0]) != Octave.npos &&
                              std::isdigit(static_cast<unsigned char>(text.back()));
    if (!isWellFormed) throw RecipeError("'{}' is not a pitch such as C4, F#5 or Bb3", text);
    return Octave.size() * (text.back() - '0' + 1) + Octave.find(text[0]) + isSharp - isFlat;
}

std::vector<Glide> ParseChord(std::string_view text) {
    std::vector<Glide> chord;
    if (text == ".") return chord;
    for (const std::string_view note : Split(text, '+')) {
        const std::size_t arrow = note.find('>');
        const double from = ParsePitch(note.substr(0, arrow));
        chord.push_back({from, arrow == note.npos ? from : ParsePitch(note.substr(arrow + 1))});
    }
    return chord;
}

Phrase ParseWord(std::string_view word, const Phrases& known) {
    if (word == "|") return {Figure{.steps = 0, .isBarLine = true}};
    if (!word.starts_with('$')) return {Figure{.pitches = ParseChord(word)}};

    const auto phrase = known.find(word.substr(1));
    if (phrase == known.end()) throw RecipeError("there is no phrase '{}'", word.substr(1));
    return phrase->second;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

double ParseNumber(std::string_view text, double lowest, double highest) {
    const std::size_t slash = text.find('/');
    double value = ParseDecimal(text.substr(0, slash));
    if (slash != text.npos) value /= ParseDecimal(text.substr(slash + 1));
    // The negated test also refuses NaN, as from 0/0. The bounds apply to the quotient, not to its
    // two halves.
    if (!(value >= lowest && value <= highest)) throw RecipeError("{} is not between {} and {}", text, lowest, highest);
    return value;
}

Phrase ParsePhrase(std::span<const std::string> words, const Phrases& known) {
    Phrase phrase;
    for (const std::string_view word : words) {
        const std::size_t colon = word.find(':');
        const double stretch = colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1), 0.01, 1000);
        // ParseWord returns a copy, so stretching it leaves the known phrase as it was. Stretches
        // multiply: a figure of 2 steps inside $theme:1/2 lasts 1, and a bar line stays at 0.
        for (Figure& figure : ParseWord(word.substr(0, colon), known)) {
            figure.steps *= stretch;
            phrase.push_back(std::move(figure));
        }
    }
    return phrase;
}
