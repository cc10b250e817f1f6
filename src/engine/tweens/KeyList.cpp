/*
 * Splits the `keys` text at commas, then at the colon, into a time and its words, and ends in
 * `Fail` at the first entry that does not fit.
 */
#include "engine/tweens/KeyList.h"

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "engine/scene/Properties.h"

std::vector<WrittenKey> ReadKeyList(const Properties& properties) {
    std::vector<WrittenKey> keys;
    for (const std::string& entry : Text::Split(properties.Require<std::string>("keys"), ',')) {
        const std::vector<std::string> halves = Text::Split(entry, ':');
        if (halves.size() != 2 || Text::IsBlank(halves[1])) {
            properties.Fail(fmt::format("the key '{}' does not read 'time: value'", Text::Trim(entry)));
        }
        const float time = ReadKeyNumber(properties, halves[0]);
        // The test is strict, so equal times pass: `0: a, 1: b, 1: c` gives three keys in the
        // order in which they are written.
        if (!keys.empty() && time < keys.back().time) properties.Fail("the keys are not in order of time");
        keys.push_back({time, Text::SplitNonEmpty(Text::Trim(halves[1]), ' ')});
    }
    return keys;
}

float ReadKeyNumber(const Properties& properties, const std::string& word) {
    const std::optional<float> number = Text::TryParse<float>(word);
    if (!number) properties.Fail(fmt::format("'{}' in the keys is not a number", Text::Trim(word)));
    return *number;
}
