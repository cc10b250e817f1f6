/*
 * Collects the names that tables may use for skins and sounds by scanning the content's source
 * files. The constructor does all the reading and fills three sets, which the lookups then only
 * query. Files that do not parse and outdated entries in the undrawn list go to the problems.
 */
#include "tables/Assets.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "base/text/Text.h"

namespace Tables {

Assets::Assets(const Path& content, Problems& problems) {
    // The padding with spaces matches `sprite` as a whole word of the class attribute, so a class
    // such as `sprites` does not count.
    ReadNames(content / "art", ".svg", "//*[contains(concat(' ', @class, ' '), ' sprite ')]/@id", problems);
    ReadNames(content / "templates", ".xml", "//Template/@name", problems);
    ReadSounds(content / "sound");
    // Comes last because it compares its entries with the drawn names gathered above.
    ReadUndrawn(content / "art" / "undrawn.txt", problems);
}

bool Assets::HasSkin(const std::string& skin, const std::string& sprite) const {
    // Listing a skin covers all its levels at once, while listing a sprite covers that level
    // alone.
    return _drawn.contains(sprite) || _undrawn.contains(sprite) || _undrawn.contains(skin);
}

void Assets::ReadNames(const Path& folder, std::string_view extension, const char* query, Problems& problems) {
    for (const FileInfo& file : Files::ListTree(folder)) {
        if (file.path.extension() != extension) continue;
        const std::string text = Files::ReadText(file.path);
        pugi::xml_document document;
        if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
            // The parser gives an offset; the line is the number of line breaks before it, plus
            // one.
            const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
            problems.Add({file.path, static_cast<int>(line)}, "{}", result.description());
        }
        for (const pugi::xpath_node& found : document.select_nodes(query)) _drawn.insert(found.attribute().value());
    }
}

void Assets::ReadSounds(const Path& folder) {
    for (const FileInfo& file : Files::ListTree(folder)) {
        if (file.path.extension() != ".sound") continue;
        for (const std::string& line : Text::Split(Files::ReadText(file.path), '\n')) {
            std::istringstream words(line);
            std::string keyword;
            std::string name;
            if (words >> keyword >> name && keyword == "sound") _sounds.insert(name);
        }
    }
}

void Assets::ReadUndrawn(const Path& file, Problems& problems) {
    if (!Files::Exists(file)) return;
    int lineNumber = 0;
    for (const std::string& line : Text::Split(Files::ReadText(file), '\n')) {
        ++lineNumber;
        const std::string name = Text::Trim(line);
        if (name.empty() || name.starts_with('#')) continue;
        // The first level stands for a levelled skin: `tree` counts as drawn once `tree_1` exists.
        if (_drawn.contains(name) || _drawn.contains(name + "_1")) {
            problems.Add({file, lineNumber}, "'{}' has been drawn: take it off this list", name);
        }
        _undrawn.insert(name);
    }
}

}  // namespace Tables
