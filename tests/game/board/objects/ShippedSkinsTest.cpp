#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/templates/Template.h"
#include "net/content/ModuleBindedAssetManager.h"
#include "support/BoardTest.h"
#include "ui/icons/IconManager.h"

namespace {

using ShippedSkins = BoardTest;

// The stand-by skin would show a parcel with a question mark instead of the thing.
TEST_F(ShippedSkins, EveryObjectAndCreatureWearsItsOwnPicture) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    int objects = 0;
    for (const int chain : Specs().GetChainIDs()) {
        for (const auto& spec : Specs().TryGetObjectChainList(chain)) {
            const auto skin = assets.GetObjectSkinWithoutCollider(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
            ASSERT_TRUE(skin) << spec->ObjectID;
            EXPECT_FALSE(skin->IsMissing()) << spec->ObjectID << " has no picture of its own";
            skin->Object().DestroyImmediate();
            ++objects;
        }
    }
    int creatures = 0;
    for (const int chain : Specs().GetCreatureChainIDs()) {
        for (const auto& spec : Specs().TryGetCreatureChainList(chain)) {
            const auto skin = assets.GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
            ASSERT_TRUE(skin) << spec->CreatureID;
            EXPECT_FALSE(skin->IsMissing()) << spec->CreatureID << " has no picture of its own";
            skin->Object().DestroyImmediate();
            ++creatures;
        }
    }
    // Both lists are the shipped ones, not an empty table.
    EXPECT_GT(objects, 400);
    EXPECT_GT(creatures, 250);
}

// Drawn larger than it is touched, a thing is measured as drawn wherever it is framed: in a bubble, a seal, an icon.
TEST_F(ShippedSkins, AWornPictureIsDrawnLargerThanItIsTouchedAndMeasuredAsDrawn) {
    ObjectSkin& skin = Template::Get("DefaultObjectSkin").Instantiate<ObjectSkin>(SceneObject::Create());
    skin.WearSprite(Sprite::FromBitmap(Bitmap(Vec2Int(40, 60)), 1));

    EXPECT_EQ(skin.Object().GetComponent<BoxCollider>()->Size(), Vec2(40, 60));
    const Rect drawn = *skin.GetSpriteRenderer()->Bounds();
    EXPECT_GT(drawn.Size().x, 40);
    EXPECT_FLOAT_EQ(drawn.Size().x / drawn.Size().y, 40.0f / 60);
    EXPECT_EQ(skin.TryGetSkinRect()->Size(), drawn.Size());
}

TEST_F(ShippedSkins, EveryCardPackTierHasAnIcon) {
    StartEngine();
    constexpr int FirstCardPack = 400001;
    for (int pack = FirstCardPack; pack < FirstCardPack + 5; ++pack) {
        EXPECT_TRUE(IconManager::Instance().TryGetCardPackIconByID(pack)) << pack;
    }
}

}  // namespace
