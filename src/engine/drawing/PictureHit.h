#pragma once

#include "base/Geometry.h"

class SpriteRenderer;

/// Whether a renderer's picture shows at a point of the world: drawn there, and not see-through. A sliced picture, or
/// one whose pixels cannot be read, counts as shown over its whole rectangle.
bool ShowsAt(const SpriteRenderer& renderer, Vec2 world);
