/*
 * Checks how a tile and the cell highlight show their state, by switching named child objects on
 * and off and by colouring, fading or greying sprites. Each test first instantiates a template
 * into the shared tile handle, through Make or directly; Sprite and IsShown look up children below
 * that handle, so they work only afterwards.
 */
#include <gtest/gtest.h>

#include "board/engine/cells/GridHighlight.h"
#include "board/engine/cells/TileMono.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/templates/Template.h"
#include "support/GameTest.h"

namespace {

class TileTest : public GameTest {
protected:
    // Steps one frame so that the new instance has started before a test calls it. The template
    // must carry a TileMono.
    TileMono& Make(const std::string& name) {
        tile = Template::Get(name).Instantiate();
        Step();
        return *tile->GetComponent<TileMono>();
    }

    SpriteRenderer& Sprite(std::string_view name) const {
        return *tile->FindDescendant(name)->GetComponent<SpriteRenderer>();
    }
    bool IsShown(std::string_view name) const { return tile->FindDescendant(name)->IsActive(); }

    Handle<SceneObject> tile;
};

}  // namespace

TEST_F(TileTest, APaintColoursTheGroundAndShowsOneDecoration) {
    TileMono& mono = Make("CreatureGrid_1");
    mono.DoPaintGrid("ff0000", 2);
    EXPECT_EQ(Sprite("skin").GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Sprite("Img_Side").GetColor(), TileMono::DEFAULT_COLOR) << "only the ground takes the paint";
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(IsShown(fmt::format("decoration_{}", level)), level == 2);

    mono.DoPaintGrid("no colour", 4);
    EXPECT_EQ(Sprite("skin").GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_TRUE(IsShown("decoration_2")) << "a paint that is no colour changes nothing";

    // Decorations exist for levels 1 to 5, so 0 and 9, just below and well above, leave none
    // showing though the colour is valid.
    mono.DoPaintGrid("fff8e2", 0);
    for (int level = 1; level <= 5; ++level) EXPECT_FALSE(IsShown(fmt::format("decoration_{}", level)));
    mono.DoPaintGrid("fff8e2", 9);
    for (int level = 1; level <= 5; ++level) EXPECT_FALSE(IsShown(fmt::format("decoration_{}", level)));
}

TEST_F(TileTest, ASinkingTileHidesItsGroundAtOnceAndFadesThePurifiedOneAfterAWait) {
    TileMono& mono = Make("MissionGrid0");
    mono.DropCell(0.3f);
    EXPECT_FALSE(IsShown("skin"));
    EXPECT_TRUE(IsShown("skin_purify"));
    // At 0.25 s, short of the 0.3 passed in, the purified ground is still opaque; by 0.25 + 0.45 =
    // 0.7 s it is switched off.
    Play(0.25);
    EXPECT_FLOAT_EQ(Sprite("skin_purify").Alpha(), 1);
    Play(0.45);
    EXPECT_FALSE(IsShown("skin_purify"));
    EXPECT_TRUE(IsShown("Img_Side")) << "the cliff is no ground";
}

TEST_F(TileTest, DeadLandGreysEverySpriteAndHealthyLandGetsItsOwnLookBack) {
    TileMono& mono = Make("DefaultGrid0");
    // Taken before any greying, because SetDefault has to bring back the look the template came
    // with.
    const Greying own = Sprite("skin").Grey();
    mono.SetMono();
    EXPECT_EQ(Sprite("skin").Grey().amount, 1);
    EXPECT_EQ(Sprite("Img_Side").Grey().amount, 1);
    mono.SetDeepMono();
    EXPECT_LT(Sprite("skin").Grey().factors.y, 0.1f) << "darker than dead land";
    mono.SetDefault();
    EXPECT_EQ(Sprite("skin").Grey(), own);
}

TEST_F(TileTest, TheHighlightShowsOneOutlineOfTheStateAndSize) {
    tile = Template::Get("GridHighlight").Instantiate();
    Step();
    GridHighlight& highlight = *tile->GetComponent<GridHighlight>();
    EXPECT_FALSE(tile->IsActiveSelf()) << "hidden when made";
    highlight.Show(GridHighlight::STATE::NON_SWAPPABLE, eSizeType::TWO_TWO);
    EXPECT_TRUE(tile->IsActive());
    // NON_SWAPPABLE maps to guide_1 and TWO_TWO to nonSwappable_4; the loops also make sure that
    // the other states and sizes are off.
    for (int state = 0; state < 4; ++state) EXPECT_EQ(IsShown(fmt::format("guide_{}", state)), state == 1);
    for (int size = 1; size <= 5; ++size) EXPECT_EQ(IsShown(fmt::format("nonSwappable_{}", size)), size == 4);
    EXPECT_EQ(tile->FindDescendant("nonSwappable_4")->ChildCount(), 4) << "a sprite for each covered cell";

    // The depth of 7 passed in is dropped: z becomes the height, 200, as with cell positions.
    highlight.SetPosition({100, 200, 7});
    EXPECT_EQ(tile->Position(), Vec3(100, 200, 200));
}
