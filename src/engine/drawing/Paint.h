#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

/// Drains a picture's colours towards the grey-violet of dead things.
struct Greying {
    /// 0 keeps the picture's own colours; 1 is fully grey.
    float amount = 0;
    /// What red, green and blue each add to the grey's brightness. All zero gives black.
    Vec3 factors{0.3f, 0.55f, 0.1f};

    friend bool operator==(const Greying&, const Greying&) = default;
};

enum class Blend { Normal, Additive };

/// How a picture is put on what lies behind it.
struct Paint {
    Color tint;
    Greying grey;
    Blend blend = Blend::Normal;
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// The part of a picture that a gauge shows: from the left, from the bottom, or clockwise from the top.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// From the right, from the top, or anticlockwise.
    bool reversed = false;
};
