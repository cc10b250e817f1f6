#include <fstream>

#include <gtest/gtest.h>

#include "base/files/TemporaryFolder.h"
#include "engine/drawing/Pictures.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/drawing/Texture.h"

namespace {

TEST(SpriteLibraryTest, AnswersFromTheIndexAndReadsPixelsOnlyWhenAsked) {
    const TemporaryFolder root;
    const std::filesystem::path folder = root / "sprites";
    EXPECT_THROW(SpriteLibrary{folder}, std::runtime_error);

    const std::string png = Bitmap({2, 1}, Pixel::From(Green)).ToPng();
    const SpriteIndexEntry entry{"Young leaf", "trees", 1, {{-1, -2.5f}, {3, 4}}, {1, 2, 3, 4}, {2, 1}, 3, png.size()};
    std::filesystem::create_directories(folder);
    std::ofstream(folder / SpriteIndexEntry::IndexFile) << entry;

    const SpriteLibrary library(folder);
    const Sprite leaf = library.Get("Young leaf");
    EXPECT_EQ(leaf.Bounds(), entry.bounds);
    EXPECT_EQ(leaf.SliceBorders(), entry.borders);
    EXPECT_FALSE(library.Find("Old leaf"));

    std::ofstream(folder / "trees.pixels", std::ios::binary) << "---" << png;
    EXPECT_EQ(Sketch(*leaf.GetTexture()->Pixels()), "GG");
}

}  // namespace
