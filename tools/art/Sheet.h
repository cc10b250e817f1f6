#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/SourceFile.h"
#include "engine/drawing/Sprite.h"

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

/// One sprite of a sheet, with everything that it refers to, ready to be drawn alone.
struct SpriteSource {
    std::string name;
    Place place;
    float pixelsPerUnit;
    /// In SVG's coordinates: around the pivot, y down.
    std::optional<Rect> box;
    Borders borders;
    /// What goes inside an `<svg>` element. The sprite is the element whose id is `name`.
    std::string markup;
    /// The same without its ground shadow, for a sprite marked `data-held`: what a creature lifts over its head would
    /// otherwise look as if it lay on whatever shows behind. Empty for the others.
    std::string heldMarkup;
};

/// An SVG sheet together with the shared definitions and styles, checked for mistakes. Throws `ArtError`.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, const std::filesystem::path& sharedFolder);
    ~Sheet();

    const std::vector<SpriteSource>& Sprites() const { return _sprites; }

private:
    struct Reference {
        std::string id;
        Place place;
    };
    struct Definition {
        pugi::xml_node_struct* element;
        const SourceFile* file;
    };

    void AddShared(const std::filesystem::path& folder);
    pugi::xml_node AddDocument(const std::filesystem::path& path, bool hidesShared);
    void AddStyle(std::string_view css, Place start);
    SpriteSource ReadSprite(pugi::xml_node group, const SourceFile& file) const;
    std::string MarkupOf(pugi::xml_node group, const SourceFile& file, bool withShadow = true) const;
    void CollectReferences(pugi::xml_node element, const SourceFile& file, std::vector<Reference>& references) const;

    std::list<SourceFile> _files;
    std::list<pugi::xml_document> _documents;
    std::map<std::string, Definition> _definitions;
    std::string _css;
    std::set<std::string> _classes{"sprite"};
    std::vector<Reference> _cssReferences;
    std::vector<SpriteSource> _sprites;
};
