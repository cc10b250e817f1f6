#include "engine/drawing/RenderTexture.h"

#include <stdexcept>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/SoftwareRenderDevice.h"

RenderTexture::RenderTexture(Vec2Int size) : _texture(std::make_shared<Texture>(Bitmap(glm::max(size, 1)))) {}

Vec2Int RenderTexture::Size() const {
    return _texture->Size();
}

void RenderTexture::Render(const DrawList& list) {
    if (list.TargetSize() != Size()) throw std::invalid_argument("A draw list of another size than its texture");
    // The texture is shared with the sprites that show it: they see the new pixels at once.
    _texture->SetPixels(RenderToBitmap(list));
}

Sprite RenderTexture::AsSprite(float pixelsPerUnit) const {
    return {_texture, Rect::Around(Vec2(0), Vec2(Size()) / pixelsPerUnit)};
}
