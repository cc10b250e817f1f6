#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

/// A text without its tags, and what they said.
struct MarkedText {
    /// A stretch of the text, in bytes. Where two overlap, the later holds.
    struct Span {
        int begin = 0;
        int end = 0;
        std::optional<Color> color;
        std::optional<float> size;
        bool bold = false;
        bool italic = false;
    };

    std::string plain;
    std::vector<Span> spans;
};

/// Reads `<color=#RRGGBB>` (or a common colour's name), `<size=N>`, `<b>` and `<i>`, each up to its closing tag or the
/// end. Everything else, a faulty tag too, is text.
MarkedText ParseMarkup(std::string_view text);
