/*
 * Fills a map of templates by name, from XML texts and from a folder whose reading is put off.
 * Find and All read the folder first, so even a const lookup may touch the disk and throw; Add
 * leaves it unread. Both sources go through Define, which checks each definition before it enters
 * the map.
 */
#include "engine/templates/TemplateLibrary.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/templates/Xml.h"

const Template* TemplateLibrary::Find(std::string_view name) const {
    ReadFolder();
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : &found->second;
}

std::vector<const Template*> TemplateLibrary::All() const {
    ReadFolder();
    std::vector<const Template*> all;
    all.reserve(_templates.size());
    for (const auto& [name, entry] : _templates) all.push_back(&entry);
    return all;
}

void TemplateLibrary::Add(std::string_view xml, std::string_view source) {
    Define(Xml::Parse(xml, source));
}

void TemplateLibrary::ReadFolder() const {
    if (_unreadFolder.empty()) return;
    // Sorted, so that which of two files with the same name is blamed does not hang on the disk's
    // order. The exchange empties the path before the walk, so later calls return at once.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::exchange(_unreadFolder, {}))) {
        if (entry.path().extension() == ".xml") files.insert(entry.path());
    }
    for (const std::filesystem::path& file : files) Define(Xml::ReadFile(file));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers hand over what they parsed, and each is moved on.
void TemplateLibrary::Define(std::vector<Properties> definitions) const {
    for (Properties& definition : definitions) {
        if (definition.Name() != "Template") {
            definition.Fail(fmt::format("<{}> must be inside a <Template>", definition.Name()));
        }
        if (definition.Children().size() != 1) definition.Fail("a <Template> holds exactly one element, its root");
        const auto name = definition.Require<std::string>("name");
        if (const auto known = _templates.find(name); known != _templates.end()) {
            definition.Fail(fmt::format("'{}' is already defined at {}", name, known->second.Definition().Location()));
        }
        // The map's nodes do not move, so pointers from Find and All outlast later additions.
        _templates.try_emplace(name, *this, std::move(definition));
    }
}
