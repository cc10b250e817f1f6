#pragma once

#include <optional>

#include "base/Geometry.h"

class SceneObject;

/// Around every picture drawn under `object`, in the world; none when nothing of it is drawn.
std::optional<Rect> DrawnBounds(const SceneObject& object);
