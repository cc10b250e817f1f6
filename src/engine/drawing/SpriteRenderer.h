#pragma once

#include <cstdint>
#include <optional>

#include "engine/drawing/Paint.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"

/// Shows a sprite with its pivot at the object's position.
///
/// Properties: `sprite`, `color`, `flipX`, `flipY`, `size`, `grey` (the amount), `additive`.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() { FileByBounds(true); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) {
        _sprite = std::move(sprite);
        ForgetBounds();
    }

    Color GetColor() const { return _paint.tint; }
    void SetColor(Color tint) { _paint.tint = tint; }
    float Alpha() const { return _paint.tint.a; }
    void SetAlpha(float alpha) { _paint.tint.a = alpha; }
    const Greying& Grey() const { return _paint.grey; }
    void SetGrey(const Greying& grey) { _paint.grey = grey; }

    /// Mirrors the picture around its pivot, leaving the object's children as they are.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) {
        _flipX = flip;
        ForgetBounds();
    }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) {
        _flipY = flip;
        ForgetBounds();
    }

    /// The sprite's own size unless another is set, to which it is stretched around its pivot, keeping its borders.
    Vec2 Size() const { return _size.value_or(_sprite.Size()); }
    void SetSize(std::optional<Vec2> size) {
        _size = size;
        ForgetBounds();
    }

    /// The picture as it is drawn, around its pivot in the object's space: at its set size, before any mirroring.
    Rect LocalRect() const;
    std::optional<Rect> Bounds() const override;
    /// Where `LocalRect` is drawn in the world: the object's placement, mirrored as the flips say.
    Affine Placement() const;
    void Draw(DrawList& list) override;

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

private:
    void ForgetBounds() {
        _boundsSerial = 0;
        BoundsChanged();
    }

    Sprite _sprite;
    Paint _paint;
    std::optional<Vec2> _size;
    bool _flipX = false;
    bool _flipY = false;
    /// The bounds as last worked out, and the object's placement serial then; 0 for none.
    mutable std::optional<Rect> _bounds;
    mutable std::uint64_t _boundsSerial = 0;
};
