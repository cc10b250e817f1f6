#pragma once

#include "engine/drawing/Sprite.h"
#include "engine/widgets/Graphic.h"

/// A sprite stretched over the rectangle, keeping its borders if it has any. One that was given a `color` and never a
/// sprite is a plain rectangle; otherwise no sprite shows nothing.
///
/// Properties: `sprite` (whose size is the default `size`), `keepAspect`, `borderScale`, `flipX`, `flipY`, `additive`,
/// `fill` ("horizontal", "vertical" or "radial"), `fillAmount`, `fillReversed`, and those of `Graphic`.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _look.sprite; }
    void SetSprite(Sprite sprite);
    /// Becomes a plain rectangle.
    void SetPlainColor(Color color);
    /// Shows the sprite undistorted, as large as fits, in the middle.
    void SetKeepsAspect(bool keeps) { _look.keepsAspect = keeps; }

    /// From 0 to 1. A bar with borders gets shorter and keeps both its ends; any other picture is cut off.
    float FillAmount() const { return _look.fill.amount; }
    void SetFillAmount(float amount);

    void Configure(const Properties& properties) override;
    void Draw(DrawList& list, const WidgetStyle& style) override;

protected:
    void CopyState(const Component& original) override;

private:
    struct Look {
        Sprite sprite;
        bool isPlain = false;
        bool keepsAspect = false;
        bool flipX = false;
        bool flipY = false;
        float borderScale = 1;
        Fill fill;
        Blend blend = Blend::Normal;
    };

    Rect PictureRect() const;

    Look _look;
};
