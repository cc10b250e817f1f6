#pragma once

#include <span>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Sprite.h"

struct ContactSheetStyle {
    float pixelsPerUnit = 1;
    int width = 1600;
    /// Grass.
    Color ground{0.57f, 0.82f, 0.37f};
};

/// The sprites in rows, each with its name below and a mark at its pivot. Very large ones are shrunk.
Bitmap DrawContactSheet(std::span<const Sprite> sprites, const ContactSheetStyle& style = {});
