#pragma once

#include "base/Geometry.h"

/// One cell of a camp's grid.
class CampCell {
public:
    // TODO(board/engine)
    /// The world position of its centre.
    Vec3 DisplayPos() const { return Vec3(0); }
};
