/*
 * Turns the text of a template's properties into anchors, alignments, borders and fits. The
 * readers that fill a field leave its default when the key is absent.
 */
#include "engine/widgets/WidgetProperties.h"

#include <cctype>

std::optional<Anchors> FindAnchors(const Properties& properties, std::string_view key) {
    const std::optional<std::string> text = properties.Find<std::string>(key);
    if (!text) return std::nullopt;
    // What does not start with a letter, such as a digit, a sign or nothing, is read as four
    // numbers. The cast is needed because `isalpha` is undefined for negative characters.
    if (text->empty() || !std::isalpha(static_cast<unsigned char>(text->front()))) {
        const auto corners = properties.Require<Vec4>(key);
        // "0 0 1 0.5" spans the full width and the lower half.
        return Anchors{{corners.x, corners.y}, {corners.z, corners.w}};
    }

    using namespace Anchor;
    Anchors anchors;
    // An unknown word is reported through `Fail` with the list of names.
    ReadChoice(properties, key, anchors,
               {{"top-left", TopLeft},
                {"top", Top},
                {"top-right", TopRight},
                {"left", Left},
                {"center", Center},
                {"centre", Center},
                {"right", Right},
                {"bottom-left", BottomLeft},
                {"bottom", Bottom},
                {"bottom-right", BottomRight},
                {"stretch", Stretch},
                {"stretch-x", StretchX},
                {"stretch-y", StretchY},
                {"stretch-top", StretchTop},
                {"stretch-bottom", StretchBottom},
                {"stretch-left", StretchLeft},
                {"stretch-right", StretchRight}});
    return anchors;
}

void ReadAlignment(const Properties& properties, Vec2& alignment) {
    // Anchors that span a range align to its middle: "0 0 1 0.5" gives (0.5, 0.25).
    if (const std::optional<Anchors> anchors = FindAnchors(properties, "align")) alignment = anchors->Centre();
}

void ReadBorders(const Properties& properties, std::string_view key, Borders& borders) {
    // Replaces all four sides together.
    if (const auto sides = properties.Find<Vec4>(key)) borders = {sides->x, sides->y, sides->z, sides->w};
}

void ReadFit(const Properties& properties, ContentFit& fit) {
    ReadChoice(properties, "fit", fit,
               {{"none", {false, false}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
}
