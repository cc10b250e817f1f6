#pragma once

#include <memory>

#include "engine/drawing/Sprite.h"

class DrawList;
class Texture;

/// A picture that draw lists are drawn into off screen, and that sprites then show like any other: a camera's target,
/// a live figure in the interface. Drawing into it again changes every sprite made from it. It needs no window, so it
/// works alike with a graphics card and without one.
class RenderTexture {
public:
    explicit RenderTexture(Vec2Int size);

    Vec2Int Size() const;
    /// Clears the pixels to the list's background and draws the list, which must have the texture's size.
    void Render(const DrawList& list);

    std::shared_ptr<const Texture> GetTexture() const { return _texture; }
    /// The whole texture, its pivot at the centre.
    Sprite AsSprite(float pixelsPerUnit = 1) const;

private:
    std::shared_ptr<Texture> _texture;
};
