/*
 * Draws one sprite by wrapping its markup in an SVG document whose view is exactly the wanted
 * area, and letting librsvg render that into a bitmap. A sprite with a box is drawn once, to that
 * box. Without one, its ink is measured, drawn with a margin, and trimmed to the pixels that are
 * not fully transparent. Areas have y down as in SVG until the last step, which turns them into
 * bounds with y up.
 */
#include "art/Rasterise.h"

#include <algorithm>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "engine/drawing/CairoPainter.h"
#include "engine/drawing/Texture.h"

namespace {

constexpr int LargestSide = 4096;
/// The measured ink leaves out what filters add, such as a blur, so it is drawn with room around and then trimmed.
constexpr float FilterMargin = 64;
constexpr float PlainMargin = 2;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

/// A sprite's pixels and the area that they cover, y down.
struct Drawing {
    Bitmap pixels;
    Rect area;
};

void Check(GError* error, const SpriteSource& source) {
    if (!error) return;
    // Copied first, because the message is freed with the error, and the error must be freed
    // before `Fail` leaves by throwing.
    const std::string reason = error->message;
    g_error_free(error);
    source.place.Fail(reason);
}

Svg Load(const SpriteSource& source, const Rect& area, Vec2Int size) {
    // Rounding to whole pixels can change the proportions a little: 10.5 by 8 units at 1.5 pixels
    // per unit are 16 by 12 pixels, not 15.75 by 12. Without `none`, the drawing would keep its
    // shape and leave a thin strip empty.
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        size.x, size.y, area.min.x, area.min.y, area.Size().x, area.Size().y, source.markup);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    Check(error, source);
    return svg;
}

Drawing Draw(const SpriteSource& source, const Rect& area) {
    // A sprite thinner than half a pixel still gets one.
    const Vec2 exactSize = glm::max(glm::round(area.Size() * source.pixelsPerUnit), 1.0f);
    if (std::max(exactSize.x, exactSize.y) > LargestSide) {
        source.place.Fail(fmt::format("'{}' is over {} pixels across; lower its data-scale", source.name, LargestSide));
    }
    Bitmap pixels{Vec2Int(exactSize)};
    const RsvgRectangle viewport{0, 0, exactSize.x, exactSize.y};
    GError* error = nullptr;
    rsvg_handle_render_document(Load(source, area, pixels.Size()).get(), Cairo::PainterOn(pixels).get(), &viewport,
                                &error);
    Check(error, source);
    return {std::move(pixels), area};
}

/// Holds all the ink, and lies on whole pixels counted from the pivot.
Rect AreaAroundInk(const SpriteSource& source) {
    constexpr int Side = 100;
    const RsvgRectangle viewport{0, 0, Side, Side};
    // A view of 100 units on 100 pixels, so that the measured ink comes out in the sheet's units.
    const Svg svg = Load(source, {Vec2(0), Vec2(Side)}, Vec2Int(Side));
    RsvgRectangle ink{};
    GError* error = nullptr;
    // Finds the group by the sprite's name, which must therefore be an id in the markup. A held
    // look has a changed name, and relies on its box to keep it from coming here.
    rsvg_handle_get_geometry_for_layer(svg.get(), ("#" + source.name).c_str(), &viewport, &ink, nullptr, &error);
    Check(error, source);

    const float margin = source.markup.find("<filter") == std::string::npos ? PlainMargin : FilterMargin;
    const Rect area = Rect::FromSize(Vec2(ink.x, ink.y) - margin, Vec2(ink.width, ink.height) + 2 * margin);
    const float scale = source.pixelsPerUnit;
    // At 1.5 pixels per unit a left edge at 3.5 is 5.25 pixels, and moves out to 5. The pivot thus
    // falls between pixels, and `Draw` has no fraction to round away.
    return {glm::floor(area.min * scale) / scale, glm::ceil(area.max * scale) / scale};
}

Drawing Trim(const Drawing& whole, const SpriteSource& source) {
    // These start beyond opposite ends, so the first visible pixel sets both; `last` stays at -1
    // when there is none.
    Vec2Int first = whole.pixels.Size();
    Vec2Int last(-1);
    for (int row = 0; row < whole.pixels.Height(); ++row) {
        for (int x = 0; x < whole.pixels.Width(); ++x) {
            if (whole.pixels.At(x, row).a == 0) continue;
            first = glm::min(first, {x, row});
            last = glm::max(last, {x, row});
        }
    }
    if (last.x < 0) source.place.Fail(fmt::format("'{}' draws nothing; a blank sprite needs a data-box", source.name));

    // Both ends are included: columns 3 to 7 are 5 wide.
    Bitmap pixels(last - first + 1);
    for (int row = 0; row < pixels.Height(); ++row) {
        std::copy_n(&whole.pixels.At(first.x, first.y + row), pixels.Width(), &pixels.At(0, row));
    }
    const float scale = source.pixelsPerUnit;
    // The pixels cut away move the area's corner: 3 columns at 1.5 pixels per unit are 2 units.
    // Without this the sprite would shift against its pivot.
    const Rect area = Rect::FromSize(whole.area.min + Vec2(first) / scale, Vec2(pixels.Size()) / scale);
    return {std::move(pixels), area};
}

}  // namespace

Sprite Rasterise(const SpriteSource& source) {
    Drawing drawing = source.box ? Draw(source, *source.box) : Trim(Draw(source, AreaAroundInk(source)), source);
    const Rect& area = drawing.area;
    const Borders& borders = source.borders;
    // Measured against the final area, so for a sprite without a box the borders must fit in what
    // trimming left.
    if (borders.left + borders.right > area.Size().x || borders.top + borders.bottom > area.Size().y) {
        source.place.Fail(
            fmt::format("data-slice does not fit in the sprite's {:g} by {:g} units", area.Size().x, area.Size().y));
    }
    const Rect bounds{{area.min.x, -area.max.y}, {area.max.x, -area.min.y}};
    return {std::make_shared<Texture>(std::move(drawing.pixels)), bounds, borders, source.name};
}
