#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/drawing/Sprite.h"

inline constexpr char DefaultFontFamily[] = "Lato";

enum class FontWeight { Black, Bold };

/// All that decides where the letters of a text go. Lengths are in units.
struct TextBlock {
    std::string text;
    bool hasMarkup = true;
    std::string family = DefaultFontFamily;
    FontWeight weight = FontWeight::Black;
    float fontSize = 24;
    float lineSpacing = 1;
    /// Where shorter lines go: 0 is left, 0.5 the centre and 1 right.
    float alignment = 0.5f;
    /// With none, lines end only at line breaks.
    std::optional<float> wrapWidth;
    /// The height the lines have room for, if any: Japanese keeps its phrases whole where they fit it, though they
    /// take a line more than breaking between letters would.
    std::optional<float> heightRoom;
    /// A tag such as "ja" or "zh-TW", which picks the regional forms of Chinese characters.
    std::string language;

    friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

/// How letters are painted.
struct TextInk {
    Color color;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 2;
    Color shadow{0, 0, 0, 0};
    Vec2 shadowOffset{0, -2};

    friend bool operator==(const TextInk&, const TextInk&) = default;
};

/// Sets text in the block's family, with Noto Sans CJK for what that lacks. Lines break alike at every scale.
namespace Typesetter {

/// The box around the lines, without outline and shadow.
Vec2 Measure(const TextBlock& block);
/// The words that lines in `language` keep whole where a line can hold them: the game's names, which a Chinese or
/// Japanese line would otherwise break between any two letters, as in "命の|火花". They hold from the next text set.
void KeepWordsWhole(const std::string& language, std::vector<std::string> words);
/// How often the words kept whole have changed: a text painted before a change may break its lines where the same text
/// set now does not.
std::uint64_t WordsKeptWholeChanges();
/// The letters of each line as the block sets them, without markup.
std::vector<std::string> Lines(const TextBlock& block);
/// The largest size, in whole steps down from the block's own, at which it fits `box` with no word cut in two; else
/// `smallest`.
float LargestFittingSize(TextBlock block, Vec2 box, float smallest);
/// The sprite's pivot is the top left corner of the measured box. Empty when there is nothing to see.
Sprite Rasterise(const TextBlock& block, const TextInk& ink, float pixelsPerUnit);

}  // namespace Typesetter
