#pragma once

#include <string>
#include <vector>

class Properties;

/// One entry of a `keys` property.
struct WrittenKey {
    float time = 0;
    std::vector<std::string> words;
};

/// Reads `keys="time: word word, time: word word"`. There is at least one, each has a word, and no time lies before
/// the one ahead of it; otherwise this throws a `ContentError`.
std::vector<WrittenKey> ReadKeyList(const Properties& properties);

/// Throws a `ContentError` when the word is no number.
float ReadKeyNumber(const Properties& properties, const std::string& word);
