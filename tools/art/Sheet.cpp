/*
 * Reads an SVG sheet with the shared SVG and CSS files, and makes each sprite group into markup
 * that can be drawn without the rest. Loading comes first and records ids, classes and the
 * references in style sheets; only then is each sprite read, and its references followed through
 * those records. Definitions and places point into the stored files and documents, which must stay
 * where they are while they are used. A mistake is reported through `Place::Fail`, with the place
 * in the source where it was found.
 */
#include "art/Sheet.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

constexpr float DefaultPixelsPerUnit = 1.5f;

// Captures `leaf` from `url(#leaf)`, with or without quotes. A `url` that does not start with a
// number sign is not matched.
const std::regex UrlReference(R"re(url\(\s*["']?#([^)"'\s]+))re");
// The name must begin with a letter or an underscore, so the fraction in `0.5` is not taken for a
// class.
const std::regex ClassSelector(R"(\.([A-Za-z_][\w-]*))");
const std::regex LeadingTranslate(R"(^\s*translate\s*\([^)]*\)[\s,]*)");

Place PlaceOf(pugi::xml_node node, const SourceFile& file) {
    return {&file, node.offset_debug()};
}

/// Calls `visit` with the first group of each match, and where the match begins.
void ForEachMatch(std::string_view text, const std::regex& pattern, auto visit) {
    for (std::cregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        visit(match->str(1), match->position());
    }
}

// Visits an element before its children, in document order, and passes over text and comments.
void ForEachElement(pugi::xml_node element, const auto& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
    }
}

std::vector<std::string> ClassesOf(pugi::xml_node element) {
    std::istringstream words(element.attribute("class").value());
    return {std::istream_iterator<std::string>(words), {}};
}

bool IsSprite(pugi::xml_node element) {
    return std::ranges::count(ClassesOf(element), "sprite") > 0;
}

template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(pugi::xml_node element, const char* name, const SourceFile& file) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    std::istringstream words(attribute.value());
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    // Too few numbers set the fail state, and anything left over is caught by reading one word
    // more. Only white space separates them: `1,2,3,4` is refused at the first comma. A missing
    // attribute is no mistake and gives none.
    if (std::string rest; words.fail() || words >> rest) {
        PlaceOf(element, file).Fail(fmt::format("{} takes {} number{}", name, Count, Count == 1 ? "" : "s"));
    }
    return numbers;
}

/// The translation only lays the sheet out; without it, a sprite stands on its pivot wherever it is used.
void MoveToOrigin(pugi::xml_node group) {
    pugi::xml_attribute transform = group.attribute("transform");
    // Only a translation at the very start goes: `translate(40 10) scale(2)` becomes `scale(2)`,
    // while one after another transform stays. A group without the attribute gives an empty text,
    // and there is nothing to remove.
    const std::string rest = std::regex_replace(transform.value(), LeadingTranslate, "");
    if (rest.empty()) {
        group.remove_attribute(transform);
    } else {
        transform.set_value(rest.c_str());
    }
}

// The node itself counts as well as its ancestors.
bool IsWithinAny(pugi::xml_node node, const std::set<pugi::xml_node>& elements) {
    for (; node; node = node.parent()) {
        if (elements.contains(node)) return true;
    }
    return false;
}

/// The root's presentation attributes, which its sprites inherit, as the start of a group.
std::string OpeningGroup(pugi::xml_node root) {
    // These describe the sheet as a whole. `Rasterise` gives each sprite a size and view of its
    // own, while attributes such as `fill` must be kept or the sprite would change its look.
    static const std::set<std::string_view> viewportAttributes{"id", "width", "height", "viewBox", "version"};
    std::string tag = "<g";
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("xmlns") || viewportAttributes.contains(name)) continue;
        tag += fmt::format(R"( {}="{}")", name, attribute.value());
    }
    return tag + ">";
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& file, const std::filesystem::path& sharedFolder) {
    // Shared files go first, so that the sheet's own ids can then take the place of shared ones.
    AddShared(sharedFolder);
    const pugi::xml_node root = AddDocument(file, true);
    // `AddDocument` has just added the sheet, so it is the last file.
    const SourceFile& source = _files.back();

    std::vector<pugi::xml_node> groups;
    ForEachElement(root, [&](pugi::xml_node element) {
        if (!IsSprite(element)) return;
        // `MarkupOf` takes the group's parent for the root and copies only its attributes; those
        // of a group in between would be lost.
        if (element.parent() != root || std::string_view(element.name()) != "g") {
            PlaceOf(element, source).Fail("a sprite must be a <g> directly inside <svg>");
        }
        MoveToOrigin(element);
        groups.push_back(element);
    });
    if (groups.empty()) PlaceOf(root, source).Fail(R"(the sheet has no <g class="sprite">)");
    // Waits until all groups have moved to their origin, since one sprite's markup can include
    // another that it refers to.
    for (const pugi::xml_node group : groups) _sprites.push_back(ReadSprite(group, source));
}

Sheet::~Sheet() = default;

void Sheet::AddShared(const std::filesystem::path& folder) {
    // A folder is listed in no fixed order. Sorting keeps the style sheets in the same order
    // everywhere, which matters because a later rule can override an earlier one.
    const std::set<std::filesystem::path> sorted(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& path : sorted) {
        if (path.extension() == ".svg") AddDocument(path, false);
        if (path.extension() == ".css") {
            const SourceFile& file = _files.emplace_back(path);
            AddStyle(file.Text(), {&file, 0});
        }
    }
}

// Stores the file and its document before parsing, as places and definitions keep pointers to
// them. With `hidesShared`, an id may replace one from another file, but not one from the same
// file; without it, any repeated id is refused.
pugi::xml_node Sheet::AddDocument(const std::filesystem::path& path, bool hidesShared) {
    const SourceFile& file = _files.emplace_back(path);
    pugi::xml_document& document = _documents.emplace_back();
    const pugi::xml_parse_result parsed = document.load_buffer(file.Text().data(), file.Text().size());
    if (!parsed) Place{&file, parsed.offset}.Fail(parsed.description());

    ForEachElement(document.document_element(), [&](pugi::xml_node element) {
        if (std::string_view(element.name()) == "style") AddStyle(element.text().get(), PlaceOf(element, file));
        // The parser accepts a repeated attribute, so it has to be looked for here.
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (names.insert(attribute.name()).second) continue;
            PlaceOf(element, file).Fail(fmt::format("the attribute '{}' is given twice", attribute.name()));
        }

        const std::string id = element.attribute("id").value();
        if (id.empty()) return;
        const auto earlier = _definitions.find(id);
        if (earlier != _definitions.end() && (!hidesShared || earlier->second.file == &file)) {
            const Place first = PlaceOf(pugi::xml_node(earlier->second.element), *earlier->second.file);
            PlaceOf(element, file)
                .Fail(
                    fmt::format("the id '{}' is already used at {}:{}", id, first.file->Path().string(), first.Line()));
        }
        // There is one table for all files, so a shared drawing that refers to a replaced id gets
        // the sheet's version as well.
        _definitions[id] = {element.internal_object(), &file};
    });
    return document.document_element();
}

// All style sheets are joined into one text that goes into the markup of each sprite. Whatever
// they refer to is therefore needed by each sprite too, and is kept with its place for the message
// if nothing has that id.
void Sheet::AddStyle(std::string_view css, Place start) {
    _css += css;
    ForEachMatch(css, ClassSelector, [&](std::string name, std::ptrdiff_t) { _classes.insert(std::move(name)); });
    ForEachMatch(css, UrlReference, [&](std::string id, std::ptrdiff_t position) {
        _cssReferences.push_back({std::move(id), {start.file, start.offset + position}});
    });
}

SpriteSource Sheet::ReadSprite(pugi::xml_node group, const SourceFile& file) const {
    SpriteSource sprite{group.attribute("id").value(), PlaceOf(group, file), DefaultPixelsPerUnit};
    if (sprite.name.empty()) sprite.place.Fail("a sprite needs an id");

    // The root comes before the group, so the nearer value wins: 2 on the root and 3 on the group
    // give 3, and neither leaves the default.
    for (const pugi::xml_node element : {group.parent(), group}) {
        if (const auto scale = ReadNumbers<1>(element, "data-scale", file)) sprite.pixelsPerUnit = scale->front();
    }
    if (sprite.pixelsPerUnit <= 0) sprite.place.Fail("data-scale must be above zero");

    if (const auto box = ReadNumbers<4>(group, "data-box", file)) {
        const auto [x, y, width, height] = *box;
        sprite.box = Rect::FromSize({x, y}, {width, height});
        if (sprite.box->IsEmpty()) sprite.place.Fail("data-box needs a width and a height above zero");
    }
    if (const auto slice = ReadNumbers<4>(group, "data-slice", file)) {
        if (std::ranges::min(*slice) < 0) sprite.place.Fail("data-slice takes no negative number");
        // Clockwise from the left, unlike the order in CSS, which starts at the top.
        const auto [left, top, right, bottom] = *slice;
        sprite.borders = {left, top, right, bottom};
    }
    sprite.markup = MarkupOf(group, file);
    // The attribute's presence is enough; its value is not read. The held look is the same group
    // without its shadow.
    if (group.attribute("data-held")) sprite.heldMarkup = MarkupOf(group, file, false);
    return sprite;
}

// Follows references from the group and the style sheets until nothing new turns up, then writes
// the styles, the definitions found, and the group inside a copy of the root's attributes.
std::string Sheet::MarkupOf(pugi::xml_node group, const SourceFile& file, bool withShadow) const {
    std::vector<Reference> pending = _cssReferences;
    CollectReferences(group, file, pending);
    std::set<pugi::xml_node> needed{group};
    std::map<std::string, pugi::xml_node> neededById;
    while (!pending.empty()) {
        const Reference reference = std::move(pending.back());
        pending.pop_back();
        const auto found = _definitions.find(reference.id);
        if (found == _definitions.end()) reference.place.Fail(fmt::format("nothing has the id '{}'", reference.id));
        const pugi::xml_node element(found->second.element);
        // Each element is followed once, so references in a circle come to an end. The group is in
        // the set from the start and is never written as a definition too.
        if (!needed.insert(element).second) continue;
        neededById[reference.id] = element;
        CollectReferences(element, *found->second.file, pending);
    }

    std::ostringstream markup;
    markup << "<style><![CDATA[" << _css << "]]></style><defs>";
    for (const auto& [id, element] : neededById) {
        // An element inside another needed one is printed with it; printing it again would give
        // its id twice. The test starts at the parent because the element itself is in the set.
        // The map's order by id keeps the markup the same from run to run.
        if (!IsWithinAny(element.parent(), needed)) element.print(markup, "", pugi::format_raw);
    }
    markup << "</defs>" << OpeningGroup(group.parent());
    if (withShadow) {
        group.print(markup, "", pugi::format_raw);
    } else {
        // Works on a copy, so that the loaded sheet keeps its shadows for other markup.
        pugi::xml_document copy;
        pugi::xml_node held = copy.append_copy(group);
        for (pugi::xml_node child = held.first_child(); child;) {
            // Fetched before the child may be removed, after which the child can no longer lead to
            // its sibling. Only direct children of the group are looked at.
            const pugi::xml_node next = child.next_sibling();
            if (std::ranges::count(ClassesOf(child), "shadow") > 0) held.remove_child(child);
            child = next;
        }
        held.print(markup, "", pugi::format_raw);
    }
    markup << "</g>";
    return markup.str();
}

// Adds what the element and everything below it refer to, each with the place to blame if the id
// is not found. `MarkupOf` calls it again for each definition that it reaches.
void Sheet::CollectReferences(pugi::xml_node top, const SourceFile& file, std::vector<Reference>& references) const {
    ForEachElement(top, [&](pugi::xml_node element) {
        const Place place = PlaceOf(element, file);
        for (const std::string& name : ClassesOf(element)) {
            // A mistyped class would otherwise just draw without its style, with no message.
            if (!_classes.contains(name)) place.Fail(fmt::format("no style sheet has the class '{}'", name));
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            // Covers both `href` and `xlink:href`. The number sign is cut off, so `#leaf` is
            // looked up as `leaf`; a link to another file is refused.
            if (std::string_view(attribute.name()).ends_with("href")) {
                if (!value.starts_with('#')) place.Fail("href must name an id, as in \"#leaf\"");
                references.push_back({std::string(value.substr(1)), place});
            } else if (value.find("url(") != std::string_view::npos) {
                ForEachMatch(value, UrlReference,
                             [&](std::string id, std::ptrdiff_t) { references.push_back({std::move(id), place}); });
            }
        }
    });
}
