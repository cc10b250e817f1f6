#include <limits>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "board/objects/chestisland/ChestIslandManager.h"
#include "board/objects/skins/CreatureSkin.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "board/objects/skins/ObjectSkin.h"
#include "board/objects/skins/SkinSprite.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectKinds.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/quests/CycleSpecs.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLibrary.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "save/creatures/RelicItemData.h"
#include "support/BoardTest.h"
#include "support/CapturedLog.h"
#include "support/SkinBounds.h"

namespace {

using ShippedSkinsTest = BoardTest;

/// How much larger than its picture a skin drawn larger shows.
constexpr float DrawnLarger = 1.2f;

/// Every chest that the chest island may put up: the levels of its cycles' chains up to the one of the oldest player
/// with the most land.
std::vector<int> ChestIslandChests() {
    const int topLevel =
        ChestIslandManager::GetChestLevel(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    std::vector<int> chests;
    for (int cycle = 1; const auto spec = Global::SpecMgr().TryGetManaChestCycleSpec(cycle); ++cycle) {
        for (const auto& level : Global::SpecMgr().TryGetObjectChainList(spec->ChestChainID)) {
            if (level->Level <= topLevel) chests.push_back(level->ObjectID);
        }
    }
    return chests;
}

// The stand-by skin would show a parcel with a question mark instead of the thing.
TEST_F(ShippedSkinsTest, EveryObjectAndCreatureWearsItsOwnPicture) {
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

// Drawn wider than it is touched, a thing is measured as drawn wherever it is framed: in a bubble, a seal, an icon.
// Its box keeps the picture's own width and foot, and rises to the top of the picture as drawn.
TEST_F(ShippedSkinsTest, AWornPictureIsDrawnWiderThanItIsTouchedAndMeasuredAsDrawn) {
    ObjectSkin& skin = Template::Get("DefaultObjectSkin").Instantiate<ObjectSkin>(SceneObject::Create());
    // Worn a second time, as a pooled skin is, it starts again from the new picture.
    skin.WearSprite(Sprite::FromBitmap(Bitmap(Vec2Int(40, 30)), 1));
    skin.WearSprite(Sprite::FromBitmap(Bitmap(Vec2Int(40, 60)), 1));

    const BoxCollider& box = *skin.Object().GetComponent<BoxCollider>();
    const Rect touched = Rect::Around(box.Offset(), box.Size());
    EXPECT_FLOAT_EQ(touched.Size().x, 40);
    EXPECT_FLOAT_EQ(touched.max.y, skin.GetSpriteRenderer()->LocalRect().max.y);
    EXPECT_GT(touched.Size().y, 60);
    const Rect drawn = *skin.GetSpriteRenderer()->Bounds();
    EXPECT_GT(drawn.Size().x, 40);
    EXPECT_FLOAT_EQ(drawn.Size().x / drawn.Size().y, 40.0f / 60);
    EXPECT_EQ(skin.TryGetSkinRect()->Size(), drawn.Size());
}

// A template that draws its pictures larger keeps them so on the board, which sets the root's scale to 1, and in each
// clone and new life of a pooled copy, without growing again.
TEST_F(ShippedSkinsTest, ATemplatedPictureIsDrawnLargerThanItsBoxOnceAndMeasuredAsDrawn) {
    StartEngine();
    for (const char* name : {"BambooNest_2", "CC_Dye_3", "CC_Doll_1"}) {
        SCOPED_TRACE(name);
        ObjectSkin& made = Template::Get(name).Instantiate<ObjectSkin>(SceneObject::Create());
        SceneObject& clone = made.Object().Clone();
        clone.Recycle();
        clone.SetActive(true);
        for (SceneObject* object : {&made.Object(), &clone}) {
            object->SetLocalScale(1);
            const ObjectSkin& skin = *object->GetComponent<ObjectSkin>();
            const Rect drawn = *skin.GetSpriteRenderer()->Bounds();
            const Vec2 picture = skin.GetSprite().Size();
            EXPECT_FLOAT_EQ(drawn.Size().x, picture.x * DrawnLarger);
            EXPECT_FLOAT_EQ(drawn.Size().y, picture.y * DrawnLarger);
            EXPECT_EQ(skin.TryGetSkinRect()->Size(), drawn.Size());
            // The parts over the main picture grow with it.
            for (SceneObject* part : object->Children())
                EXPECT_FLOAT_EQ(part->LocalScale().y, DrawnLarger) << part->Name();
        }
    }
    // A widget over the picture, such as a price, keeps its size but moves up with the picture.
    ObjectSkin& aquarium = Template::Get("Aquarium_1").Instantiate<ObjectSkin>(SceneObject::Create());
    const Handle<SceneObject> price = aquarium.Object().Find("Ui_Upgrade");
    ASSERT_TRUE(price && price->GetComponent<Canvas>());
    EXPECT_EQ(price->LocalScale(), Vec2(1));
    EXPECT_FLOAT_EQ(price->LocalPosition().y, 140 * DrawnLarger);
    EXPECT_FLOAT_EQ(aquarium.Object().Find("pivotCharge")->LocalScale().y, 0.4f * DrawnLarger);
}

// A creature is touched just where it is drawn, wings and all, whatever its template draws: a shipped one, the
// stand-by one and a plain picture, and a clone keeps the box.
TEST_F(ShippedSkinsTest, EveryCreatureIsTouchedWhereItIsDrawn) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    std::vector<Handle<CreatureSkin>> skins;
    for (const int chain : Specs().GetCreatureChainIDs()) {
        for (const auto& spec : Specs().TryGetCreatureChainList(chain)) {
            skins.push_back(assets.GetCreatureSkin(spec->SkinName, spec->Level));
        }
    }
    skins.push_back(Template::Get("UNKNOWN_Creature").Instantiate<CreatureSkin>(SceneObject::Create()));
    CreatureSkin& plain = Template::Get("DefaultCreatureSkin").Instantiate<CreatureSkin>(SceneObject::Create());
    plain.WearSprite(Sprite::FromBitmap(Bitmap(Vec2Int(40, 60)), 1));
    skins.emplace_back(plain);
    // A picture mirrored upside down hangs below its pivot.
    CreatureSkin& flipped = Template::Get("DefaultCreatureSkin").Instantiate<CreatureSkin>(SceneObject::Create());
    flipped.Object().GetComponentInChildren<SpriteRenderer>()->SetFlipY(true);
    flipped.WearSprite(Sprite::FromBitmap(Bitmap(Vec2Int(40, 60)), 1));
    skins.emplace_back(flipped);
    skins.emplace_back(skins.front()->Object().Clone().GetComponent<CreatureSkin>());

    int widerThanBody = 0;
    for (const Handle<CreatureSkin>& skin : skins) {
        SCOPED_TRACE(skin->Object().Name());
        const std::optional<Rect> drawn = ShownBounds(skin->Object());
        ASSERT_TRUE(drawn);
        const Rect box = skin->Object().GetComponent<BoxCollider>()->Bounds();
        for (const auto& [boxCorner, drawnCorner] : {std::pair(box.min, drawn->min), std::pair(box.max, drawn->max)}) {
            EXPECT_NEAR(boxCorner.x, drawnCorner.x, 0.01);
            EXPECT_NEAR(boxCorner.y, drawnCorner.y, 0.01);
        }
        const Rect body = skin->TryGetSkinRect().value_or(Rect{});
        widerThanBody += box.Size().x > body.Size().x + 1 ? 1 : 0;
    }
    // The wings of many stick out of their bodies.
    EXPECT_GT(widerThanBody, 30);
    EXPECT_EQ(plain.Object().GetComponent<BoxCollider>()->Size(), Vec2(40, 60));
}

// Every object is touched wherever it is drawn. A fitted box covers all that its skin shows, at its drawn size, also
// once it holds the picture that it waits for or shows the tick that is tapped; a given box covers the main picture at
// its own size, on each axis.
TEST_F(ShippedSkinsTest, EveryObjectIsTouchedWhereItIsDrawn) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    const auto shown = [](const SceneObject& root) { return ShownBounds(root).value(); };
    const auto& held = Specs().TryGetObjectChainList(Specs().GetChainIDs().front()).back();
    int tall = 0, refitted = 0;
    for (const int chain : Specs().GetChainIDs()) {
        for (const auto& spec : Specs().TryGetObjectChainList(chain)) {
            const auto skin = assets.GetObjectSkin(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
            SceneObject& root = skin->Object();
            SCOPED_TRACE(std::to_string(spec->ObjectID) + " " + root.Name());
            root.SetLocalScale(1);
            const auto box = [&] { return root.GetComponent<BoxCollider>()->Bounds(); };
            Rect touched = shown(root);
            if (root.Name() == "ChestIsland") {
                // Touched at its gauge, which hangs below the rock that is its main picture, and at each chest that
                // it may hold, as drawn there: without its padlock.
                touched = root.FindDescendant("sliderProgress")->GetComponent<Widget>()->WorldRect();
                const std::vector<int> chests = ChestIslandChests();
                EXPECT_GE(chests.size(), 4u);
                for (const int chestID : chests) {
                    SCOPED_TRACE(chestID);
                    const auto& chest = *Specs().TryGetObjectSpec(chestID);
                    SceneObject& picture =
                        assets.GetObjectSkinWithoutCollider(chest.SkinName, chest.Level, chest.IsUsingCommonRss)
                            ->Object();
                    if (const Handle<SceneObject> lock = picture.FindDescendant("Lock_scale/imgLock")) {
                        lock->SetActive(false);
                    }
                    picture.SetParent(*root.FindDescendant("pivotChest"));
                    picture.SetLocalPosition(Vec3(0));
                    picture.SetLocalScale(1);
                    EXPECT_TRUE(Covers(box(), ShownBounds(picture).value()));
                    picture.DestroyImmediate();
                }
            } else if (!skin->IsBoxFitted()) {
                const Rect drawn = *skin->GetSpriteRenderer()->Bounds();
                const Vec2 larger = skin->IsDrawnLarger() ? drawn.Size() / skin->GetSprite().Size() : Vec2(1);
                const Vec2 pivot(root.Position());
                // A box that a template gives is rounded to whole units.
                touched = {pivot + (drawn.min - pivot) / larger, pivot + (drawn.max - pivot) / larger};
                touched = {touched.min + 1.0f, touched.max - 1.0f};
            }
            EXPECT_TRUE(Covers(box(), touched));
            tall += touched.Size().y > 100 ? 1 : 0;
            // What a plinth waits for stands greyed on it, and a statue's tick bobs over it.
            const Handle<SceneObject> wanted = root.Find("pivotSkin");
            const Handle<SceneObject> tick = root.Find("imgQuestDone");
            if (skin->IsBoxFitted() && (wanted || tick)) {
                if (wanted)
                    assets.GetObjectSkinWithoutCollider(held->SkinName, held->Level, held->IsUsingCommonRss)
                        ->Object()
                        .SetParent(*wanted);
                if (tick) tick->SetActive(true);
                skin->FitBox();
                EXPECT_TRUE(Covers(box(), shown(root)));
                EXPECT_GT(shown(root).max.y, touched.max.y + 10);
                ++refitted;
            }
            root.DestroyImmediate();
        }
    }
    // Taller than the box of a template that gives none, as the specials, statues and chests are.
    EXPECT_GT(tall, 50);
    EXPECT_GT(refitted, 3);
}

// A skin that fits its box fits it around the pictures of its parts when its own has none, and says so when it shows
// no picture at all.
TEST_F(ShippedSkinsTest, AFittedBoxTakesInThePartsAndASkinThatShowsNothingSaysSo) {
    Ambient<TemplateLibrary>::Get().Add(R"(
        <Template name="FittedAroundAPart">
          <DefaultObjectSkin fitBox="true"><SpriteRenderer sprite="Icon_Key" position="0 100"/></DefaultObjectSkin>
        </Template>
        <Template name="FittedAroundNothing">
          <DefaultObjectSkin fitBox="true"><SpriteRenderer sprite="Icon_Key" active="false"/></DefaultObjectSkin>
        </Template>)");
    const Installed<LogSink, CapturedLog> log;
    SceneObject& part = Template::Get("FittedAroundAPart").Instantiate(SceneObject::Create());
    EXPECT_EQ(BoxOf(part), ShownBounds(part).value());
    EXPECT_TRUE(log.Errors().empty());
    Template::Get("FittedAroundNothing").Instantiate(SceneObject::Create());
    EXPECT_TRUE(log.Contains("the skin FittedAroundNothing shows no picture to fit its box to"));
}

// A generator, also one with a template of its own, looks as large beside a plain picture as it would in its place.
TEST_F(ShippedSkinsTest, EveryGeneratorIsDrawnAsLargeAsAPlainPicture) {
    StartEngine();
    int generators = 0;
    for (const int chain : Specs().GetChainIDs()) {
        for (const auto& spec : Specs().TryGetObjectChainList(chain)) {
            if (!spec->IsChargable) continue;
            const auto skin = CampEngine::Mod_BindedAssetMgr().GetObjectSkinWithoutCollider(spec->SkinName, spec->Level,
                                                                                            spec->IsUsingCommonRss);
            const Vec2 drawn = skin->GetSpriteRenderer()->Bounds()->Size();
            const Vec2 picture = skin->GetSprite().Size();
            EXPECT_NEAR(drawn.x, picture.x * DrawnLarger, 0.01) << spec->ObjectID << " " << skin->Object().Name();
            EXPECT_NEAR(drawn.y, picture.y * DrawnLarger, 0.01) << spec->ObjectID << " " << skin->Object().Name();
            skin->Object().DestroyImmediate();
            ++generators;
        }
    }
    EXPECT_GT(generators, 30);
}

// What the nest, the paint and the first rag doll show, hide and tint is drawn in their skins.
TEST_F(ShippedSkinsTest, NestsPaintsAndTheFirstDollCarryThePartsThatTheirBehavioursUse) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    const std::map<eChainType, std::vector<std::string>> partsOf{
        {eChainType::NEST, {"pivotEggs/imgEgg (0)", "pivotEggs/imgEgg (1)", "pivotEggs/imgEgg (2)"}},
        {eChainType::CREATURE_CAMP_DYE,
         {"Img_Color", "Deco_Tag/Img_Color", "Deco_Tag/Deco/Img_Deco_1", "Deco_Tag/Deco/Img_Deco_2",
          "Deco_Tag/Deco/Img_Deco_3", "Deco_Tag/Deco/Img_Deco_4", "Deco_Tag/Deco/Img_Deco_5"}},
    };
    std::map<eChainType, int> seen;
    for (const int chain : Specs().GetChainIDs()) {
        for (const auto& spec : Specs().TryGetObjectChainList(chain)) {
            const auto parts = partsOf.find(spec->ChainType);
            if (parts == partsOf.end()) continue;
            const auto skin = assets.GetObjectSkinWithoutCollider(spec->SkinName, spec->Level, spec->IsUsingCommonRss);
            for (const std::string& part : parts->second) {
                EXPECT_TRUE(skin->Object().Find(part)) << spec->ObjectID << " has no " << part;
            }
            skin->Object().DestroyImmediate();
            ++seen[spec->ChainType];
        }
    }
    EXPECT_GT(seen[eChainType::NEST], 40);
    EXPECT_GT(seen[eChainType::CREATURE_CAMP_DYE], 20);

    const auto doll = assets.GetObjectSkinWithoutCollider("CC_Doll", 1, false);
    const Handle<SceneObject> bubble = doll->Object().Find("Doll_SpeechBubble");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->IsActiveSelf());
}

// A find that holds what it has made has three slots in its mouth and a lip drawn over them.
TEST_F(ShippedSkinsTest, AHoldingFindHasSlotsInItsMouthUnderItsLip) {
    StartEngine();
    for (const char* name : {"SeedSack_1", "AcornBarrel_1", "PearlOyster_1"}) {
        SCOPED_TRACE(name);
        ObjectSkin& skin = Template::Get(name).Instantiate<ObjectSkin>(SceneObject::Create());
        const Handle<SceneObject> slots = skin.Object().Find("pivotCharge");
        ASSERT_TRUE(slots);
        EXPECT_EQ(slots->ChildCount(), 3);
        const Handle<SceneObject> lip = skin.Object().Find("imgUpper");
        ASSERT_TRUE(lip);
        const auto lipRenderer = lip->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(lipRenderer && lipRenderer->GetSprite());
        EXPECT_LT(lip->Position().z, slots->Position().z) << "the lip is not in front of the slots";
        EXPECT_GT(lip->SiblingIndex(), slots->SiblingIndex());
        skin.Object().DestroyImmediate();
    }
}

// Every creature shuts its eyes for a moment now and then by itself, while the lids that the code shows stay as the
// code leaves them.
TEST_F(ShippedSkinsTest, EveryCreatureBlinksNowAndThenAndTheCodeAloneShutsItsEyes) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    for (const int chain : Specs().GetCreatureChainIDs()) {
        for (const auto& spec : Specs().TryGetCreatureChainList(chain)) {
            const auto skin = assets.GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
            EXPECT_TRUE(skin->Object().FindDescendant("pivotEyes")) << spec->CreatureID << " has no lids";
            EXPECT_TRUE(skin->Object().FindDescendant("blink")) << spec->CreatureID << " does not blink";
            skin->Object().DestroyImmediate();
        }
    }

    const auto& first = *Specs().TryGetCreatureChainList(5002).front();
    const auto skin = assets.GetCreatureSkin(first.SkinName, first.Level);
    const Handle<SceneObject> lids = skin->Object().FindDescendant("pivotEyes");
    const Handle<SceneObject> blink = skin->Object().FindDescendant("blink");
    ASSERT_TRUE(lids && blink);
    int shut = 0;
    int blinks = 0;
    int lidsShown = 0;
    constexpr int Frames = 600;
    for (int frame = 0; frame < Frames; ++frame) {
        const bool wasShut = blink->IsActive();
        Step();
        shut += blink->IsActive() ? 1 : 0;
        blinks += !wasShut && blink->IsActive() ? 1 : 0;
        lidsShown += lids->IsActive() ? 1 : 0;
    }
    EXPECT_GE(blinks, 2);
    EXPECT_LT(shut, Frames / 10);
    EXPECT_EQ(lidsShown, 0);

    skin->ShowEyes(false);
    for (int frame = 0; frame < Frames; ++frame) {
        Step();
        lidsShown += lids->IsActive() ? 1 : 0;
    }
    EXPECT_EQ(lidsShown, Frames);
    skin->ShowEyes(true);
    EXPECT_FALSE(lids->IsActive());
}

// The wings of a creature that has them flap by themselves: nothing in the creature plays them.
TEST_F(ShippedSkinsTest, WingsFlapByThemselves) {
    StartEngine();
    const ModuleBindedAssetManager& assets = CampEngine::Mod_BindedAssetMgr();
    int winged = 0;
    Handle<SceneObject> wing;
    for (const int chain : Specs().GetCreatureChainIDs()) {
        for (const auto& spec : Specs().TryGetCreatureChainList(chain)) {
            const auto skin = assets.GetCreatureSkinWithoutCollider(spec->SkinName, spec->Level);
            if (!skin->Object().FindDescendant("pivotWings")) {
                skin->Object().DestroyImmediate();
                continue;
            }
            ++winged;
            if (!wing) wing = skin->Object().FindDescendant("pivotWings/wingBack");
        }
    }
    EXPECT_GT(winged, 60);
    ASSERT_TRUE(wing);

    float widest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        widest = std::max(widest, std::abs(wing->LocalRotation()));
    }
    EXPECT_GT(widest, 5);
}

// Each relic sits on the head of every creature of the chain that it is made for, and is touched with it.
TEST_F(ShippedSkinsTest, EveryCreatureThatARelicIsMadeForWearsIt) {
    StartEngine();
    for (const auto& [relic, data] : RelicData().RelicDict) {
        for (const auto& spec : Specs().TryGetCreatureChainList(data.TargetChainID)) {
            const auto skin = CampEngine::Mod_BindedAssetMgr().GetCreatureSkin(spec->SkinName, spec->Level);
            const Handle<SceneObject> pivot = skin->Object().FindDescendant("relicPivot");
            ASSERT_TRUE(pivot) << spec->CreatureID << " has nowhere to wear " << relic;
            const BoxCollider& box = *skin->Object().GetComponent<BoxCollider>();
            const Rect bare = box.Bounds();
            skin->EquipRelic(relic);
            EXPECT_EQ(pivot->ChildCount(), 1) << spec->CreatureID;
            // The box grows to take the relic in, and shrinks back once it is taken off.
            const Rect worn = box.Bounds();
            const Rect relicDrawn = *pivot->GetComponentInChildren<SpriteRenderer>()->Bounds();
            EXPECT_TRUE(Covers(worn, relicDrawn)) << spec->CreatureID;
            EXPECT_TRUE(Covers(worn, bare)) << spec->CreatureID;
            skin->UnequipRelic();
            EXPECT_EQ(box.Bounds(), bare) << spec->CreatureID;
            skin->Object().DestroyImmediate();
        }
    }
}

TEST_F(ShippedSkinsTest, EveryCardPackTierHasAnIcon) {
    StartEngine();
    constexpr int FirstCardPack = 400001;
    for (int pack = FirstCardPack; pack < FirstCardPack + 5; ++pack) {
        EXPECT_TRUE(IconManager::Instance().TryGetCardPackIconByID(pack)) << pack;
    }
}

}  // namespace
