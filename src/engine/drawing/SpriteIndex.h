#pragma once

#include <cstddef>
#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

#include "engine/drawing/Sprite.h"

/// One line of the index that the art compiler writes and `SpriteLibrary` reads.
struct SpriteIndexEntry {
    static constexpr const char* IndexFile = "index.txt";
    /// Added to `sheet`, names the file that holds the sheet's sprites' packed pixels (`Bitmap::ToPacked`), one
    /// sprite's after another.
    static constexpr const char* PixelsExtension = ".pixels";
    /// Added to a sprite's name, names its look without its ground shadow, where its sheet draws one.
    static constexpr const char* HeldSuffix = "-held";

    std::string name;
    /// The source's path under the art folder, without its extension.
    std::string sheet;
    int line = 0;
    Rect bounds;
    Borders borders;
    Vec2Int pixelSize{0};
    std::size_t offset = 0;
    std::size_t length = 0;

    friend std::ostream& operator<<(std::ostream& stream, const SpriteIndexEntry& entry) {
        VisitFields(entry, [&](const auto& field) { stream << field << ' '; });
        return stream << '\n';
    }

    friend std::istream& operator>>(std::istream& stream, SpriteIndexEntry& entry) {
        VisitFields(entry, [&](auto&& field) { stream >> field; });
        return stream;
    }

private:
    static void VisitFields(auto& entry, auto visit) {
        const auto each = [&](auto&&... fields) { (visit(fields), ...); };
        each(std::quoted(entry.name), std::quoted(entry.sheet), entry.line);
        each(entry.bounds.min.x, entry.bounds.min.y, entry.bounds.max.x, entry.bounds.max.y);
        each(entry.borders.left, entry.borders.top, entry.borders.right, entry.borders.bottom);
        each(entry.pixelSize.x, entry.pixelSize.y, entry.offset, entry.length);
    }
};
