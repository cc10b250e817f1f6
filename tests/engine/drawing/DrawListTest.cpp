#include <initializer_list>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Pictures.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/Atlas.h"
#include "engine/drawing/devices/SoftwareRenderDevice.h"

namespace {

constexpr Rect Square{{0, 0}, {4, 4}};

TEST(DrawListTest, FillsShowTheirShare) {
    const std::pair<Fill, const char*> cases[] = {
        {{FillMethod::Horizontal, 0.25f}, "R.../R.../R.../R..."},
        {{FillMethod::Horizontal, 0.5f, true}, "..RR/..RR/..RR/..RR"},
        {{FillMethod::Vertical, 0.25f}, "..../..../..../RRRR"},
        {{FillMethod::Radial, 0}, "..../..../..../...."},
        {{FillMethod::Radial, 0.25f}, "..RR/..RR/..../...."},
        {{FillMethod::Radial, 0.5f}, "..RR/..RR/..RR/..RR"},
        {{FillMethod::Radial, 0.75f}, "..RR/..RR/RRRR/RRRR"},
        {{FillMethod::Radial, 0.75f, true}, "RR../RR../RRRR/RRRR"},
    };
    for (const auto& [fill, sketch] : cases) {
        DrawList list({4, 4});
        list.DrawFilled(SolidSprite({2, 2}, Red), Square, fill, {});
        EXPECT_EQ(Sketch(RenderToBitmap(list)), sketch);
    }
}

TEST(DrawListTest, NineSliceKeepsItsBordersAndClipsNest) {
    Bitmap pixels({3, 3}, Pixel::From(Red));
    pixels.At(1, 1) = Pixel::From(Green);
    pixels.At(0, 0) = Pixel::From(Blue);
    const Sprite frame(std::make_shared<Texture>(pixels), {{0, 0}, {3, 3}}, {1, 1, 1, 1});

    DrawList list({5, 4});
    list.DrawSliced(frame, {{0, 0}, {5, 4}}, {});
    EXPECT_EQ(Sketch(RenderToBitmap(list)), "BRRRR/RGGGR/RGGGR/RRRRR");

    list.Reset({5, 4});
    list.PushClip({{0, 1}, {9, 9}});
    list.PushClip({{-9, -9}, {2, 9}});
    list.DrawSliced(frame, {{0, 0}, {5, 4}}, {});
    list.PopClip();
    list.DrawRect({{4, 0}, {5, 2}}, {}, {.tint = Blue});
    EXPECT_EQ(Sketch(RenderToBitmap(list)), "BR.../RG.../RG..B/.....");
}

TEST(DrawListTest, TranslucentAndAdditivePaintTouchEachPixelOnceInOneBatch) {
    DrawList list({4, 4}, Blue);
    list.DrawRect(Square, {}, {.tint = Red.WithAlpha(0.5f)});
    list.DrawRect(Square, Affine::From({2, -4}, 45, Vec2(3)), {.tint = Green, .blend = Blend::Additive});

    EXPECT_EQ(list.Batches().size(), 1u);
    const Bitmap picture = RenderToBitmap(list);
    for (const Pixel pixel : picture.Pixels()) EXPECT_EQ(pixel, (Pixel{.b = 127, .g = 255, .r = 128, .a = 255}));
}

// A shade, as of a veil over the land, takes light from what is drawn but hides no more of what lies behind it than the
// picture itself does, and it lasts only until it is lifted.
TEST(DrawListTest, AShadeDarkensWhatFollowsAndHidesNoMoreOfWhatLiesBehind) {
    DrawList list({4, 4}, Blue);
    list.SetShade(0.5f);
    list.DrawRect(Square, {}, {.tint = Red.WithAlpha(0.5f)});
    list.SetShade(1);
    list.DrawRect({{0, 0}, {4, 2}}, {}, {.tint = Green});
    EXPECT_EQ(Sketch(RenderToBitmap(list)), "..../..../GGGG/GGGG");
    EXPECT_EQ(RenderToBitmap(list).At(3, 0), (Pixel{.b = 127, .g = 0, .r = 64, .a = 255}));
}

TEST(DrawListTest, GreyLeansToVioletAndFactorsOfZeroGiveBlack) {
    const auto greyed = [](Greying grey) {
        DrawList list({4, 4});
        list.DrawStretched(SolidSprite({1, 1}, {0.57f, 0.82f, 0.37f}), Square, {}, {.grey = grey});
        return RenderToBitmap(list).At(0, 0);
    };
    const Pixel dead = greyed({1, {0.2f, 0.4f, 0.1f}});
    EXPECT_GT(dead.b, dead.r);
    EXPECT_GT(dead.r, dead.g);
    EXPECT_EQ(greyed({1, Vec3(0)}), Pixel{.a = 255});
}

TEST(DrawListTest, FinePatternsAverageOutWhenDrawnSmall) {
    Bitmap stripes({64, 64}, Pixel{.a = 255});
    for (std::size_t i = 0; i < stripes.Pixels().size(); i += 4) stripes.Pixels()[i] = Pixel::From(Red);
    // Pixels held, as a line of text's are, and pixels read only when asked for, as the art's are.
    const Sprite held = Sprite::FromBitmap(stripes);
    const Sprite read(std::make_shared<Texture>(stripes.Size(), [&] { return stripes; }), held.Bounds());
    for (const Sprite& sprite : {held, read}) {
        DrawList list({4, 4});
        list.DrawStretched(sprite, Square, {});
        EXPECT_NEAR(RenderToBitmap(list).At(1, 1).r, 64, 1);
    }
}

TEST(AtlasDrawListTest, MakesRoomOnlyAtTheCostOfWhatIsIdle) {
    const auto newVariant = [] { return TextureVariant({.texture = SolidSprite({1, 1}).GetTexture()}); };
    const TextureVariant busy = newVariant();
    const TextureVariant idle = newVariant();
    const TextureVariant newcomer = newVariant();
    const Vec2Int size(64, 32);
    Atlas atlas({64, 64});
    const Vec2Int busyCorner = atlas.Place(busy, size, false).value().corner;
    const Vec2Int idleCorner = atlas.Place(idle, size, false).value().corner;
    EXPECT_NE(busyCorner, idleCorner);
    EXPECT_FALSE(atlas.Place(newcomer, size, false));

    atlas.BeginFrame();
    atlas.Find(busy);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.Place(newcomer, size, false).value().corner, idleCorner);
    EXPECT_EQ(atlas.Find(busy).value().corner, busyCorner);
    EXPECT_FALSE(atlas.Find(idle));
}

TEST(AtlasDrawListTest, JoinsNeighbouringIdleShelvesForATallerPicture) {
    const auto newVariant = [] { return TextureVariant({.texture = SolidSprite({1, 1}).GetTexture()}); };
    const auto afterAFrame = [](Atlas& atlas, std::initializer_list<TextureVariant> used) {
        atlas.BeginFrame();
        for (const TextureVariant& variant : used) atlas.Find(variant);
        atlas.BeginFrame();
    };

    // Idle shelves of 32, 16 and 16 above a busy one: a picture of 40 takes the first two, and the busy shelf keeps
    // its pictures and its use, so that it is never taken.
    {
        Atlas atlas({64, 80});
        const TextureVariant first = newVariant();
        const TextureVariant second = newVariant();
        const TextureVariant busy = newVariant();
        atlas.Place(first, {64, 32}, false);
        atlas.Place(second, {64, 16}, false);
        atlas.Place(newVariant(), {64, 16}, false);
        const Vec2Int busyCorner = atlas.Place(busy, {64, 16}, false).value().corner;
        afterAFrame(atlas, {busy});

        EXPECT_EQ(atlas.Place(newVariant(), {64, 40}, false).value().corner, Vec2Int(0, 0));
        EXPECT_FALSE(atlas.Find(first));
        EXPECT_FALSE(atlas.Find(second));
        EXPECT_EQ(atlas.Find(busy).value().corner, busyCorner);
        EXPECT_EQ(atlas.Place(newVariant(), {64, 16}, false).value().corner, Vec2Int(0, 48));
        afterAFrame(atlas, {busy});
        EXPECT_FALSE(atlas.Place(newVariant(), {64, 70}, false));
    }
    // A run that is higher than needed leaves the rest as an idle shelf of its own.
    {
        Atlas atlas({64, 80});
        atlas.Place(newVariant(), {64, 32}, false);
        atlas.Place(newVariant(), {64, 32}, false);
        const TextureVariant busy = newVariant();
        atlas.Place(busy, {64, 16}, false);
        afterAFrame(atlas, {busy});

        EXPECT_EQ(atlas.Place(newVariant(), {64, 40}, false).value().corner, Vec2Int(0, 0));
        EXPECT_EQ(atlas.Place(newVariant(), {64, 16}, false).value().corner, Vec2Int(0, 48));
        EXPECT_EQ(atlas.Find(busy).value().corner, Vec2Int(0, 64));
    }
    // The room below the last shelf joins the idle shelf above it; a busy shelf is never taken.
    {
        Atlas atlas({64, 64});
        const TextureVariant busy = newVariant();
        atlas.Place(busy, {64, 32}, false);
        atlas.Place(newVariant(), {64, 16}, false);
        afterAFrame(atlas, {busy});

        EXPECT_EQ(atlas.Place(newVariant(), {64, 20}, false).value().corner, Vec2Int(0, 32));
        afterAFrame(atlas, {busy});
        EXPECT_FALSE(atlas.Place(newVariant(), {64, 40}, false));
        EXPECT_EQ(atlas.Find(busy).value().corner, Vec2Int(0, 0));
    }
}

TEST(AtlasDrawListTest, PicturesOfManyHeightsShareAShelfRatherThanTakeThePage) {
    // Beside a tall picture, low ones of four heights stand in stacks on its shelf, where shelves of their own across
    // the page would need more rows than it has; pictures of that shelf's height still stand on it beside them.
    const auto newVariant = [] { return TextureVariant({.texture = SolidSprite({1, 1}).GetTexture()}); };
    Atlas atlas({128, 128});
    ASSERT_EQ(atlas.Place(newVariant(), {32, 96}, false).value().corner, Vec2Int(0, 0));
    std::vector<Atlas::Slot> low;
    for (const Vec2Int size : {Vec2Int(16, 10), Vec2Int(16, 26), Vec2Int(16, 40), Vec2Int(12, 20), Vec2Int(40, 30)}) {
        const std::optional<Atlas::Slot> slot = atlas.Place(newVariant(), size, false);
        ASSERT_TRUE(slot) << size.x << " x " << size.y;
        EXPECT_LT(slot->corner.y + slot->size.y, 97);
        low.push_back(*slot);
    }
    EXPECT_EQ(low[1].corner, Vec2Int(32, 10));
    EXPECT_EQ(low[3].corner, Vec2Int(32, 76));
    EXPECT_EQ(atlas.Place(newVariant(), {32, 96}, false).value().corner, Vec2Int(88, 0));
    EXPECT_EQ(atlas.Place(newVariant(), {40, 30}, false).value().corner, Vec2Int(48, 30));
}

TEST(AtlasDrawListTest, WhatIsOnThePageNeverOverlapsOrMoves) {
    // Frames of pictures of every shape, some used again and some left idle, short-lived text among them: whatever the
    // page holds lies on it, clear of the rest, where it was put.
    const auto overlap = [](const Atlas::Slot& a, const Atlas::Slot& b) {
        return glm::all(glm::lessThan(a.corner, b.corner + b.size)) &&
               glm::all(glm::lessThan(b.corner, a.corner + a.size));
    };
    std::mt19937 random(7);
    const auto within = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    Atlas atlas({256, 256});
    std::vector<std::pair<TextureVariant, Atlas::Slot>> known;
    int placed = 0;
    for (int frame = 0; frame < 300; ++frame) {
        atlas.BeginFrame();
        for (const auto& [variant, slot] : known) {
            if (within(0, 3) == 0) atlas.Find(variant);
        }
        for (int count = within(0, 6); count > 0; --count) {
            const TextureVariant variant({.texture = SolidSprite({1, 1}).GetTexture()});
            const Vec2Int size =
                within(0, 4) == 0 ? Vec2Int(within(20, 200), within(20, 120)) : Vec2Int(within(3, 60), within(3, 40));
            if (const std::optional<Atlas::Slot> slot = atlas.Place(variant, size, within(0, 4) == 0)) {
                known.emplace_back(variant, *slot);
                ++placed;
            }
        }
        // Asked of a copy, so that asking marks nothing as used.
        Atlas copy = atlas;
        std::vector<Atlas::Slot> held;
        std::erase_if(known, [&](const auto& entry) {
            const std::optional<Atlas::Slot> found = copy.Find(entry.first);
            if (!found) return true;
            EXPECT_EQ(found->corner, entry.second.corner);
            EXPECT_TRUE(glm::all(glm::lessThanEqual(found->corner + found->size, Vec2Int(256))));
            for (const Atlas::Slot& other : held) {
                EXPECT_FALSE(overlap(*found, other)) << "frame " << frame;
            }
            held.push_back(*found);
            return false;
        });
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_GT(placed, 100);
}

}  // namespace
