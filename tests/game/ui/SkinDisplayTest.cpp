/*
 * Sets skins on a display by object id and checks the picture that its image ends up with. The
 * fixture puts the image and the display on one scene object, so whatever the display draws is
 * read back through that image's sprite, texture and colour. A test first sets an id, which makes
 * the skin object available at once, then plays some time before it looks at the picture. The
 * remaining tests cover a figure placed twice into one image, ids that have no skin, and the reuse
 * of a released texture.
 */
#include <gtest/gtest.h>

#include "board/icons/IconManager.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/RenderSystem.h"
#include "engine/drawing/RenderTexture.h"
#include "engine/drawing/Texture.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Widget.h"
#include "support/BoardTest.h"
#include "support/CapturedLog.h"
#include "support/ShippedObjects.h"
#include "ui/icons/UIObjectSkinDisplay.h"

namespace {

constexpr int BambooCreature = 2502901;

class SkinDisplayTest : public BoardTest {
protected:
    SkinDisplayTest() {
        LoadShippedDesignData();
        StartEngine();
        Step();
        // AddComponent returns the component, so Object() leads back to the scene object and both
        // components land on it; Picture() relies on that.
        display = SceneObject::Create("display").AddComponent<Image>().Object().AddComponent<UIObjectSkinDisplay>();
        Step();
    }

    Image& Picture() const { return *display->Object().GetComponent<Image>(); }
    /// How many pixels of the picture are not clear.
    int Painted() const {
        const auto pixels = Picture().GetSprite().GetTexture()->Pixels();
        return static_cast<int>(std::ranges::count_if(pixels->Pixels(), [](Pixel pixel) { return pixel.a > 0; }));
    }

    Handle<UIObjectSkinDisplay> display;
};

TEST_F(SkinDisplayTest, ShowsALivePictureOfAnObjectOrACreatureOnceSet) {
    for (const int id : {Twigs, BambooCreature}) {
        // Empty in the first round; in the second it holds the Twigs skin, which must already be
        // gone when TrySetObject returns.
        const Handle<SceneObject> before = display->TargetObject();
        ASSERT_TRUE(display->TrySetObject(id)) << id;
        EXPECT_FALSE(before) << "the skin shown before is destroyed";
        EXPECT_EQ(display->TargetObject()->GetLayer(), Layer(UIObjectSkinDisplay::LayerName));
        EXPECT_GT(display->TargetSize().x, 0) << id;

        Play(0.1);
        EXPECT_EQ(Picture().GetColor(), Color(1, 1, 1, 1));
        EXPECT_EQ(Picture().GetSprite().GetTexture()->Size(), Vec2Int(display->TargetSize())) << id;
        EXPECT_GT(Painted(), 0) << id;
    }
}

TEST_F(SkinDisplayTest, AnIconFrameGivesThePicturesSizeAndCentre) {
    // The callback adds the frame to the skin before its size is measured: a scale of 50 by 40
    // gives a target of 200 by 160, four to one. The skin moves by the negative of the frame's
    // position, (30, 20) to (-30, -20), which brings the frame's centre to the origin.
    ASSERT_TRUE(display->TrySetObject(Twigs, [](SceneObject& skin) {
        SceneObject& frame = skin.CreateChild("IconFrame");
        frame.SetLocalScale(Vec2(50, 40));
        frame.SetLocalPosition(Vec3(30, 20, 0));
    }));
    EXPECT_EQ(display->TargetSize(), Vec2(200, 160));
    EXPECT_EQ(Vec2(display->TargetObject()->LocalPosition()), Vec2(-30, -20));
    Play(0.1);
    EXPECT_EQ(Picture().GetSprite().GetTexture()->Size(), Vec2Int(200, 160));
}

TEST_F(SkinDisplayTest, ALiveFigurePlacedAgainInTheSameElementFitsAsTheFirstTime) {
    Image& slot = SceneObject::Create("slot").AddComponent<Image>();
    slot.GetWidget().SetSize({100, 100});
    ObjectUIManager& placer = ObjectUIManager::Instance();
    placer.SetObjectIntoImage(slot, Twigs, {}, 0, 0, false);
    const Handle<SceneObject> pivot = slot.Object().Find("Pivot");
    ASSERT_TRUE(pivot);
    const Vec2 scale = pivot->LocalScale();
    const Vec3 position = pivot->LocalPosition();
    ASSERT_NE(scale.x, 1.0f) << "a figure that fits at its own size would not show the fault";

    // The handle taken after the first call must still be valid here, as the same pivot is used
    // again; its single child shows that the second figure replaces the first instead of joining
    // it.
    placer.SetObjectIntoImage(slot, Twigs, {}, 0, 0, false);
    EXPECT_FLOAT_EQ(pivot->LocalScale().x, scale.x);
    EXPECT_FLOAT_EQ(pivot->LocalPosition().x, position.x);
    EXPECT_FLOAT_EQ(pivot->LocalPosition().y, position.y);
    EXPECT_EQ(pivot->ChildCount(), 1);
}

TEST_F(SkinDisplayTest, OnlyAChestOpenedWithAKeyKeepsItsLock) {
    // The shipped chest wears a lock; timber is given one here, to show that the rule goes by the kind of object.
    Ambient<TemplateLibrary>::Get().Add(
        R"(<Template name="Timber_1"><DefaultObjectSkin sprite="Timber_1"><Object name="Lock_scale"/></DefaultObjectSkin></Template>)");
    for (const auto& [id, keepsLock] : {std::pair(DiamondChest, true), std::pair(Twigs, false)}) {
        ASSERT_TRUE(display->TrySetObject(id)) << id;
        // Find must return the lock even when it is switched off: it is hidden, not removed from
        // the skin.
        EXPECT_EQ(display->TargetObject()->Find("Lock_scale")->IsActiveSelf(), keepsLock) << id;
    }
}

TEST_F(SkinDisplayTest, WithoutASkinNothingIsTakenAndTheImageStaysClear) {
    // Installed before the calls, so that it catches what they log. The two ids fail in different
    // lookups, the first among objects and 42 among creatures.
    const Installed<LogSink, CapturedLog> log;
    EXPECT_FALSE(display->TrySetObject(Unknown));
    EXPECT_TRUE(log.Contains("UIObjectSetter / GetObjectSkin / 오브젝트 스펙 없음 => 1999999"));
    EXPECT_FALSE(display->TrySetObject(42));
    EXPECT_TRUE(log.Contains("UIObjectSetter / GetCreatureSkin / 크리쳐 스펙 없음 => 42"));
    Play(0.5);
    EXPECT_EQ(Picture().GetColor().a, 0);
    EXPECT_FALSE(Picture().GetSprite());
}

TEST_F(SkinDisplayTest, TheShownTextureIsNotLentOutUntilReplacedOrReleased) {
    ASSERT_TRUE(display->TrySetObject(Twigs));
    Play(0.1);
    // Holding the texture keeps it alive, so the comparison at the end cannot match a new texture
    // that happens to have the same address.
    const std::shared_ptr<const Texture> shown = Picture().GetSprite().GetTexture();
    const Vec2Int size = shown->Size();
    RenderSystem& system = RenderSystem::Current();
    const std::shared_ptr<RenderTexture> other = system.TemporaryTexture(size);
    EXPECT_NE(other->GetTexture(), shown);
    system.ReleaseTemporary(other);

    display->Release();
    EXPECT_FALSE(display->TargetObject());
    EXPECT_FALSE(Picture().GetSprite());
    Play(0.2);
    // The other texture of this size was handed back earlier, yet the request must yield the one
    // that was on show.
    EXPECT_EQ(system.TemporaryTexture(size)->GetTexture(), shown);
}

}  // namespace
