/*
 * Checks how the art compiler turns SVG sheets into sprites, packed pixels and an index. The
 * fixture lays out a temporary folder with a shared palette, and each test writes its own small
 * sheets beside it. Some tests look at the sprites drawn in memory; others compile the sheets,
 * write the index and look at what that gives. Faulty sheets must end in an `ArtError` that names
 * the file and line.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "art/ArtCompiler.h"
#include "art/SourceFile.h"
#include "base/files/TemporaryFolder.h"
#include "engine/drawing/SpriteIndex.h"
#include "engine/drawing/Texture.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ArtCompilerTest : public testing::Test {
protected:
    // The tests' sheets use the class `red` without defining it: the palette's rule points at a
    // gradient that lies in another shared file, so a red pixel proves both lookups. The compiler
    // member is built before this body runs, so it must find these files later than in its own
    // constructor.
    ArtCompilerTest() {
        std::filesystem::create_directories(folder / "shared");
        std::ofstream(folder / "shared/palette.css") << ".red { fill: url(#red); }";
        Write("shared/parts", R"(<defs><linearGradient id="red"><stop stop-color="#f00"/></linearGradient></defs>)");
    }

    /// The body begins on line 2.
    std::filesystem::path Write(const std::string& sheet, std::string_view body) {
        // Writing a sheet again replaces it. The stream is a temporary that closes at the end of
        // its statement, so the file is complete before its path is returned.
        const std::filesystem::path file = folder / (sheet + ".svg");
        std::ofstream(file) << "<svg data-scale='2'>\n" << body << "</svg>";
        return file;
    }

    // Declared before the compiler, which takes its root: the folder is made first and removed
    // last.
    const TemporaryFolder folder;
    const ArtCompiler compiler{folder.Root()};
};

TEST_F(ArtCompilerTest, SpritesKeepTheirPivotWhereverTheyLieOnTheSheet) {
    const std::vector<Sprite> sprites = compiler.Draw(Write("a", R"svg(
        <g class="sprite" id="Post" transform="translate(500 300)"><path class="red" d="M-10 5h30v-45h-30z"/></g>
        <g class="sprite" id="Boxed" data-box="-50 -50 100 60" data-slice="1 2 3 4"><use href="#Post"/></g>)svg"));

    ASSERT_EQ(sprites.size(), 2u);
    // The path runs from -10 to 20 across and from -40 to 5 down. The sheet's y points down and
    // the world's up, so that becomes -5 to 40, and the shift by (500, 300) leaves no trace.
    EXPECT_EQ(sprites[0].Bounds(), (Rect{{-10, -5}, {20, 40}}));
    // 30 by 45 units at the sheet's scale of 2.
    EXPECT_EQ(sprites[0].GetTexture()->Size(), Vec2Int(60, 90));
    EXPECT_EQ(sprites[1].Bounds(), (Rect{{-50, -10}, {50, 50}}));
    EXPECT_EQ(sprites[1].SliceBorders(), (Borders{1, 2, 3, 4}));
    // Pixel (100, 100) is 50 units in from the box's top left corner at (-50, -50), which is the
    // pivot. Red there shows that the reused post came without its own shift.
    EXPECT_EQ(sprites[1].GetTexture()->Pixels()->At(100, 100), Pixel::From({1, 0, 0}));
}

// A thing that a creature holds up would look as if it lay on what shows behind it: its held look leaves out the
// ground shadow and keeps the box, so that it can stand in for the sprite anywhere.
TEST_F(ArtCompilerTest, AHeldLookLeavesOutOnlyTheGroundShadowAndKeepsTheBox) {
    const std::vector<Sprite> sprites = compiler.Draw(Write("a", R"svg(<style>.shadow { fill: #000; }</style>
        <g class="sprite" id="Orb" data-held="1"><ellipse class="shadow" rx="20" ry="5"/><circle class="red" cy="-30" r="10"/></g>
        <g class="sprite" id="Stone"><ellipse class="shadow" rx="20" ry="5"/><circle class="red" cy="-30" r="10"/></g>)svg"));

    // Two sprites are written and three come out: the held look follows directly after its own
    // sprite.
    ASSERT_EQ(sprites.size(), 3u);
    const Sprite& orb = sprites[0];
    const Sprite& held = sprites[1];
    EXPECT_EQ(held.Name(), "Orb-held");
    EXPECT_EQ(held.Bounds(), orb.Bounds());
    ASSERT_EQ(held.GetTexture()->Size(), orb.GetTexture()->Size());
    const Bitmap& drawn = *orb.GetTexture()->Pixels();
    const Bitmap& lifted = *held.GetTexture()->Pixels();
    // Pixels from the top: the circle's middle, then the pivot, on the shadow.
    const auto at = [&](const Bitmap& pixels, Vec2 world) {
        // Measures from the top left corner of the bounds, at two pixels a unit. The bounds run
        // from (-20, -5) to (20, 40), so (0, 30) falls on pixel (40, 20) and the pivot on (40,
        // 80).
        const Vec2 pixel = (Vec2(world.x, -world.y) - Vec2(orb.Bounds().min.x, -orb.Bounds().max.y)) * 2.0f;
        return pixels.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_EQ(at(lifted, {0, 30}), at(drawn, {0, 30}));
    // The shadow must be there in the plain look, or its absence from the held one would prove
    // nothing.
    EXPECT_GT(at(drawn, {0, 0}).a, 0);
    EXPECT_EQ(at(lifted, {0, 0}).a, 0);
    EXPECT_EQ(sprites[2].Name(), "Stone") << "only a sprite marked for it has a held look";
}

TEST_F(ArtCompilerTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g class='sprite' id='A'>\n<use href='#gone'/></g>", "a.svg:3: nothing has the id 'gone'"},
        {"<g class='sprite' id='A'>\n<rect fill='url(#gone)'/></g>", "a.svg:3: nothing has the id 'gone'"},
        {"<g class='sprite' id='A'>\n<rect class='blue'/></g>", "a.svg:3: no style sheet has the class 'blue'"},
        {"<g class='sprite' id='A'/>\n<g class='sprite' id='A'/>", "a.svg:3: the id 'A' is already used"},
        {"<g class='sprite' id='A' data-box='1 2 3'/>", "a.svg:2: data-box takes 4 numbers"},
        {"<g class='sprite' id='A' data-box='0 0 9 9' data-slice='5 0 5 0'/>", "a.svg:2: data-slice does not fit"},
        {"<g class='sprite' id='A'/>", "a.svg:2: 'A' draws nothing"},
        {"<g>\n<g class='sprite' id='A'/></g>", "a.svg:3: a sprite must be"},
        {"\n<g></rect>", "a.svg:3: "},
    };
    // Each case overwrites the same sheet and goes through the same compiler, so a sheet kept from
    // an earlier `Draw` would fail here.
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { compiler.Draw(Write("a", body)); }, ThrowsMessage<ArtError>(HasSubstr(message)));
    }
}

// What the game reads at the index's place in the sheet's pixels is exactly what was drawn, faint edges included.
TEST_F(ArtCompilerTest, ASheetsPixelsReadBackAsDrawn) {
    // The broken sizes and the opacity of 0.3 give partly transparent pixels, where a loss in
    // packing would show.
    const std::filesystem::path source = Write("a", R"svg(
        <g class="sprite" id="Post" transform="translate(500 300)"><path class="red" d="M-10.3 5h30v-45.6h-30z"/></g>
        <g class="sprite" id="Ghost" opacity="0.3"><circle r="7.4"/></g>)svg");
    compiler.Compile("a", folder / "out");
    compiler.WriteIndex(std::vector<std::string>{"a"}, folder / "out");

    const std::vector<Sprite> drawn = compiler.Draw(source);
    std::ifstream index(folder / "out" / SpriteIndexEntry::IndexFile);
    const std::string pixels =
        SourceFile(folder / "out" / (std::string("a") + SpriteIndexEntry::PixelsExtension)).Text();
    std::size_t read = 0;
    // Entries are read until the stream gives out, and the nth must match the nth sprite drawn.
    // The check inside keeps a surplus entry from indexing past the end.
    for (SpriteIndexEntry entry; index >> entry; ++read) {
        ASSERT_LT(read, drawn.size());
        const Bitmap& expected = *drawn[read].GetTexture()->Pixels();
        EXPECT_EQ(entry.pixelSize, expected.Size());
        const Bitmap unpacked =
            Bitmap::FromPacked(std::string_view(pixels).substr(entry.offset, entry.length), entry.pixelSize);
        EXPECT_TRUE(std::ranges::equal(unpacked.Pixels(), expected.Pixels())) << entry.name;
    }
    // An index that is empty or stops early would pass the loop, and is caught here.
    EXPECT_EQ(read, drawn.size());
}

TEST_F(ArtCompilerTest, TwoSheetsCannotUseOneName) {
    const std::vector<std::string> sheets{"a", "b"};
    for (const std::string& sheet : sheets) {
        // The box lets a sprite that draws nothing through. Each sheet compiles by itself, since
        // the name is taken only once there; the clash comes out when the index brings both
        // together, and is laid to the later sheet.
        Write(sheet, "<g class='sprite' id='Twin' data-box='0 0 1 1'/>");
        compiler.Compile(sheet, folder / "out");
    }
    EXPECT_THAT([&] { compiler.WriteIndex(sheets, folder / "out"); },
                ThrowsMessage<ArtError>(HasSubstr("b.svg:2: the sprite 'Twin' is already drawn at")));
}

}  // namespace
