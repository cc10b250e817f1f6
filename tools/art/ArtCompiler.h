#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/drawing/Sprite.h"

/// Turns the sheets of an art folder into what `SpriteLibrary` reads. A sheet is named by its path in that folder,
/// without the extension. Mistakes are thrown as `ArtError`.
class ArtCompiler {
public:
    explicit ArtCompiler(std::filesystem::path artFolder) : _artFolder(std::move(artFolder)) {}

    /// Writes the sheet's pixels, and the list of its sprites for `WriteIndex`.
    void Compile(const std::string& sheet, const std::filesystem::path& output) const;
    /// Joins the lists of compiled sheets, and refuses a name that is used twice.
    void WriteIndex(std::span<const std::string> sheets, const std::filesystem::path& output) const;
    /// The sprites of any SVG file, in the art folder or not.
    std::vector<Sprite> Draw(const std::filesystem::path& file) const;
    /// One square sprite of a sheet, drawn `side` pixels across, as a desktop icon.
    Bitmap DrawIcon(const std::string& sheet, std::string_view sprite, int side) const;

private:
    std::filesystem::path SourceOf(const std::string& sheet) const { return _artFolder / (sheet + ".svg"); }
    std::filesystem::path SharedFolder() const { return _artFolder / "shared"; }

    std::filesystem::path _artFolder;
};
