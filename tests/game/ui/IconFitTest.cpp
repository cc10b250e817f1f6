#include <gtest/gtest.h>

#include "board/icons/IconManager.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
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

/// A figure of sprites, measured as the icons measure it when it has no frame of its own.
class IconMeasureTest : public WidgetTest {
protected:
    struct Part {
        Vec2 position;
        Vec2 scale;
        Rect bounds;
    };

    static IconManager::Measure Measure(Vec2 origin, std::initializer_list<Part> parts) {
        SceneObject& figure = SceneObject::Create("figure");
        figure.SetPosition(origin);
        for (const Part& part : parts) {
            SceneObject& child = figure.CreateChild();
            child.SetLocalPosition(Vec3(part.position, 0));
            child.SetLocalScale(part.scale);
            child.AddComponent<SpriteRenderer>().SetSprite(Sprite(nullptr, part.bounds));
        }
        const IconManager::Measure measure = IconManager::TryGetOptimizedSize2(figure);
        figure.DestroyImmediate();
        return measure;
    }
};

TEST_F(IconMeasureTest, TheBoxHoldsTheFiguresOriginAndIsPlacedFromItsFirstSprite) {
    const Rect centred{{-10, -5}, {10, 5}};
    const Rect fromCorner{{0, 0}, {10, 10}};
    struct Case {
        const char* what;
        Vec2 origin;
        std::initializer_list<Part> parts;
        Vec2 size;
        Vec2 offset;
        /// The first sprite's middle, from the origin.
        Vec2 from;
    };
    const Case cases[] = {
        // The first sprite lies beside the origin, the second above and to the left at twice the size.
        {"two sprites",
         {100, 50},
         {{{10, 0}, {1, 1}, centred}, {{-30, 20}, {2, 2}, fromCorner}},
         {50, 45},
         {-15, 17.5f},
         {10, 0}},
        // A sprite away from the origin still makes the box reach back to it.
        {"one sprite off the origin", {100, 50}, {{{40, 30}, {1, 1}, centred}}, {50, 35}, {-15, -12.5f}, {40, 30}},
        // A mirrored sprite covers the same rectangle.
        {"mirrored", {0, 0}, {{{0, 0}, {-1, 1}, fromCorner}}, {10, 10}, {0, 0}, {-5, 5}},
        {"no sprites", {100, 50}, {}, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        const IconManager::Measure measure = Measure(c.origin, c.parts);
        EXPECT_NEAR(measure.size.x, c.size.x, 0.01f) << c.what;
        EXPECT_NEAR(measure.size.y, c.size.y, 0.01f) << c.what;
        EXPECT_NEAR(measure.offset.x, c.offset.x, 0.01f) << c.what;
        EXPECT_NEAR(measure.offset.y, c.offset.y, 0.01f) << c.what;
        EXPECT_NEAR(measure.from.x, c.from.x, 0.01f) << c.what;
        EXPECT_NEAR(measure.from.y, c.from.y, 0.01f) << c.what;
    }
}

}  // namespace
