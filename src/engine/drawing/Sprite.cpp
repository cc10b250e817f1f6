/*
 * Builds sprites whose copies share one constant block of data, so a different picture means a new
 * sprite.
 */
#include "engine/drawing/Sprite.h"

#include <utility>

#include "engine/drawing/Texture.h"

const Sprite::Data Sprite::Nothing;

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect bounds, Borders borders, std::string name)
    : _data(std::make_shared<const Data>(Data{std::move(texture), bounds, borders, std::move(name)})) {}

Sprite Sprite::FromBitmap(Bitmap pixels, float pixelsPerUnit, std::string name) {
    // At 2 pixels per unit, a bitmap of 200 by 100 pixels measures 100 by 50 units.
    const Rect bounds = Rect::Around(Vec2(0), Vec2(pixels.Size()) / pixelsPerUnit);
    return {std::make_shared<Texture>(std::move(pixels)), bounds, {}, std::move(name)};
}

const Sprite& Sprite::White() {
    static const Sprite white = FromBitmap(Bitmap({1, 1}, Pixel::From(Color{})));
    return white;
}
