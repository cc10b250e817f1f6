#pragma once

#include <memory>
#include <optional>

#include "base/Geometry.h"

class Bitmap;
class SpriteRenderer;

/// Whether a renderer's picture shows at a point of the world: drawn there, and not see-through. A sliced picture, or
/// one whose pixels cannot be read, counts as shown over its whole rectangle.
bool ShowsAt(const SpriteRenderer& renderer, Vec2 world);

/// As `ShowsAt`, for many points of one picture as it stands now. A texture loaded from a file unpacks its pixels
/// each time they are asked for; this reads them once, at the first point inside the picture, for all the points,
/// and finds where the picture stands once.
class PictureHit {
public:
    explicit PictureHit(const SpriteRenderer& renderer);

    bool ShowsAt(Vec2 world) const;

private:
    const SpriteRenderer& _renderer;
    const Affine _toLocal;
    /// Empty until the first point inside the picture; then the pixels, or none where they cannot be read.
    mutable std::optional<std::shared_ptr<const Bitmap>> _pixels;
};
