#pragma once

#include "art/Sheet.h"
#include "engine/drawing/Sprite.h"

/// Draws a sprite of a sheet, cut to its box or else to its ink. Throws `ArtError`.
Sprite Rasterise(const SpriteSource& source);
