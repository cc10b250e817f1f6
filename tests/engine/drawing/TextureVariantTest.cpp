#include <algorithm>
#include <cstdint>
#include <random>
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

enum class Way { Fresh, Kept };

std::shared_ptr<const Bitmap> Halved(const Bitmap& bitmap, int halvings, Way way = Way::Fresh) {
    DrawList::Batch batch;
    batch.texture = std::make_shared<Texture>(bitmap);
    batch.halvings = halvings;
    return way == Way::Fresh ? TextureVariant::FreshPixelsOf(batch) : TextureVariant::PixelsOf(batch);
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

/// Halves the width the plain way, one pixel at a time, and swaps rows and columns, so that doing it twice halves
/// both sides: the way pictures were halved before they went along their rows, kept to show the bytes are the same.
Bitmap HalvedAcrossColumns(const Bitmap& source) {
    Bitmap result({source.Height(), (source.Width() + 1) / 2});
    const float span = static_cast<float>(source.Width()) / result.Height();
    for (int row = 0; row < source.Height(); ++row) {
        for (int x = 0; x < result.Height(); ++x) {
            const float from = x * span;
            const float to = std::min<float>(from + span, source.Width());
            Vec4 sum(0);
            for (int i = static_cast<int>(from); i < to; ++i) {
                const Pixel pixel = source.At(i, row);
                sum +=
                    Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (std::min<float>(i + 1, to) - std::max<float>(i, from));
            }
            const Vec4 mean = sum / (to - from);
            const glm::u8vec4 bytes(glm::clamp(mean, 0.0f, mean.a) + 0.5f);
            result.At(row, x) = {bytes.b, bytes.g, bytes.r, bytes.a};
        }
    }
    return result;
}

/// Premultiplied pixels of any colour and opacity, the same on every run.
Bitmap Noise(Vec2Int size, std::mt19937& random) {
    Bitmap bitmap(size);
    for (Pixel& pixel : bitmap.Pixels()) {
        const auto alpha = static_cast<std::uint8_t>(random() % 256);
        const auto channel = [&] { return static_cast<std::uint8_t>(random() % (alpha + 1)); };
        pixel = {channel(), channel(), channel(), alpha};
    }
    return bitmap;
}

TEST(TextureVariantTest, APictureHalvedAlongItsRowsHasTheBytesOfOneHalvedAcrossItsColumns) {
    std::mt19937 random(7);
    std::vector<std::pair<Vec2Int, int>> pictures;
    for (int width = 1; width <= 19; ++width) {
        for (int height = 1; height <= 19; ++height) pictures.push_back({{width, height}, 1 + (width + height) % 3});
    }
    // Long odd rows and columns, where the spans' ends lie far from whole numbers.
    pictures.insert(pictures.end(), {{{2047, 3}, 1}, {{3, 1365}, 2}, {{659, 81}, 3}});
    for (const auto& [size, halvings] : pictures) {
        Bitmap picture = Noise(size, random);
        // Some art comes with colours above their opacity; halved, they are held to the mean opacity like the rest.
        for (std::size_t i = 0; i < picture.Pixels().size(); i += 3) picture.Pixels()[i].g = 255;
        Bitmap expected = picture;
        for (int i = 0; i < halvings; ++i) expected = HalvedAcrossColumns(HalvedAcrossColumns(expected));
        // Made for the card or kept for the software renderer, a picture is halved the same.
        for (const Way way : {Way::Fresh, Way::Kept}) {
            const std::shared_ptr<const Bitmap> halved = Halved(picture, halvings, way);
            ASSERT_EQ(halved->Size(), expected.Size()) << size.x << " x " << size.y;
            EXPECT_TRUE(std::ranges::equal(halved->Pixels(), expected.Pixels()))
                << size.x << " x " << size.y << ", halved " << halvings << " times";
        }
    }
}

TEST(TextureVariantTest, OnePictureShownInSeveralWaysIsReadOnceAndGivesTheBytesOfEachWayMadeAlone) {
    std::mt19937 random(11);
    const Bitmap art = Noise({37, 22}, random);
    int reads = 0;
    const auto texture = std::make_shared<Texture>(art.Size(), [&] {
        ++reads;
        return Bitmap(art);
    });
    const Greying dead{.amount = 0.8f};
    std::vector<DrawList::Batch> ways;
    for (const auto& [halvings, grey] :
         std::vector<std::pair<int, Greying>>{{2, {}}, {0, {}}, {1, dead}, {1, {}}, {3, dead}}) {
        DrawList::Batch batch;
        batch.texture = texture;
        batch.halvings = halvings;
        batch.grey = grey;
        ways.push_back(batch);
    }
    std::vector<const DrawList::Batch*> pointers;
    pointers.reserve(ways.size());
    for (const DrawList::Batch& batch : ways) pointers.push_back(&batch);

    const std::vector<std::shared_ptr<const Bitmap>> together = TextureVariant::FreshPixelsOf(pointers);
    EXPECT_EQ(reads, 1);
    ASSERT_EQ(together.size(), ways.size());
    for (std::size_t i = 0; i < ways.size(); ++i) {
        const std::shared_ptr<const Bitmap> alone = TextureVariant::FreshPixelsOf(ways[i]);
        ASSERT_EQ(together[i]->Size(), alone->Size()) << "way " << i;
        EXPECT_TRUE(std::ranges::equal(together[i]->Pixels(), alone->Pixels())) << "way " << i;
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
