/*
 * Fills a library from an index, one sprite for each entry, and finds sprites by name. Building it
 * reads no pixels: each texture gets a function that knows its range of the sheet's file and reads
 * it whenever pixels are asked for. So an index that cannot be opened throws at once, while a
 * damaged pixel file shows up only later, as a logged error and a bitmap of one pixel.
 */
#include "engine/drawing/SpriteLibrary.h"

#include <fstream>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/Texture.h"

namespace {

std::string ReadRange(const std::filesystem::path& file, std::size_t offset, std::size_t length) {
    const std::size_t size = std::filesystem::file_size(file);
    // Subtracting, once offset is known not to exceed size, avoids the overflow that offset +
    // length could have. With a size of 100 and an offset of 90, a length of 10 passes and 11
    // throws.
    if (offset > size || length > size - offset) throw std::runtime_error("The file is cut short");
    std::string bytes(length, '\0');
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(length));
    return bytes;
}

std::filesystem::path PixelsFile(const std::filesystem::path& folder, const std::string& sheet) {
    return folder / (sheet + SpriteIndexEntry::PixelsExtension);
}

/// Where a sprite's pixels lie: what its texture keeps until they are read. The sheet's file is shared by its sprites.
struct PixelsPlace {
    std::shared_ptr<const std::filesystem::path> file;
    std::string name;
    std::size_t offset;
    std::size_t length;
    Vec2Int size;
};

/// Damaged art costs one picture, not the whole frame.
Bitmap LoadPixels(const PixelsPlace& place) {
    try {
        return Bitmap::FromPacked(ReadRange(*place.file, place.offset, place.length), place.size);
    } catch (const std::runtime_error& error) {
        // A file that is not there ends up here too, since the filesystem_error from file_size is
        // a runtime_error.
        Log::Error("Cannot load the sprite '{}' from {}: {}", place.name, place.file->string(), error.what());
        return Bitmap({1, 1});
    }
}

}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / SpriteIndexEntry::IndexFile;
    std::ifstream index(file);
    std::map<std::string, std::shared_ptr<const std::filesystem::path>, std::less<>> sheets;
    for (SpriteIndexEntry entry; index >> entry;) {
        auto& sheet = sheets[entry.sheet];
        if (!sheet) sheet = std::make_shared<const std::filesystem::path>(PixelsFile(folder, entry.sheet));
        PixelsPlace place{sheet, entry.name, entry.offset, entry.length, entry.pixelSize};
        auto texture =
            std::make_shared<Texture>(entry.pixelSize, [place = std::move(place)] { return LoadPixels(place); });
        Add(Sprite(std::move(texture), entry.bounds, entry.borders, std::move(entry.name)));
    }
    // A file that did not open, or a field that does not parse midway, ends the loop short of the
    // end of input.
    if (!index.eof()) throw std::runtime_error("Cannot read " + file.string());
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? Sprite() : found->second;
}

Sprite SpriteLibrary::Get(std::string_view name) const {
    Sprite sprite = Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("There is no sprite named '{}'", name));
    return sprite;
}

void SpriteLibrary::Add(Sprite sprite) {
    // A taken name leaves the map as it was and throws before the list grows, so both keep holding
    // the same sprites.
    if (!_byName.emplace(sprite.Name(), sprite).second) {
        throw std::runtime_error(fmt::format("There are two sprites named '{}'", sprite.Name()));
    }
    _all.push_back(std::move(sprite));
}
