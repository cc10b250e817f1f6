#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Template.h"

/// All the templates, by name; installed through `Ambient`. Its operations throw a `ContentError` for a file that is
/// not well formed and for a name that is given twice.
class TemplateLibrary {
public:
    TemplateLibrary() = default;
    /// Holds the templates of every XML file in and below a folder. They are read when the first one is asked for.
    explicit TemplateLibrary(std::filesystem::path folder) : _unreadFolder(std::move(folder)) {}
    TemplateLibrary(const TemplateLibrary&) = delete;

    /// Null when there is none of that name.
    const Template* Find(std::string_view name) const;
    /// Sorted by name.
    std::vector<const Template*> All() const;

    /// Adds the templates of an XML text. `source` names it in messages.
    void Add(std::string_view xml, std::string_view source = "text");

    /// True the first time that a fault of what is made from these templates is reported under this key.
    bool IsFirstReport(std::string key) const { return _reported.insert(std::move(key)).second; }

private:
    void ReadFolder() const;
    void Define(std::vector<Properties> definitions) const;

    mutable std::filesystem::path _unreadFolder;
    mutable std::map<std::string, Template, std::less<>> _templates;
    mutable std::set<std::string, std::less<>> _reported;
};
