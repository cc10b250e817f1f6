/*
 * Plain float vectors for save records, each listing its members for the codec and converting
 * implicitly to the matching geometry type.
 */
#pragma once

#include "base/Geometry.h"
#include "base/codec/Fields.h"

// Vectors as they are saved.

struct SVector2 {
    operator Vec2() const { return {x, y}; }

    float x = 0;
    float y = 0;

    CODEC_VALUE_FIELDS(x, y)
};

struct SVector3 {
    operator Vec3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;

    CODEC_VALUE_FIELDS(x, y, z)
};
