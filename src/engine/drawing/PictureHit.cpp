#include "engine/drawing/PictureHit.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/SceneObject.h"

bool ShowsAt(const SpriteRenderer& renderer, Vec2 world) {
    return PictureHit(renderer).ShowsAt(world);
}

PictureHit::PictureHit(const SpriteRenderer& renderer)
    : _renderer(renderer), _toLocal(renderer.Placement().Inverse()) {}

bool PictureHit::ShowsAt(Vec2 world) const {
    const Sprite& sprite = _renderer.GetSprite();
    if (!sprite || !_renderer.IsEnabled() || !_renderer.Object().IsActive() || _renderer.Alpha() <= 0) return false;
    const Rect rect = _renderer.LocalRect();
    const Vec2 local = _toLocal.Apply(world);
    if (!rect.Contains(local)) return false;
    const std::shared_ptr<const Texture>& texture = sprite.GetTexture();
    if (sprite.IsSliced() || !texture) return true;
    if (!_pixels) _pixels = texture->Pixels();
    const std::shared_ptr<const Bitmap>& pixels = *_pixels;
    // A picture whose file cannot be read comes as a stand-in of another size, which says nothing of its shape.
    if (!pixels || pixels->IsEmpty() || pixels->Size() != texture->Size()) return true;
    // The texture covers the rectangle whole, its rows from the top down.
    const Vec2 share = (local - rect.min) / rect.Size();
    const int x = std::clamp(static_cast<int>(share.x * static_cast<float>(pixels->Width())), 0, pixels->Width() - 1);
    const int row =
        std::clamp(static_cast<int>((1 - share.y) * static_cast<float>(pixels->Height())), 0, pixels->Height() - 1);
    // Below about an eighth of full cover a pixel is a soft edge or a glow that the eye passes through.
    constexpr std::uint8_t LeastShownCover = 32;
    return pixels->At(x, row).a >= LeastShownCover;
}
