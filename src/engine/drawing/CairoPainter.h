#pragma once

#include <memory>

#include <cairo.h>

#include "engine/drawing/Bitmap.h"

/// Lets Cairo work directly on a bitmap's pixels. For source files only.
namespace Cairo {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

inline Surface SurfaceOver(const Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(const_cast<unsigned char*>(bitmap.Bytes()), CAIRO_FORMAT_ARGB32,
                                                bitmap.Width(), bitmap.Height(), bitmap.BytesPerRow()),
            cairo_surface_destroy};
}

inline Painter PainterOn(Bitmap& bitmap) {
    return {cairo_create(SurfaceOver(bitmap).get()), cairo_destroy};
}

}  // namespace Cairo
