#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "base/Ambient.h"
#include "base/files/TemporaryFolder.h"
#include "engine/drawing/Pictures.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/drawing/Texture.h"
#include "support/CapturedLog.h"

namespace {

TEST(SpriteLibraryTest, AnswersFromTheIndexAndReadsPixelsOnlyWhenAsked) {
    const TemporaryFolder root;
    const std::filesystem::path folder = root / "sprites";
    EXPECT_THROW(SpriteLibrary{folder}, std::runtime_error);

    const std::string packed = Bitmap({2, 1}, Pixel::From(Green)).ToPacked();
    const SpriteIndexEntry entry{"Young leaf", "trees", 1, {{-1, -2.5f}, {3, 4}},
                                 {1, 2, 3, 4}, {2, 1},  3, packed.size()};
    std::filesystem::create_directories(folder);
    std::ofstream(folder / SpriteIndexEntry::IndexFile) << entry;

    const SpriteLibrary library(folder);
    const Sprite leaf = library.Get("Young leaf");
    EXPECT_EQ(leaf.Bounds(), entry.bounds);
    EXPECT_EQ(leaf.SliceBorders(), entry.borders);
    EXPECT_FALSE(library.Find("Old leaf"));

    std::ofstream(folder / "trees.pixels", std::ios::binary) << "---" << packed;
    EXPECT_EQ(Sketch(*leaf.GetTexture()->Pixels()), "GG");
}

TEST(SpriteLibraryTest, PackedPixelsComeBackAsTheyWereAndDamagedOnesCostOnlyTheirPicture) {
    // Faint edges are where a round trip that takes the opacity out and puts it back could drift.
    Bitmap picture({3, 2});
    const Pixel shades[] = {{0, 0, 0, 0},         {1, 2, 3, 3}, {10, 0, 90, 91},
                            {255, 255, 255, 255}, {0, 1, 0, 1}, {7, 7, 7, 8}};
    std::ranges::copy(shades, picture.Pixels().begin());
    const std::string packed = picture.ToPacked();
    EXPECT_TRUE(std::ranges::equal(Bitmap::FromPacked(packed, picture.Size()).Pixels(), picture.Pixels()));

    // A block cut short, or one that unpacks to another size than the index gives, is refused.
    EXPECT_THROW(Bitmap::FromPacked(std::string_view(packed).substr(0, packed.size() - 1), {3, 2}), std::runtime_error);
    EXPECT_THROW(Bitmap::FromPacked(packed, {2, 2}), std::runtime_error);
    EXPECT_THROW(Bitmap::FromPacked(packed, {3, 3}), std::runtime_error);
    EXPECT_THROW(Bitmap::FromPacked(packed, {-3, 2}), std::runtime_error);

    const TemporaryFolder root;
    const SpriteIndexEntry good{"Leaf", "trees", 1, {{0, 0}, {3, 2}}, {}, {3, 2}, 0, packed.size()};
    const SpriteIndexEntry damaged{"Bark", "trees", 2, {{0, 0}, {4, 4}}, {}, {4, 4}, 0, packed.size()};
    std::ofstream(root / SpriteIndexEntry::IndexFile) << good << damaged;
    std::ofstream(root / "trees.pixels", std::ios::binary) << packed;
    const SpriteLibrary library(root.Root());
    const Installed<LogSink, CapturedLog> log;
    EXPECT_EQ(library.Get("Bark").GetTexture()->Pixels()->Size(), Vec2Int(1, 1));
    EXPECT_TRUE(log.Contains("Bark"));
    EXPECT_EQ(library.Get("Leaf").GetTexture()->Pixels()->Size(), Vec2Int(3, 2));
}

// Downloaded pictures and the promotion server's come as PNG. The reader makes a picture's pixels as soon as it has
// read its header, so one that claims a huge picture was made whole before anything else was looked at.
TEST(SpriteLibraryTest, APngLargerThanAPictureFromOutsideMayBeIsRefused) {
    constexpr int Largest = Bitmap::LargestDecodedSide;
    EXPECT_EQ(Bitmap::FromPng(Bitmap({Largest, 2}).ToPng()).Size(), Vec2Int(Largest, 2));
    for (const Vec2Int size : {Vec2Int(Largest + 1, 2), Vec2Int(2, Largest + 1)}) {
        EXPECT_THROW(Bitmap::FromPng(Bitmap(size).ToPng()), std::runtime_error) << size.x << "x" << size.y;
    }
    // What is no PNG at all, or is cut off in its header.
    const std::string png = Bitmap({3, 2}).ToPng();
    for (const std::string_view bytes : {std::string_view(), std::string_view(png).substr(0, 20),
                                         std::string_view("\x89PNG\r\n\x1a\n not a picture at all")}) {
        EXPECT_THROW(Bitmap::FromPng(bytes), std::runtime_error) << bytes.size();
    }
}

// A damaged index line can give a picture any size up to two gigabytes. Where that much memory cannot be had, making
// its pixels before the block is looked at threw an error that no picture's reader catches, and the game ended.
TEST(SpriteLibraryTest, ASizeNoBlockCouldUnpackToIsRefusedBeforeItsPixelsAreMade) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "A sanitizer's own memory does not fit under a limit on the address space";
#endif
#endif
    const auto unpackUnderAGigabyte = [packed = Bitmap({3, 2}, Pixel::From(Green)).ToPacked()] {
        rlimit limit{};
        limit.rlim_cur = 1UL << 30;
        limit.rlim_max = RLIM_INFINITY;
        setrlimit(RLIMIT_AS, &limit);
        try {
            Bitmap::FromPacked(packed, {23000, 23000});
        } catch (const std::runtime_error&) {
            std::_Exit(0);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(unpackUnderAGigabyte(), testing::ExitedWithCode(0), "");
}

}  // namespace
