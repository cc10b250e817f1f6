/*
 * Keeps a picture either as held pixels or as a source, which is called anew at each request
 * because its result is not kept.
 */
#include "engine/drawing/Texture.h"

#include <utility>

namespace {

std::uint64_t NextContentId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(Vec2Int size, Source source) : _size(size), _contentId(NextContentId()), _source(std::move(source)) {}

std::shared_ptr<const Bitmap> Texture::Pixels() const {
    return _pixels ? _pixels : std::make_shared<const Bitmap>(_source());
}

Bitmap Texture::OwnPixels() const {
    return _pixels ? *_pixels : _source();
}

void Texture::SetPixels(Bitmap pixels) {
    _size = pixels.Size();
    // The new number tells whoever filed a copy under the old one that it is stale.
    _contentId = NextContentId();
    _pixels = std::make_shared<const Bitmap>(std::move(pixels));
    _source = nullptr;
}
