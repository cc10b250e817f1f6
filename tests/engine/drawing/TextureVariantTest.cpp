#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/drawing/Pictures.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/devices/TextureVariant.h"

namespace {

/// A picture whose pixels hold their own levels of grey, row after row, all opaque.
Bitmap Greys(Vec2Int size, const std::vector<int>& levels) {
    Bitmap bitmap(size);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto level = static_cast<std::uint8_t>(levels[i]);
        bitmap.Pixels()[i] = {level, level, level, 255};
    }
    return bitmap;
}

std::vector<int> LevelsOf(const Bitmap& bitmap) {
    std::vector<int> levels;
    for (const Pixel pixel : bitmap.Pixels()) levels.push_back(pixel.g);
    return levels;
}

std::shared_ptr<const Bitmap> Halved(const Bitmap& bitmap, int halvings) {
    DrawList::Batch batch;
    batch.texture = std::make_shared<Texture>(bitmap);
    batch.halvings = halvings;
    return TextureVariant::FreshPixelsOf(batch);
}

TEST(TextureVariantTest, APictureDrawnSmallAveragesWhatEachOfItsPixelsCovers) {
    struct Case {
        const char* what;
        Vec2Int size;
        std::vector<int> levels;
        int halvings;
        Vec2Int halvedSize;
        std::vector<int> halvedLevels;
    };
    const std::vector<Case> cases{
        // Pairs across, then pairs of those down, each mean rounded up from a half.
        {"even sides", {4, 2}, {0, 1, 10, 20, 2, 2, 30, 40}, 1, {2, 1}, {2, 25}},
        // Of three, the middle one is shared half and half, so that nothing moves to one side.
        {"odd width", {3, 1}, {0, 100, 200}, 1, {2, 1}, {33, 167}},
        {"odd height", {1, 3}, {200, 100, 0}, 1, {1, 2}, {167, 33}},
        {"one pixel", {1, 1}, {90}, 2, {1, 1}, {90}},
        {"twice, to a quarter", {4, 4}, {8, 8, 0, 0, 8, 8, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4}, 2, {1, 1}, {3}},
        {"odd and even", {3, 2}, {0, 60, 120, 60, 120, 180}, 1, {2, 1}, {50, 130}},
        {"nothing", {0, 3}, {}, 1, {0, 2}, {}},
    };
    for (const Case& test : cases) {
        const std::shared_ptr<const Bitmap> halved = Halved(Greys(test.size, test.levels), test.halvings);
        EXPECT_EQ(halved->Size(), test.halvedSize) << test.what;
        EXPECT_EQ(LevelsOf(*halved), test.halvedLevels) << test.what;
    }
}

TEST(TextureVariantTest, AHalvedPictureKeepsItsColoursWithinTheirOpacity) {
    const Pixel half = Pixel::From({1, 0, 0, 0.5f});
    Bitmap bitmap({5, 3}, half);
    bitmap.At(4, 2) = {};
    const std::shared_ptr<const Bitmap> halved = Halved(bitmap, 1);
    ASSERT_EQ(halved->Size(), Vec2Int(3, 2));
    EXPECT_EQ(halved->At(0, 0), half);
    for (const Pixel pixel : halved->Pixels()) EXPECT_LE(pixel.r, pixel.a);
    EXPECT_LT(halved->At(2, 1).a, half.a);
}

}  // namespace
