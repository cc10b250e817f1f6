#include <gtest/gtest.h>

#include "board/icons/IconManager.h"
#include "engine/drawing/Bitmap.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "support/WidgetTest.h"

namespace {

class IconFitTest : public WidgetTest {
protected:
    IconFitTest() { Show("<Image name='slot' size='100 100'/>"); }

    static Sprite Picture(int width, int height) { return Sprite::FromBitmap(Bitmap({width, height})); }

    /// The size at which the element now shows its picture.
    Vec2 Shown() { return Part("slot").Size() * Part<Image>("slot").Object().LocalScale(); }
};

TEST_F(IconFitTest, EveryPictureFitsTheElementsFirstBoxKeepingItsShape) {
    struct Case {
        Vec2Int picture;
        Vec2Int desired;
        Vec2 shown;
    };
    // The second would show at 25 x 25 if each fit took the box that the one before had left.
    const Case cases[] = {
        {{200, 50}, {0, 0}, {100, 25}}, {{50, 50}, {0, 0}, {100, 100}}, {{40, 80}, {0, 0}, {50, 100}},
        {{40, 80}, {60, 0}, {50, 100}}, {{40, 80}, {20, 20}, {10, 20}},
    };
    for (const Case& c : cases) {
        IconManager::SetSpriteIntoImage(Part<Image>("slot"), Picture(c.picture.x, c.picture.y), c.desired.x,
                                        c.desired.y);
        EXPECT_EQ(Part("slot").Size(), Vec2(c.picture)) << c.picture.x << "x" << c.picture.y;
        EXPECT_NEAR(Shown().x, c.shown.x, 0.01f) << c.picture.x << "x" << c.picture.y;
        EXPECT_NEAR(Shown().y, c.shown.y, 0.01f) << c.picture.x << "x" << c.picture.y;
    }
}

}  // namespace
