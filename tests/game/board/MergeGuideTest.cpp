#include <fmt/format.h>
#include <gtest/gtest.h>

#include "board/engine/cells/GridHighlight.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/templates/Template.h"
#include "support/GameTest.h"

namespace {

/// The mean colour of the nearly opaque pixels of what a board item shows: the stroke of an outline.
struct Stroke {
    double r = 0;
    double g = 0;
    double b = 0;
};

class MergeGuideTest : public GameTest {
protected:
    static Stroke StrokeOf(const SpriteRenderer& outline) {
        Stroke sum;
        int count = 0;
        const Bitmap pixels = outline.GetSprite().GetTexture()->OwnPixels();
        for (const Pixel pixel : pixels.Pixels()) {
            if (pixel.a < 230) continue;
            sum.r += pixel.r;
            sum.g += pixel.g;
            sum.b += pixel.b;
            ++count;
        }
        EXPECT_GT(count, 0) << "the outline has an opaque stroke";
        return count ? Stroke{sum.r / count, sum.g / count, sum.b / count} : Stroke{};
    }

    Handle<SceneObject> guide;
    Handle<SceneObject> drop;
};

}  // namespace

// While a thing is dragged, the cell under the finger and the matches that a drop there would join are both
// outlined. Drawn alike, three outlines in a row could not be told from a drop beside one match; the matches' outline
// is warm where the drop cell's is white.
TEST_F(MergeGuideTest, AMatchThatJoinsIsOutlinedInAnotherColourThanTheCellUnderTheFinger) {
    drop = Template::Get("GridHighlight").Instantiate();
    guide = Template::Get("MergeGuide").Instantiate();
    Step();
    drop->GetComponent<GridHighlight>()->Show(GridHighlight::STATE::NORMAL, eSizeType::ONE_ONE);
    const auto shown = drop->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(shown.size(), 1u) << "one outline under a one-cell thing";
    // The guide's own parts, one per footprint; the board picks the one for the thing's size.
    const Handle<SceneObject> oneCell = guide->FindDescendant("guide1");
    ASSERT_TRUE(oneCell);

    const Stroke white = StrokeOf(*shown.front());
    const Stroke joins = StrokeOf(*oneCell->GetComponent<SpriteRenderer>());
    EXPECT_GT(white.b, 200) << "the drop cell's outline is white";
    EXPECT_GT(joins.r - joins.b, 100) << fmt::format("the matches' outline is warm, not ({:.0f}, {:.0f}, {:.0f})",
                                                     joins.r, joins.g, joins.b);
}
