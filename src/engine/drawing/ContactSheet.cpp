/*
 * Lays sprites out in rows and draws them with Cairo onto one bitmap. `LayOut` runs first and
 * fixes the place and scale of each cell, because the sheet's height is known only from the last
 * row. `DrawContactSheet` then makes the bitmap, sets the font that `DrawName` relies on, and
 * draws each cell's picture, pivot mark and name. All places count downwards from the top, while a
 * sprite's pivot counts upwards.
 */
#include "engine/drawing/ContactSheet.h"

#include <algorithm>
#include <vector>

#include <cairo.h>

#include "engine/drawing/CairoPainter.h"
#include "engine/drawing/Texture.h"

namespace {

constexpr float Gap = 12;
constexpr float LargestSide = 420;
constexpr float FontSize = 11;
/// A generous average, so that cells can be laid out before there is a surface to measure on.
constexpr float LetterWidth = 6;
constexpr float PivotRadius = 1.5f;

/// A sprite's place on the sheet, in pixels from the top left.
struct Cell {
    Sprite sprite;
    float scale;
    Vec2 bottomCentre;
};

std::vector<Cell> LayOut(std::span<const Sprite> sprites, const ContactSheetStyle& style) {
    std::vector<Cell> cells;
    std::size_t rowStart = 0;
    Vec2 cursor(Gap);
    float rowHeight = 0;
    const auto endRow = [&] {
        // A row's height is known only once its last cell is in, so the bottoms are filled in here
        // and all the row's pictures stand on one line.
        for (; rowStart < cells.size(); ++rowStart) cells[rowStart].bottomCentre.y = cursor.y + rowHeight;
        cursor = {Gap, cursor.y + rowHeight + FontSize + Gap};
        rowHeight = 0;
    };
    for (const Sprite& sprite : sprites) {
        // At one pixel per unit, a sprite of 840 by 210 gets 420 / 840 = 0.5 and is drawn 420 by
        // 105. One that already fits keeps the style's scale.
        const float scale = std::min(style.pixelsPerUnit, LargestSide / std::max(sprite.Size().x, sprite.Size().y));
        const float width = std::max(sprite.Size().x * scale, sprite.Name().size() * LetterWidth);
        if (cursor.x + width + Gap > style.width) endRow();
        cells.push_back({sprite, scale, {cursor.x + width / 2, 0}});
        cursor.x += width + Gap;
        rowHeight = std::max(rowHeight, sprite.Size().y * scale);
    }
    endRow();
    return cells;
}

void DrawPicture(cairo_t* painter, const Cell& cell) {
    const Vec2 size = cell.sprite.Size() * cell.scale;
    const Vec2 topLeft = cell.bottomCentre - Vec2(size.x / 2, size.y);
    // Cairo reads these pixels in place, so they must be held until `cairo_restore` has dropped
    // the surface as source.
    const std::shared_ptr<const Bitmap> pixels = cell.sprite.GetTexture()->Pixels();
    cairo_save(painter);
    cairo_translate(painter, topLeft.x, topLeft.y);
    // Scales from the bitmap's pixels, not the sprite's units, since the two sizes may differ.
    cairo_scale(painter, size.x / pixels->Width(), size.y / pixels->Height());
    cairo_set_source_surface(painter, Cairo::SurfaceOver(*pixels).get(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);

    const Vec2 pivot = cell.sprite.Pivot() * cell.scale;
    cairo_rectangle(painter, topLeft.x + pivot.x - PivotRadius, cell.bottomCentre.y - pivot.y - PivotRadius,
                    2 * PivotRadius, 2 * PivotRadius);
    cairo_set_source_rgba(painter, 1, 0, 0.6, 0.7);
    cairo_fill(painter);
}

void DrawName(cairo_t* painter, const Cell& cell) {
    cairo_text_extents_t extents;
    cairo_text_extents(painter, cell.sprite.Name().c_str(), &extents);
    cairo_move_to(painter, cell.bottomCentre.x - extents.width / 2, cell.bottomCentre.y + FontSize + 1);
    cairo_set_source_rgb(painter, 0.08, 0.16, 0.1);
    cairo_show_text(painter, cell.sprite.Name().c_str());
}

}  // namespace

Bitmap DrawContactSheet(std::span<const Sprite> sprites, const ContactSheetStyle& style) {
    const std::vector<Cell> cells = LayOut(sprites, style);
    // The last cell lies in the lowest row; below it there is room for its name and a gap. With no
    // sprites the sheet is 11 + 12 = 23 pixels high.
    const float height = (cells.empty() ? 0 : cells.back().bottomCentre.y) + FontSize + Gap;
    Bitmap sheet({style.width, static_cast<int>(height)}, Pixel::From(style.ground));

    const Cairo::Painter painter = Cairo::PainterOn(sheet);
    cairo_select_font_face(painter.get(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(painter.get(), FontSize);
    for (const Cell& cell : cells) {
        DrawPicture(painter.get(), cell);
        DrawName(painter.get(), cell);
    }
    return sheet;
}
