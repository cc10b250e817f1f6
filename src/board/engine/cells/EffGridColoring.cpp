/*
 * Tints two sprites of one tile, each from its own paint string, which `TileMono` parses into a
 * colour.
 */
#include "board/engine/cells/EffGridColoring.h"

#include "board/engine/cells/TileMono.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(EffGridColoring);

namespace {

void PaintWith(SpriteRenderer& sprite, std::string_view paintData) {
    if (const std::optional<Color> colour = TileMono::PaintColor(paintData)) sprite.SetColor(*colour);
}

}  // namespace

// Both sprites are required, so `SetColor` uses them without a check and must come after this.
void EffGridColoring::Bind() {
    _color_1 = Require<SpriteRenderer>("color_1");
    _color_2 = Require<SpriteRenderer>("color_2");
}

void EffGridColoring::SetColor(std::string_view paintData_1, std::string_view paintData_2) {
    PaintWith(*_color_1, paintData_1);
    PaintWith(*_color_2, paintData_2);
}
