/*
 * Draws a sprite or a plain colour over a widget's rectangle. Configuring and the setters only
 * change the stored look; drawing works out the rectangle, mirroring and tint from it afresh each
 * time. A bar with borders is shortened before it is drawn, while any other picture goes to the
 * draw list whole, together with its fill.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/DrawingProperties.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetProperties.h"

REGISTER_COMPONENT(Image);

namespace {

/// Greying works on a picture's own pixels, so a tint would put the colour back.
Color Drained(Color tint, float amount) {
    // Full greying turns a tint of (1, 0.5, 0) into 0.5 in each channel; alpha stays, so fading
    // still works.
    const float brightness = (tint.r + tint.g + tint.b) / 3;
    return Lerp(tint, {brightness, brightness, brightness, tint.a}, amount);
}

Rect Shortened(Rect rect, const Fill& fill, const Borders& borders) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // A bar 100 long at 0.1 misses 90. The maximum side gives way, or the minimum side when
    // reversed.
    const float missing = rect.Size()[axis] * (1 - fill.amount);
    if (fill.reversed) {
        rect.min[axis] += missing;
    } else {
        rect.max[axis] -= missing;
    }

    // Too short for its two ends, a bar also gets thinner, so that it stays inside a round track.
    const float ends = axis == 0 ? borders.left + borders.right : borders.top + borders.bottom;
    Vec2 size = rect.Size();
    // A full bar is never thinned, even in a rectangle shorter than its ends. These checks also
    // keep the division below from meeting zero ends.
    if (missing <= 0 || size[axis] <= 0 || size[axis] >= ends) return rect;
    // With 10 left and ends of 40, the root of 0.25 halves the thickness.
    size[1 - axis] *= std::sqrt(size[axis] / ends);
    return Rect::Around(rect.Centre(), size);
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
    _look.sprite = std::move(sprite);
    // Without this, an empty sprite set after a plain colour would still draw a white rectangle.
    _look.isPlain = false;
}

void Image::SetPlainColor(Color color) {
    SetColor(color);
    _look.sprite = {};
    _look.isPlain = true;
}

void Image::SetFillAmount(float amount) {
    // Written so that NaN fails the comparison and becomes 0.
    _look.fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

Rect Image::PictureRect() const {
    const Rect rect = GetWidget().LocalRect();
    if (!_look.keepsAspect || _look.sprite.Bounds().IsEmpty()) return rect;
    const Vec2 scale = rect.Size() / _look.sprite.Size();
    // The smaller scale wins: a 50 x 50 sprite in 200 x 100 has scales 4 and 2, and is shown at
    // 100 x 100.
    return Rect::Around(rect.Centre(), _look.sprite.Size() * std::min(scale.x, scale.y));
}

void Image::Draw(DrawList& list, const WidgetStyle& style) {
    const Sprite& sprite = _look.isPlain ? Sprite::White() : _look.sprite;
    const Rect rect = PictureRect();
    const Vec2 mirror(_look.flipX ? -1 : 1, _look.flipY ? -1 : 1);
    // The shift keeps a flipped picture in its place: with x from 10 to 30 it is 40, so 10 lands
    // on 30 and 30 on 10.
    const Affine placement = Object().LocalToWorld() * Affine::From(rect.Centre() * (1.0f - mirror), 0, mirror);
    if (!sprite || !list.IsVisible(rect, placement)) return;

    const Greying grey = GreyingIn(style);
    const Paint paint{Drained(GetColor(), grey.amount), grey, _look.blend};
    // A radial fill cannot be had by shortening, so even a sliced sprite is then drawn as a filled
    // one.
    if (sprite.IsSliced() && _look.fill.method != FillMethod::Radial) {
        list.DrawSliced(sprite, Shortened(rect, _look.fill, sprite.SliceBorders()), placement, paint,
                        _look.borderScale);
    } else {
        list.DrawFilled(sprite, rect, _look.fill, placement, paint);
    }
}

void Image::Configure(const Properties& properties) {
    _look.sprite = ReadSprite(properties);
    _look.isPlain = !_look.sprite && properties.Find<Color>("color");
    // Asked before the widget is fetched, so that a size the object's widget already has is left
    // alone.
    if (_look.sprite && !Object().GetComponent<Widget>()) GetWidget().SetSize(_look.sprite.Size());
    Graphic::Configure(properties);

    _look.blend = ReadBlend(properties);
    properties.Read("keepAspect", _look.keepsAspect);
    properties.Read("borderScale", _look.borderScale);
    properties.Read("flipX", _look.flipX);
    properties.Read("flipY", _look.flipY);
    using enum FillMethod;
    ReadChoice(properties, "fill", _look.fill.method,
               {{"horizontal", Horizontal}, {"vertical", Vertical}, {"radial", Radial}});
    properties.Read("fillReversed", _look.fill.reversed);
    SetFillAmount(properties.Find<float>("fillAmount").value_or(1));
}

void Image::CopyState(const Component& original) {
    Graphic::CopyState(original);
    _look = static_cast<const Image&>(original)._look;
}
