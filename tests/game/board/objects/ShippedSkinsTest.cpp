#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ObjectSkin.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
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

TEST_F(ShippedSkins, EveryCardPackTierHasAnIcon) {
    StartEngine();
    constexpr int FirstCardPack = 400001;
    for (int pack = FirstCardPack; pack < FirstCardPack + 5; ++pack) {
        EXPECT_TRUE(IconManager::Instance().TryGetCardPackIconByID(pack)) << pack;
    }
}

}  // namespace
