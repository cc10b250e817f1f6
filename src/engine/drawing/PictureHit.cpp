#include "engine/drawing/PictureHit.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/SceneObject.h"

bool ShowsAt(const SpriteRenderer& renderer, Vec2 world) {
    const Sprite& sprite = renderer.GetSprite();
    if (!sprite || !renderer.IsEnabled() || !renderer.Object().IsActive() || renderer.Alpha() <= 0) return false;
    const Rect rect = renderer.LocalRect();
    const Vec2 local = renderer.Placement().Inverse().Apply(world);
    if (!rect.Contains(local)) return false;
    const std::shared_ptr<const Texture>& texture = sprite.GetTexture();
    if (sprite.IsSliced() || !texture) return true;
    const std::shared_ptr<const Bitmap> pixels = texture->Pixels();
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
