/*
 * Turns sheets into sprite files in two passes. `Compile` writes for each sheet one file of packed
 * pixels and a list that says where in it each sprite lies; `WriteIndex` then reads those lists
 * back and joins them, so it needs the same output folder and sheets that are already compiled.
 * `Draw` and `DrawIcon` go straight from SVG to pictures in memory and write nothing.
 */
#include "art/ArtCompiler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "art/Rasterise.h"
#include "art/Sheet.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/Texture.h"

namespace {

constexpr const char* ListExtension = ".sprites";

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the check, since a full disk may only show when the buffer is written out;
    // the destructor would swallow that error.
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
}

/// The sprite, and after it its held look when it has one: cut to the same box, so that one stands in for the other.
std::vector<Sprite> RasteriseWithHeld(const SpriteSource& source) {
    std::vector<Sprite> sprites{Rasterise(source)};
    if (source.heldMarkup.empty()) return sprites;
    SpriteSource held = source;
    held.name += SpriteIndexEntry::HeldSuffix;
    held.markup = source.heldMarkup;
    const Rect& bounds = sprites.front().Bounds();
    // Bounds have y up and a box has y down, so the two ends swap and change sign: -10 to 30
    // becomes -30 to 10. With a box set, `Rasterise` does not trim the held look to its own ink.
    held.box = Rect{{bounds.min.x, -bounds.max.y}, {bounds.max.x, -bounds.min.y}};
    sprites.push_back(Rasterise(held));
    return sprites;
}

}  // namespace

void ArtCompiler::Compile(const std::string& sheet, const std::filesystem::path& output) const {
    const Sheet parsed(SourceOf(sheet), SharedFolder());
    std::ostringstream list;
    std::string pixels;
    for (const SpriteSource& source : parsed.Sprites()) {
        for (const Sprite& sprite : RasteriseWithHeld(source)) {
            const std::string packed = sprite.GetTexture()->Pixels()->ToPacked();
            list << SpriteIndexEntry{.name = sprite.Name(),
                                     .sheet = sheet,
                                     .line = source.place.Line(),
                                     .bounds = sprite.Bounds(),
                                     .borders = sprite.SliceBorders(),
                                     .pixelSize = sprite.GetTexture()->Size(),
                                     .offset = pixels.size(),
                                     .length = packed.size()};
            // Comes after the entry, whose offset is the size so far: packed lengths of 300 and
            // 200 give offsets 0 and 300.
            pixels += packed;
        }
    }
    WriteFile(output / (sheet + SpriteIndexEntry::PixelsExtension), pixels);
    WriteFile(output / (sheet + ListExtension), list.str());
}

void ArtCompiler::WriteIndex(std::span<const std::string> sheets, const std::filesystem::path& output) const {
    // Keyed by name across all the sheets. Held looks are listed under their own names, so they
    // can clash as well.
    std::map<std::string, SpriteIndexEntry> seen;
    std::ostringstream index;
    for (const std::string& sheet : sheets) {
        std::istringstream list(SourceFile(output / (sheet + ListExtension)).Text());
        for (SpriteIndexEntry entry; list >> entry;) {
            // A failed `emplace` keeps the first entry, which lets the message point to both
            // drawings.
            if (const auto [first, isNew] = seen.emplace(entry.name, entry); !isNew) {
                throw ArtError(SourceOf(sheet), entry.line,
                               fmt::format("the sprite '{}' is already drawn at {}:{}", entry.name,
                                           SourceOf(first->second.sheet).string(), first->second.line));
            }
            index << entry;
        }
    }
    // Reached only when no name repeats, so a clash leaves an earlier index as it was.
    WriteFile(output / SpriteIndexEntry::IndexFile, index.str());
}

Bitmap ArtCompiler::DrawIcon(const std::string& sheet, std::string_view sprite, int side) const {
    const Sheet parsed(SourceOf(sheet), SharedFolder());
    const auto source = std::ranges::find(parsed.Sprites(), sprite, &SpriteSource::name);
    if (source == parsed.Sprites().end()) throw ArtError(SourceOf(sheet), 1, fmt::format("no sprite '{}'", sprite));
    const std::optional<Rect>& box = source->box;
    if (!box || box->Size().x != box->Size().y) {
        source->place.Fail(fmt::format("the icon '{}' needs a square data-box", sprite));
    }
    SpriteSource scaled = *source;
    // Replaces the sheet's own scale: a box 64 units wide at 256 pixels gives 4 pixels per unit.
    // The box must be square for the height to come to `side` too.
    scaled.pixelsPerUnit = static_cast<float>(side) / box->Size().x;
    return *Rasterise(scaled).GetTexture()->Pixels();
}

std::vector<Sprite> ArtCompiler::Draw(const std::filesystem::path& file) const {
    const Sheet parsed(file, SharedFolder());
    std::vector<Sprite> sprites;
    for (const SpriteSource& source : parsed.Sprites())
        std::ranges::move(RasteriseWithHeld(source), std::back_inserter(sprites));
    return sprites;
}
