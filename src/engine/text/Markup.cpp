/*
 * Splits marked-up text into plain text and spans of style in one pass. Read tries each "<" as the
 * start of a tag: Open adds a span that begins at the current length of the plain text, and Close
 * sets its end. Whatever neither accepts is copied as text. Spans stand in the order their tags
 * opened, so an inner tag comes after the one around it.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <utility>

#include "base/text/Parse.h"

namespace {

constexpr int LargestSize = 500;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"}, {"grey", "#808080"}, {"red", "#FF0000"},    {"orange", "#FFA500"},
    {"yellow", "#FFFF00"}, {"green", "#008000"}, {"blue", "#0000FF"}, {"purple", "#800080"},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : ColorNames) {
        if (name == text) return Color::TryParse(code);
    }
    return Color::TryParse(text);
}

// Sizes from 1 to 500 count; for others the tag stays in the text.
std::optional<float> ParseSize(std::string_view text) {
    const std::optional<int> size = Text::TryParse<int>(text);
    if (!size || *size < 1 || *size > LargestSize) return std::nullopt;
    return static_cast<float>(*size);
}

class MarkupReader {
public:
    MarkedText Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && TakeTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Only one byte is given up, so a tag can still begin inside a refused one: "<<b>"
                // gives a "<" and then opens bold.
                _result.plain += text.front();
                text.remove_prefix(1);
            }
        }
        // Tags left open run to the end of the text.
        for (const OpenTag& tag : _open) _result.spans[tag.span].end = Length();
        return std::move(_result);
    }

private:
    struct OpenTag {
        // Points into the text given to Read, which must outlive the reader's work.
        std::string_view name;
        size_t span;
    };

    int Length() const { return static_cast<int>(_result.plain.size()); }

    bool TakeTag(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // "color=red" gives "red". The min keeps a tag without "=", such as "b", from starting
        // past its end.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        const MarkedText::Span span{.begin = Length(),
                                    .color = name == "color" ? ParseColor(value) : std::nullopt,
                                    .size = name == "size" ? ParseSize(value) : std::nullopt,
                                    .bold = tag == "b",
                                    .italic = tag == "i"};
        if (!span.color && !span.size && !span.bold && !span.italic) return false;
        _open.push_back({name, _result.spans.size()});
        _result.spans.push_back(span);
        return true;
    }

    // Ends the latest open tag of that name, whatever opened since, so tags may cross:
    // "<b>x<i>y</b>z</i>" makes 0 to 2 bold and 1 to 3 italic.
    bool Close(std::string_view name) {
        const auto tag = std::find_if(_open.rbegin(), _open.rend(), [&](const OpenTag& t) { return t.name == name; });
        if (tag == _open.rend()) return false;
        _result.spans[tag->span].end = Length();
        // The base of a reverse iterator is one element further on, hence the step before
        // converting.
        _open.erase(std::next(tag).base());
        return true;
    }

    MarkedText _result;
    std::vector<OpenTag> _open;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}
