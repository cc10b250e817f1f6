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

// Many points of one picture, as the rows a notice keeps off, read a texture loaded from a file once: it unpacks its
// pixels each time they are asked for, and at every point that cost the frame its time.
TEST(PictureHitTest, ManyPointsOfOnePictureReadItsPixelsOnce) {
    World world;
    Bitmap half({4, 2});
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 2; ++x) half.At(x, row) = Pixel::From(Red);
    }
    int reads = 0;
    const auto loaded = std::make_shared<Texture>(Vec2Int(4, 2), [&] {
        ++reads;
        return half;
    });
    auto& renderer = SceneObject::Create().AddComponent<SpriteRenderer>();
    renderer.SetSprite(Sprite(loaded, Rect::Around(Vec2(0), Vec2(4, 2))));
    const PictureHit picture(renderer);
    EXPECT_FALSE(picture.ShowsAt({-2.5f, 0})) << "outside";
    EXPECT_EQ(reads, 0) << "nothing read for a point outside";
    for (const float y : {-0.5f, 0.5f}) {
        EXPECT_TRUE(picture.ShowsAt({-1.5f, y}));
        EXPECT_TRUE(picture.ShowsAt({-0.5f, y}));
        EXPECT_FALSE(picture.ShowsAt({0.5f, y})) << "clear";
        EXPECT_FALSE(picture.ShowsAt({1.5f, y})) << "clear";
    }
    EXPECT_EQ(reads, 1);
}

}  // namespace
