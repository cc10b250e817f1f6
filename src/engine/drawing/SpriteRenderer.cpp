/*
 * Draws one sprite at its object's placement, stretched to a set size and mirrored by the flips.
 * World bounds are kept under the object's placement serial, so a change to the sprite, size or
 * flips must also call ForgetBounds, while one to the tint or greying need not.
 */
#include "engine/drawing/SpriteRenderer.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/DrawingProperties.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(SpriteRenderer);

std::optional<Rect> SpriteRenderer::Bounds() const {
    // Looked at for every renderer in every frame, and most stand still.
    const std::uint64_t serial = Object().PlacementSerial();
    if (serial != _boundsSerial) {
        _bounds = Placement().Bounds(LocalRect());
        _boundsSerial = serial;
    }
    return _bounds;
}

void SpriteRenderer::Draw(DrawList& list) {
    list.DrawSliced(_sprite, LocalRect(), Placement(), _paint);
}

Rect SpriteRenderer::LocalRect() const {
    // Without a sprite there is no size to divide by below, so a set size counts for nothing.
    if (!_size || !_sprite) return _sprite.Bounds();
    // The pivot keeps its relative place: bounds from -10 to 30, set to a width of 80, run from
    // -20 to 60.
    return Rect::FromSize(_sprite.Bounds().min / _sprite.Size() * *_size, *_size);
}

Affine SpriteRenderer::Placement() const {
    Affine placement = Object().LocalToWorld();
    if (_flipX) placement.xAxis = -placement.xAxis;
    if (_flipY) placement.yAxis = -placement.yAxis;
    return placement;
}

void SpriteRenderer::Configure(const Properties& properties) {
    Renderer::Configure(properties);
    ForgetBounds();
    _sprite = ReadSprite(properties);
    _size = properties.Find<Vec2>("size");
    _paint.blend = ReadBlend(properties);
    properties.Read("color", _paint.tint);
    properties.Read("grey", _paint.grey.amount);
    properties.Read("flipX", _flipX);
    properties.Read("flipY", _flipY);
}

void SpriteRenderer::CopyState(const Component& original) {
    Renderer::CopyState(original);
    const auto& renderer = static_cast<const SpriteRenderer&>(original);
    _sprite = renderer._sprite;
    _paint = renderer._paint;
    _size = renderer._size;
    _flipX = renderer._flipX;
    _flipY = renderer._flipY;
    ForgetBounds();
}
