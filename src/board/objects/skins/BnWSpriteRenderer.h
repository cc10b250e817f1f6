#pragma once

#include "engine/drawing/SpriteRenderer.h"

/// A sprite of a skin that turns grey with it on dead land, and changes its order with it.
class BnWSpriteRenderer final : public SpriteRenderer {
public:
    /// The grey amount, then what red, green and blue each add to the grey.
    void SetBnW(Vec4 color) { SetGrey({.amount = color.x, .factors = {color.y, color.z, color.w}}); }
};
