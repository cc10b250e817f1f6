#include <memory>

#include <gtest/gtest.h>

#include "engine/drawing/PictureHit.h"
#include "engine/drawing/Pictures.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/World.h"

namespace {

// A picture shows where its pixels are drawn, not where it is see-through; one whose file cannot be read, which the
// library stands in for with a single clear pixel, counts as shown over its whole rectangle, as one without pixels.
TEST(PictureHitTest, APictureShowsWhereItsPixelsCoverAndWholeWhereTheyCannotBeRead) {
    World world;
    // Four pixels wide and two high, one unit a pixel, centred on its object: the left half covered.
    Bitmap half({4, 2});
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x) half.At(x, row) = Pixel::From(Red);
    }
    auto& renderer = SceneObject::Create().AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite::FromBitmap(half));
    EXPECT_TRUE(ShowsAt(renderer, {-1.5f, 0.5f}));
    EXPECT_FALSE(ShowsAt(renderer, {1.5f, 0.5f})) << "clear";
    EXPECT_FALSE(ShowsAt(renderer, {-2.5f, 0})) << "outside";

    const Rect bounds = Rect::Around(Vec2(0), Vec2(4, 2));
    const auto unreadable = std::make_shared<Texture>(Vec2Int(4, 2), [] { return Bitmap({1, 1}); });
    renderer.SetSprite(Sprite(unreadable, bounds));
    EXPECT_TRUE(ShowsAt(renderer, {1.5f, 0.5f}));
    EXPECT_FALSE(ShowsAt(renderer, {2.5f, 0})) << "outside";
}

}  // namespace
